// Ion table pane: the grouped tables, drawn once when the pane first opens, and the search that hides the rows it does not match.
import { ENG } from '../../ui/globals.js';
import * as dom from '../../ui/dom.js';
import * as notation from '../../notation.js';
import * as catalog from './catalog.js';
import * as lazy from './lazy.js';
import * as spelling from './spelling.js';
import * as limits from '../../ui/limits.js';

var $ = dom.$, $$ = dom.$$, esc = notation.esc, spell = spelling.spell;

var SECS = catalog.build();
var ROWS = [];

// The other name of an ion whose name the chosen spelling changes is its US name: aluminium ion takes
// "aluminum ion (US)" where the table gives "aluminium ion (UK)".
function other(ion) {
  var n = spell(ion.n);
  if (n !== ion.n && ion.old === n + ' (UK)') return ion.n + ' (US)';
  return spell(ion.old || '');
}

function rowHTML(r, cation) {
  var i = ROWS.length, ion = r.ion;
  ROWS.push(r);
  return '<tr data-i="' + i + '"><td class="ionf">' + notation.sayF(ENG.ionHTML(ion), ion.f, ion.q) + '</td><td>' + esc(spell(ion.n)) + '</td>' +
    '<td class="oth muted">' + esc(other(ion)) + '</td><td class="q">' + notation.sgn(ion.q) + '</td>' +
    (cation ? '' : '<td class="acid">' + (r.acid ? notation.sayF(ENG.fHTML(r.acid.f), r.acid.f) + ' <span class="acn muted">' + esc(spell(r.acid.name)) + '</span>'
      : '<span class="muted">—</span>') + '</td>') + '</tr>';
}

function sectionHTML(s) {
  var cols = s.cation ? 4 : 5;
  var h = '<section class="grp" id="grp-' + s.id + '" aria-labelledby="grpH-' + s.id + '">' +
    '<h3 id="grpH-' + s.id + '">' + esc(spell(s.title)) + '</h3>' + (s.note ? '<p class="muted">' + esc(spell(s.note)) + '</p>' : '') +
    '<table class="kvt ions' + (s.cation ? '' : ' an') + '"><thead><tr><th scope="col">Ion</th><th scope="col">Name</th><th scope="col">' +
    (s.id === 'variable' ? 'Older name (-ous/-ic)' : 'Other name') + '</th><th scope="col">Charge</th>' +
    (s.cation ? '' : '<th scope="col">Acid</th>') + '</tr></thead>';
  s.subs.forEach(function (u) {
    h += '<tbody>' + (u.title ? '<tr class="sub"><th scope="colgroup" colspan="' + cols + '">' + esc(spell(u.title)) + '</th></tr>' : '') +
      u.rows.map(function (r) { return rowHTML(r, s.cation); }).join('') + '</tbody>';
  });
  return h + '</table></section>';
}

// Drawn when the section first opens (or for printing), and again when the spelling changes.
var trs = null;
function draw() {
  ROWS = [];
  $('#ionTable').innerHTML = SECS.map(sectionHTML).join('');
  trs = $$('#ionTable tr[data-i]');
}
lazy.first('ions', function () {
  draw();
  filter($('#ionQ').value);
});

// Shows the rows that match the search text (its first MAXLEN characters), hides empty groups, and
// says how many were found.
function filter(text) {
  if (!trs) return 0;
  text = limits.cut(text, limits.MAXLEN);
  var p = catalog.parse(text), n = 0;
  trs.forEach(function (tr) {
    var on = catalog.matches(ROWS[+tr.getAttribute('data-i')], p);
    tr.hidden = !on;
    if (on) n++;
  });
  $$('#ionTable tbody').forEach(function (tb) { tb.hidden = !$('tr[data-i]:not([hidden])', tb); });
  $$('#ionTable .grp').forEach(function (g) { g.hidden = !$('tr[data-i]:not([hidden])', g); });
  var q = String(text == null ? '' : text).trim();
  $('#ionCount').innerHTML = !p ? ROWS.length + ' ions.'
    : n === 0 ? '<span class="err">No ion matches “' + limits.echo(q) + '”.</span> Try a name (sulfate), a formula (SO4, Fe3+) or a charge (2−).'
    : n + (n === 1 ? ' ion matches' : ' ions match') + ' “' + limits.echo(q) + '”.';
  return n;
}

limits.guard($('#ionQ'));
$('#ionQ').addEventListener('input', function () { filter(this.value); });
spelling.onChange(function () {
  if (!trs) return;
  draw();
  filter($('#ionQ').value);
});

export { filter };
