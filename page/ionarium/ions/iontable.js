// The ion table's markup: every group of the catalog as a table, one row per ion. It needs no document,
// so the build writes the table into the page in English and the default spelling (it is there before
// any script runs, and is laid out with the page's own markup); the page draws it again only in another
// language or spelling.
import { ENG } from '../../shared/globals.js';
import * as notation from '../../notation.js';
import * as catalog from './catalog.js';
import * as spelling from '../settings/spelling.js';
import * as chem from '../../lang/chem.js';
import * as t from '../text/t.js';
import * as spoken from '../text/spoken.js';

var esc = notation.esc;

// The groups in each language drawn so far, and every row in the order it is drawn (a row's data-i is its
// place in rows(), the same in every language): worked out at their first use, since the page starts
// with the table as the build wrote it.
var SECS = {}, ROWS = null;
function sections(lang) {
  lang = lang || 'en';
  if (!SECS[lang]) SECS[lang] = catalog.build(lang);
  return SECS[lang];
}
function rows() {
  if (!ROWS) {
    ROWS = [];
    sections().forEach(function (s) {
      s.subs.forEach(function (u) { ROWS.push.apply(ROWS, u.rows); });
    });
  }
  return ROWS;
}

// The names a row shows, in the language lang (English unless given) and, in English, the spelling as:
// its name, then its other names (traditional or older) and, in English, its name in each other spelling
// that writes it differently ("aluminium ion (UK)" beside aluminum ion). With english, another language
// adds the English name, marked as such.
function names(ion, as, lang, english) {
  if (!lang || lang === 'en') {
    return [spelling.spell(ion.n, as)].concat(ion.old ? [spelling.spell(ion.old, as)] : [], spelling.others(ion.n, as));
  }
  var own = chem.ionName(lang, ion), en = spelling.spell(ion.n, as);
  return [own.name].concat(own.others, english && en !== own.name ? [t.text('ions.english', { name: en }, lang)] : []);
}

// The acid's name a row shows: the engine's in English, the language's own in another (none where the
// language names none).
function acidName(r, as, lang) {
  return lang === 'en' ? spelling.spell(r.acid.name, as) : chem.acidName(lang, r.ion) || '';
}

// The table in the spelling as and the language lang (English unless given); with english, another
// language shows the English names beside its own.
function html(as, lang, english) {
  lang = lang || 'en';
  // Spellings are English ones: another language's text is drawn as it is.
  function spell(text) { return lang === 'en' ? spelling.spell(text, as) : text; }
  function tx(key) { return esc(t.text(key, null, lang)); }
  var i = 0;
  function rowHTML(r, cation) {
    var ion = r.ion, shown = names(ion, as, lang, english), acn = r.acid ? acidName(r, as, lang) : '';
    return '<tr data-i="' + (i++) + '"><td class="ionf">' + spoken.sayF(ENG.ionHTML(ion), ion.f, ion.q, lang) + '</td><td>' + esc(shown[0]) + '</td>' +
      '<td class="oth muted">' + esc(shown.slice(1).join('; ')) + '</td><td class="q">' + notation.sgn(ion.q) + '</td>' +
      (cation ? '' : '<td class="acid">' + (r.acid ? spoken.sayF(ENG.fHTML(r.acid.f), r.acid.f, undefined, lang) + (acn ? ' <span class="acn muted">' + esc(acn) + '</span>' : '')
        : '<span class="muted">—</span>') + '</td>') + '</tr>';
  }
  function sectionHTML(s) {
    var cols = s.cation ? 4 : 5;
    var h = '<section class="grp" id="grp-' + s.id + '" aria-labelledby="grpH-' + s.id + '">' +
      '<h3 id="grpH-' + s.id + '">' + esc(spell(s.title)) + '</h3>' + (s.note ? '<p class="muted">' + esc(spell(s.note)) + '</p>' : '') +
      '<table class="kvt ions' + (s.cation ? '' : ' an') + '"><thead><tr><th scope="col">' + tx('ions.col.ion') + '</th><th scope="col">' +
      tx('ions.col.name') + '</th><th scope="col">' + tx(s.id === 'variable' ? 'ions.col.older' : 'ions.col.other') + '</th><th scope="col">' +
      tx('ions.col.charge') + '</th>' + (s.cation ? '' : '<th scope="col">' + tx('ions.col.acid') + '</th>') + '</tr></thead>';
    s.subs.forEach(function (u) {
      h += '<tbody>' + (u.title ? '<tr class="sub"><th scope="colgroup" colspan="' + cols + '">' + esc(spell(u.title)) + '</th></tr>' : '') +
        u.rows.map(function (r) { return rowHTML(r, s.cation); }).join('') + '</tbody>';
    });
    return h + '</table></section>';
  }
  return sections(lang).map(sectionHTML).join('');
}

// What the build writes into the page: English, in the default spelling.
function render() { return html(spelling.DEFAULT, 'en'); }

export { rows, names, html, render };
