// Ion table pane: the grouped tables (written into the page by the build in English, drawn again in
// another language or spelling), and the search that hides the rows it does not match.
import { IONS } from '../../shared/globals.js';
import * as dom from '../../shared/dom.js';
import * as catalog from './catalog.js';
import * as iontable from './iontable.js';
import * as lazy from '../common/lazy.js';
import * as spelling from '../settings/spelling.js';
import * as language from '../settings/language.js';
import * as chem from '../../lang/chem.js';
import * as t from '../text/t.js';
import * as limits from '../../shared/limits.js';
import { txt } from '../../notation.js';

var $ = dom.$, $$ = dom.$$;

// The ion the search's hint names as an example of a name (sulfate).
var HINT = IONS.filter(function (i) { return i.f === 'SO4' && i.q === -2; })[0];
function hint(lang) {
  var bare = chem.ionName(lang, HINT).bare;
  return lang === 'en' ? spelling.spell(bare) : bare;
}

// The table stands in the page as the build wrote it, in English and the default spelling; it is drawn
// again only in another language or spelling, at start when that is the chosen one, so that it is
// always in the chosen language and spelling, shown or not. The search reaches its rows from the
// section's first opening (or printing).
var drawnAs = [spelling.DEFAULT, 'en', false].join('|'), trs = null, narrowed = false;
function respell() {
  var lang = language.current(), english = lang !== 'en' && language.withEnglish();
  var as = [spelling.current(), lang, english].join('|');
  if (as === drawnAs && $('#ionTable tr[data-i]')) return;
  $('#ionTable').innerHTML = iontable.html(spelling.current(), lang, english);
  drawnAs = as;
  narrowed = false;
  if (trs) trs = $$('#ionTable tr[data-i]');
}
respell();
lazy.first('ions', function () {
  trs = $$('#ionTable tr[data-i]');
  filter($('#ionQ').value);
});

// Shows the rows that match the search text (its first MAXLEN characters), hides empty groups, and
// says how many were found.
function filter(text) {
  if (!trs) return 0;
  text = limits.cut(text, limits.MAXLEN);
  var lang = language.current(), p = catalog.parse(text, lang), n = 0;
  // With no search and no row hidden there is nothing to show again.
  if (p || narrowed) {
    var rows = iontable.rows();
    trs.forEach(function (tr) {
      var on = catalog.matches(rows[+tr.getAttribute('data-i')], p);
      tr.hidden = !on;
      if (on) n++;
    });
    $$('#ionTable tbody').forEach(function (tb) { tb.hidden = !$('tr[data-i]:not([hidden])', tb); });
    $$('#ionTable .grp').forEach(function (g) { g.hidden = !$('tr[data-i]:not([hidden])', g); });
    narrowed = !!p;
  }
  var q = t.raw(limits.echo(txt(text).trim()));
  $('#ionCount').innerHTML = !p ? t.html('ions.count', { n: trs.length })
    : n === 0 ? '<span class="err">' + t.html('ions.none', { q: q }) + '</span> ' + t.html('ions.tryThis', { name: hint(lang) })
    : t.html('ions.found', { n: n, q: q });
  return n;
}

limits.guard($('#ionQ'));
$('#ionQ').addEventListener('input', function () { filter(this.value); });
function redraw() {
  respell();
  if (trs) filter($('#ionQ').value);
}
spelling.onChange(redraw);
// The pane's fixed texts follow the language with the page's (app/statics.js).
language.onChange(redraw);

export { filter };
