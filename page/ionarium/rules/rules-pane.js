// Naming rules pane: reference cards whose tables and examples are worked out by the engine when the
// pane first opens, so that they always agree with the converter, written in the chosen language: the
// rules as that language's schools teach them, from the catalogue, and every name in an example or a
// table from the language's chemistry.
import { IONS, ENG } from '../../shared/globals.js';
import * as dom from '../../shared/dom.js';
import * as notation from '../../notation.js';
import * as catalog from '../ions/catalog.js';
import * as convcore from '../convert/convert.js';
import * as lazy from '../common/lazy.js';
import * as spelling from '../settings/spelling.js';
import * as language from '../settings/language.js';
import * as chem from '../../lang/chem.js';
import * as t from '../text/t.js';
import * as spoken from '../text/spoken.js';
import { EXAMPLES, ACID_ROWS } from './examples.js';

var $ = dom.$, esc = notation.esc;

function cap(s) { return s.charAt(0).toUpperCase() + s.slice(1); }
function ionOf(f, q) { return ENG.ANS.concat(IONS).filter(function (i) { return i.f === f && i.q === q; })[0]; }
// An ion by its key: formula, space, charge ("SO4 -2").
function ionKeyed(k) { var p = k.split(' '); return ionOf(p[0], +p[1]); }
// A language's names that carry no charge or numeral in brackets: the traditional and common ones
// (cloruro férrico, ferrique) rather than the systematic forms (hierro(3+)).
function unbracketed(names) { return names.filter(function (n) { return n.indexOf('(') < 0; }); }

// The older names of every ion in a language (férrico, bicarbonato), folded, worked out once.
var OLDER = {};
function olderWords(lang) {
  if (!OLDER[lang]) {
    OLDER[lang] = [];
    ENG.ANS.concat(IONS).forEach(function (i) {
      unbracketed(chem.ionName(lang, i).others).forEach(function (n) { OLDER[lang].push(catalog.fold(n)); });
    });
  }
  return OLDER[lang];
}

// An example as typed in a language. English examples are as written; in another language a formula
// stays, a name becomes the language's name of the same compound, and a wrong name is the language's
// own. The name is the preferred one where the English example is the preferred English name; the
// language's first other form where the English example is another accepted form (pentaoxide); and
// where the English example is an older name (ferric chloride), the language's other name built on an
// older ion name (cloruro férrico), or its preferred name where its schools use none.
function typed(ex, lang) {
  if (ex.bad) return t.text(ex.bad, null, lang);
  if (lang === 'en' || !convcore.isName(ex)) return ex;
  var r = convcore.run(ex).res, own = r && r.f ? chem.nameOf(lang, r.f) : null;
  if (!own) return r && r.f ? r.f : ex;
  var en = chem.nameOf('en', r.f), x = catalog.fold(ex);
  if (!en || catalog.fold(en.name) === x) return own.name;
  if (en.alts.some(function (a) { return catalog.fold(a) === x; })) return own.alts[0] || own.name;
  var words = olderWords(lang);
  return own.alts.filter(function (a) {
    var fa = catalog.fold(a);
    return words.some(function (w) { return fa.indexOf(w) >= 0; });
  })[0] || own.name;
}

// One example: the text as typed, and what the converter makes of it in the language (its message
// included).
function exampleHTML(text, lang) {
  lang = lang || 'en';
  var r = lang === 'en' ? convcore.run(text) : chem.convert(lang, text, convcore.isName), res = r.res, out;
  if (res.err !== undefined) out = '<span class="err">' + res.err + '</span>';
  else out = r.name ? ENG.fHTML(res.f) : esc(res.name) + (res.alt2 ? ' <span class="muted">' + t.html('rules.or', { name: res.alt2 }, lang) + '</span>' : '');
  return '<li data-q="' + esc(text) + '"><a class="ex" href="' + esc(convcore.link(text)) + '">' +
    (r.name ? esc(text) : ENG.fHTML(text)) + '</a> → <span class="out">' + out + '</span></li>';
}

function table(head, rows, cls) {
  return '<table class="kvt' + (cls ? ' ' + cls : '') + '"><thead><tr>' + head.map(function (h) { return '<th scope="col">' + h + '</th>'; }).join('') +
    '</tr></thead><tbody>' + rows.map(function (r) {
      return '<tr>' + r.map(function (c) { return '<td>' + c + '</td>'; }).join('') + '</tr>';
    }).join('') + '</tbody></table>';
}

// A catalogue text with its parameters given as markup.
function para(key, params, lang) {
  var ps = {};
  Object.keys(params || {}).forEach(function (k) { ps[k] = t.raw(params[k]); });
  return t.html(key, ps, lang);
}

// A card: its title from the catalogue, its text, its table, and its examples in the language.
function card(lang, id, text, extra) {
  // Two examples that the language writes alike are shown once.
  var texts = EXAMPLES[id].map(function (ex) { return typed(ex, lang); }).filter(function (x, k, all) { return all.indexOf(x) === k; });
  return '<div class="rule"><h3>' + t.html('rules.' + id + '.title', null, lang) + '</h3><p>' + text + '</p>' + extra +
    '<ul class="exs">' + texts.map(function (x) { return exampleHTML(x, lang); }).join('') + '</ul></div>';
}
function heads(keys, lang) { return keys.map(function (k) { return t.html('rules.col.' + k, null, lang); }); }

// Names as words in a sentence in the language: "a, b and c".
function words(list, lang) { return catalog.words(list, lang); }

// Names in the language, as markup.
function bare(ion, lang) { return esc(chem.ionName(lang, ion).bare); }
function nameOf(f, lang) { var n = chem.nameOf(lang, f); return n ? esc(n.name) : ENG.fHTML(f); }
function acidOf(ion, lang) { return esc(lang === 'en' ? ENG.acidOf(ion).name : chem.acidName(lang, ion) || ''); }

// Monatomic ions whose charge their periodic group gives, by group (hydrogen, which has two, left out).
function groupRows() {
  var by = {};
  IONS.forEach(function (i) {
    var e = catalog.elementOf(i);
    if (!e || e.s === 'H' || i.f !== e.s || i.k !== 'mono' || !i.bygroup) return;
    var g = catalog.groupOf(e.Z);
    (by[g] = by[g] || []).push(i);
  });
  return Object.keys(by).sort(function (a, b) { return a - b; }).map(function (g) {
    var qs = by[g].map(function (i) { return notation.sgn(i.q); }).filter(function (q, k, a) { return a.indexOf(q) === k; });
    return [g, qs.join(', '), by[g].map(ENG.ionHTML).join(' ')];
  });
}

// An ion's older names in a language (English: its -ous/-ic name; another language: its names without
// brackets, férrico, ferrique), none where the language's schools use none.
function older(i, lang) {
  return lang === 'en' ? [ENG.bare(i.old)] : unbracketed(chem.ionName(lang, i).others);
}

// The metal ions with an -ous/-ic name: ion, Stock name, and the older names where the language has any.
function stockRows(lang) {
  var ions = IONS.filter(function (i) { return i.k === 'tm' && /ous|ic/.test(i.old || ''); });
  var any = ions.some(function (i) { return older(i, lang).length > 0; });
  return ions.map(function (i) {
    return [ENG.ionHTML(i), lang === 'en' ? esc(ENG.bare(i.n)) : bare(i, lang)].concat(any ? [esc(older(i, lang).join(', '))] : []);
  });
}

// The prefix, and how the converter writes it before "oxide" (both forms where it accepts both); in
// another language, the oxide's formula and the names the language gives it.
function prefixRows(lang) {
  var rows = [];
  for (var k = 1; k < ENG.PRE.length; k++) {
    // Xenon oxides: no count of them is also the formula of an ion (CO3 is carbonate).
    var f = 'XeO' + (k > 1 ? k : '');
    if (lang !== 'en') {
      var own = chem.nameOf(lang, f);
      rows.push([k, ENG.fHTML(f), own ? esc([own.name].concat(own.alts).join(' · ')) : '']);
      continue;
    }
    var r = ENG.formulaToName(f);
    var forms = [r.name].concat(r.alt2 ? [r.alt2] : []).map(function (n) { return n.split(' ').pop(); });
    rows.push([k, esc(ENG.PRE[k]) + '-', esc(forms.join(' or '))]);
  }
  return rows;
}

function acidRows(lang) {
  return ACID_ROWS.map(function (r) {
    return [t.html('rules.acid.' + r[0], null, lang), r[1].map(function (k) {
      var a = ionKeyed(k), acid = ENG.acidOf(a);
      return ENG.ionHTML(a) + ' ' + bare(a, lang) + ' → ' + ENG.fHTML(acid.f) + ' ' + acidOf(a, lang);
    }).join('<br>')];
  });
}

function familyRows(lang) {
  return IONS.filter(function (i) { return i.fam === 'Cl'; }).map(function (i) {
    var acid = ENG.acidOf(i);
    return [ENG.ionHTML(i), bare(i, lang), acid ? ENG.fHTML(acid.f) + ' ' + acidOf(i, lang) : ''];
  });
}

// The ending of a hydrate's name and formula for each count of water; in another language the whole
// formula and the name the language gives it.
function hydrateRows(lang) {
  var rows = [];
  for (var k = 1; k < ENG.PRE.length; k++) {
    var f = 'CuSO4·' + (k > 1 ? k : '') + 'H2O';
    rows.push(lang === 'en' ? [k, esc(ENG.PRE[k]) + 'hydrate', ENG.fHTML(f.slice(f.indexOf('·')))] : [k, ENG.fHTML(f), nameOf(f, lang)]);
  }
  return rows;
}

var HG2 = ionOf('Hg2', 2), O2 = ionOf('O2', -2), AZIDE = ionOf('N3', -1);
var HG2N = notation.counts(HG2.f).Hg;
// Metal ions of one common charge that their group does not give (silver, zinc, cadmium).
var LEARNT = IONS.filter(function (i) { return i.t === 'cation' && i.k === 'mono' && !i.bygroup; });
// The -ide ions every student meets that have no acid (oxide, nitride, hydroxide...).
var IDE_NOACID = IONS.filter(function (i) { return i.core && i.noacid && /ide ion$/.test(i.n); });
// The -ous names that are not made on the English name of the metal but on its Latin one (ferrous for
// iron; not cobaltous or mercurous).
var LATIN = IONS.filter(function (i) {
  var e = catalog.elementOf(i), m = /^([a-z]+)ous ion$/.exec(i.old || '');
  return i.k === 'tm' && m && e && e.n.toLowerCase().indexOf(m[1]) !== 0;
});

function body(lang) {
  var fe3 = ENG.ionHTML(ionOf('Fe', 3)), hg = bare(HG2, lang), stock = stockRows(lang);
  var latin = [].concat.apply([], LATIN.map(function (i) { return older(i, lang).map(esc); }));
  return [
  card(lang, 'group', para('rules.group.text', {
    learnt: cap(words(LEARNT.map(function (i) { return esc(chem.elementName(lang, catalog.elementOf(i).s)); }), lang)),
    ions: words(LEARNT.map(ENG.ionHTML), lang) }, lang),
    table(heads(['group', 'charge', 'ions'], lang), groupRows())),
  // The older names' sentence where the language has older names.
  card(lang, 'stock', [para('rules.stock.text', { fe: bare(ionOf('Fe', 3), lang), fe3: fe3, hg: hg, hg2: ENG.ionHTML(HG2), n: String(HG2N),
    q: notation.sgn(HG2.q / HG2N) }, lang)].concat(latin.length ? [para('rules.stock.older', { latin: words(latin, lang) }, lang)] : [],
    [para('rules.stock.end', null, lang)]).join(' '),
    table(heads(['ion', 'stock', 'older'].slice(0, stock[0].length), lang), stock, 'stock')),
  card(lang, 'prefix', para('rules.prefix.text', null, lang),
    table(heads(lang === 'en' ? ['number', 'prefix', 'beforeOxide'] : ['number', 'formula', 'name'], lang), prefixRows(lang))),
  card(lang, 'acid', para('rules.acid.text', {
    azide: bare(AZIDE, lang), azideAcid: acidOf(AZIDE, lang),
    noacid: words(IDE_NOACID.map(function (i) { return bare(i, lang); }), lang) }, lang),
    table(heads(['anionAcid', 'examples'], lang), acidRows(lang))),
  card(lang, 'family', para('rules.family.text', null, lang),
    table(heads(['ion', 'name', 'acid'], lang), familyRows(lang))),
  card(lang, 'hydrate', para('rules.hydrate.text', null, lang),
    table(heads(lang === 'en' ? ['water', 'nameEnding', 'formulaEnding'] : ['water', 'formula', 'name'], lang), hydrateRows(lang))),
  card(lang, 'whole', para('rules.whole.text', { Hg: cap(hg), hg2: ENG.ionHTML(HG2), o2name: esc(chem.ionName(lang, O2).name), o2: ENG.ionHTML(O2) }, lang), '')
].join('');
}

// Drawn when the section first opens (or for printing), and again when the spelling or the language
// changes. Spellings are English ones: another language's text is drawn as it is.
var drawn = false;
function draw() {
  var lang = language.current(), html = body(lang);
  $('#rulesBody').innerHTML = spoken.sayHTML(lang === 'en' ? spelling.spell(html) : html, lang);
  drawn = true;
}
lazy.first('rules', draw);
spelling.onChange(function () { if (drawn) draw(); });
// The pane's fixed texts follow the language with the page's (app/statics.js).
language.onChange(function () { if (drawn) draw(); });

export { exampleHTML };
