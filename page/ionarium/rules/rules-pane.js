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
import * as statics from '../common/statics.js';
import * as spelling from '../settings/spelling.js';
import * as language from '../settings/language.js';
import * as chem from '../../lang/chem.js';
import * as t from '../text/t.js';

var $ = dom.$, esc = notation.esc;

function cap(s) { return s.charAt(0).toUpperCase() + s.slice(1); }
function ionOf(f, q) { return ENG.ANS.concat(IONS).filter(function (i) { return i.f === f && i.q === q; })[0]; }
function anionNamed(b) { return ENG.ANS.filter(function (a) { return ENG.bare(a.n) === b; })[0]; }
// An example that is a wrong name, written in each language (the refusal it meets is the lesson).
function bad(key) { return { bad: key }; }

// An example as typed in a language. English examples are as written; in another language a formula
// stays, a name becomes the language's name of the same compound (its preferred one where the English
// example is the preferred English name, else its first other name), and a wrong name is the language's
// own.
function typed(ex, lang) {
  if (ex.bad) return t.text(ex.bad, null, lang);
  if (lang === 'en' || !convcore.isName(ex)) return ex;
  var r = convcore.run(ex).res, own = r && r.f ? chem.nameOf(lang, r.f) : null;
  if (!own) return r && r.f ? r.f : ex;
  var en = ENG.formulaToName(r.f);
  return en && en.name && catalog.fold(en.name) === catalog.fold(ex) || !own.alts.length ? own.name : own.alts[0];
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

// A card: its title and text from the catalogue (the text's parameters given as markup), its table, and
// its examples in the language.
function card(lang, id, params, extra, examples) {
  var ps = {};
  Object.keys(params).forEach(function (k) { ps[k] = t.raw(params[k]); });
  // Two examples that the language writes alike are shown once.
  var texts = examples.map(function (ex) { return typed(ex, lang); }).filter(function (x, k, all) { return all.indexOf(x) === k; });
  return '<div class="rule"><h3>' + t.html('rules.' + id + '.title', null, lang) + '</h3><p>' + t.html('rules.' + id + '.text', ps, lang) + '</p>' + extra +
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

function stockRows(lang) {
  return IONS.filter(function (i) { return i.k === 'tm' && /ous|ic/.test(i.old || ''); }).map(function (i) {
    if (lang === 'en') return [ENG.ionHTML(i), esc(ENG.bare(i.n)), esc(ENG.bare(i.old))];
    return [ENG.ionHTML(i), bare(i, lang), esc(chem.ionName(lang, i).others.join(', '))];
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
  return [['ate', ['sulfate', 'nitrate', 'carbonate']], ['ite', ['sulfite', 'nitrite']], ['ide', ['chloride', 'sulfide']]].map(function (r) {
    return [t.html('rules.acid.' + r[0], null, lang), r[1].map(function (b) {
      var a = anionNamed(b), acid = ENG.acidOf(a);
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
    var r = ENG.nameToFormula('copper(II) sulfate ' + ENG.PRE[k] + 'hydrate');
    rows.push(lang === 'en' ? [k, esc(ENG.PRE[k]) + 'hydrate', ENG.fHTML(r.f.slice(r.f.indexOf('·')))] : [k, ENG.fHTML(r.f), nameOf(r.f, lang)]);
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
  var fe3 = ENG.ionHTML(ionOf('Fe', 3)), hg = bare(HG2, lang);
  return [
  card(lang, 'group', {
    learnt: cap(words(LEARNT.map(function (i) { return esc(chem.elementName(lang, catalog.elementOf(i).s)); }), lang)),
    ions: words(LEARNT.map(ENG.ionHTML), lang), ex: nameOf('CaCl2', lang), ex2: nameOf('AlCl3', lang) },
    table(heads(['group', 'charge', 'ions'], lang), groupRows()),
    ['calcium chloride', 'aluminum oxide', 'magnesium nitride', 'Na2S']),
  card(lang, 'stock', {
    fe: bare(ionOf('Fe', 3), lang), fe3: fe3, hg: hg, hg2: ENG.ionHTML(HG2), n: String(HG2N), q: notation.sgn(HG2.q / HG2N),
    latin: words(LATIN.map(function (i) { return esc(ENG.bare(i.old)); }), lang), exHg: nameOf('Hg2Cl2', lang), exFe: nameOf('Fe2(SO4)3', lang) },
    table(heads(['ion', 'stock', 'older'], lang), stockRows(lang), 'stock'),
    ['iron(III) chloride', 'ferric chloride', 'FeCl2', 'SnO2', 'cuprous oxide', bad('rules.bad.noNumeral'), bad('rules.bad.oneCharge')]),
  card(lang, 'prefix', { ex: nameOf('N2O5', lang) },
    table(heads(lang === 'en' ? ['number', 'prefix', 'beforeOxide'] : ['number', 'formula', 'name'], lang), prefixRows(lang)),
    ['CO', 'CO2', 'N2O5', 'dinitrogen pentaoxide', 'P4O10', 'SiCl4', 'carbon monooxide', bad('rules.bad.mono')]),
  card(lang, 'acid', {
    azide: bare(AZIDE, lang), azideAcid: acidOf(AZIDE, lang),
    noacid: words(IDE_NOACID.map(function (i) { return bare(i, lang); }), lang) },
    table(heads(['anionAcid', 'examples'], lang), acidRows(lang)),
    ['H2SO4', 'HNO2', 'HCl', 'H3PO4', 'sulfuric acid', 'hypochlorous acid', 'hydrobromic acid', 'CH3COOH']),
  card(lang, 'family', { ex: nameOf('NaHCO3', lang) },
    table(heads(['ion', 'name', 'acid'], lang), familyRows(lang)),
    ['KClO4', 'NaClO', 'sodium bicarbonate', 'NaHSO4', 'potassium dihydrogen phosphate']),
  card(lang, 'hydrate', { ex: nameOf('CuSO4·5H2O', lang) },
    table(heads(lang === 'en' ? ['water', 'nameEnding', 'formulaEnding'] : ['water', 'formula', 'name'], lang), hydrateRows(lang)),
    ['CuSO4·5H2O', 'copper(II) sulfate pentahydrate', 'magnesium sulfate heptahydrate', 'Na2CO3·10H2O', 'CuSO4·H2O', 'CO2·H2O']),
  card(lang, 'whole', { Hg: cap(hg), hg: hg, hg2: ENG.ionHTML(HG2), o2name: esc(chem.ionName(lang, O2).name), o2: ENG.ionHTML(O2) },
    '', ['mercury(I) chloride', 'Hg2Cl2', 'HgCl', 'mercurous nitrate', 'sodium peroxide', 'Na2O2', 'BaO2'])
].join('');
}

// Drawn when the section first opens (or for printing), and again when the spelling or the language
// changes. Spellings are English ones: another language's text is drawn as it is.
var drawn = false;
function draw() {
  var lang = language.current(), html = body(lang);
  $('#rulesBody').innerHTML = notation.sayHTML(lang === 'en' ? spelling.spell(html) : html);
  drawn = true;
}
lazy.first('rules', draw);
spelling.onChange(function () { if (drawn) draw(); });
language.onChange(function () {
  statics.fill($('#pane-rules'));
  if (drawn) draw();
});
if (language.current() !== 'en') statics.fill($('#pane-rules'));

export { exampleHTML };
