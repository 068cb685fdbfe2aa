// The ion table as a teacher hands it out: every ion of the data in its group, and the search over it,
// in each of Ionarium's languages. Needs no document, so it runs as well in Node.
import { IONS, ENG } from '../../shared/globals.js';
import * as notation from '../../notation.js';
import * as reader from '../../reader.js';
import * as chem from '../../lang/chem.js';
import * as langs from '../../lang/langs.js';
import * as t from '../text/t.js';

// Periodic group of an element from its atomic number (up to radon); 0 for the lanthanoids after La.
function groupOf(z) {
  if (z === 1) return 1;
  if (z === 2) return 18;
  var p = z <= 10 ? z - 2 : z <= 18 ? z - 10 : 0;
  if (p) return p <= 2 ? p : p + 10;
  if (z <= 36) return z - 18;
  if (z <= 54) return z - 36;
  if (z <= 56) return z - 54;
  if (z === 57) return 3;
  return z <= 71 ? 0 : z - 68;
}

// The element of a monatomic ion or of the Hg2 unit, or null for a polyatomic ion.
function elementOf(ion) {
  var m = /^([A-Z][a-z]?)[0-9]*$/.exec(ion.f);
  return m && ENG.EL[m[1]] ? ENG.EL[m[1]] : null;
}

// Every ion of the table, then the anions that only the converters hold.
var ALL = IONS.concat(ENG.ANS.filter(function (a) { return IONS.indexOf(a) < 0; }));

// Search keys: a name as the reader reads it, accents and ß folded (ácido, acido; Säure, saure), every
// run of other characters one space, so that "iron(III)" and "iron iii" read alike, and neither finds
// "iron(II) ion".
function fold(s) {
  return String(s).toLowerCase().normalize('NFD').replace(/[\u0300-\u036f]/g, '').replace(/ß/g, 'ss');
}
function squash(s) {
  return reader.normName(fold(s)).replace(/[^a-z0-9]+/g, ' ').trim();
}
function formulaKey(f) { return String(f).toLowerCase().replace(/[()[\]]/g, ''); }

function rowOf(ion) {
  return { ion: ion, acid: ion.t === 'anion' ? ENG.acidOf(ion) : null, keys: {} };
}

// A row's search keys in a language, worked out at its first search in it rather than while the page
// loads: its English names (as the reader reads them) and, in another language, its names there too.
function keysOf(row, lang) {
  lang = lang || 'en';
  if (row.keys[lang]) return row.keys[lang];
  var ion = row.ion, acid = row.acid;
  var names = [ion.n, ion.old, acid && acid.name].filter(Boolean).concat(reader.ionNames(ion));
  if (lang !== 'en') {
    var own = chem.ionName(lang, ion);
    names = names.concat([own.name, own.bare], own.others, ion.t === 'anion' ? [chem.acidName(lang, ion)] : []);
  }
  row.keys[lang] = {
    f: formulaKey(ion.f), acid: acid ? formulaKey(acid.f) : '',
    names: names.filter(Boolean).map(squash),
    els: Object.keys(notation.counts(ion.f))
  };
  return row.keys[lang];
}

// Names as words in a sentence in the language: "a, b and c".
function words(list, lang) {
  return list.length > 1 ? t.text('ions.and', { a: list.slice(0, -1).join(', '), b: list[list.length - 1] }, lang) : list.join('');
}
function ionText(ion) { return notation.uSub(ion.f) + notation.uChg(ion.q); }
function symOf(ion) { return /^[A-Z][a-z]?/.exec(ion.f)[0]; }
function elName(ion, lang) { return chem.elementName(lang, symOf(ion)); }
function bareName(ion, lang) { return chem.ionName(lang, ion).bare; }
function cap(s) { return s.charAt(0).toUpperCase() + s.slice(1); }

// What the notes say of the rows, from the rows: the one-charge cations whose charge the group does not
// give; the ions kept whole, whose numeral is the charge of each atom; the monatomic anions with an acid,
// and those every student meets that have none.
var LEARNT = ALL.filter(function (i) { return sectionOf(i) === 'fixed' && !i.bygroup; });
var PAIRS = ALL.filter(function (i) { return sectionOf(i) === 'variable' && i.whole; });
var HYDRO = ALL.filter(function (i) { return sectionOf(i) === 'monoan' && ENG.acidOf(i); });
var NOACID = ALL.filter(function (i) { return sectionOf(i) === 'monoan' && i.core && i.noacid; });

// The sections in table order, each with its title and the note under it in a language.
var SECTIONS = [
  { id: 'fixed', cation: true, note: function (lang) {
    return LEARNT.length ? t.text('ions.note.fixedLearnt', { names: words(LEARNT.map(function (i) { return elName(i, lang); }), lang),
      ions: words(LEARNT.map(ionText), lang) }, lang) : t.text('ions.note.fixed', null, lang);
  } },
  { id: 'variable', cation: true, note: function (lang) {
    return PAIRS.length ? t.text('ions.note.variablePairs', { pairs: words(PAIRS.map(function (i) {
      var n = notation.counts(i.f)[symOf(i)];
      return t.text('ions.note.pair', { name: bareName(i, lang), ion: ionText(i), n: n, q: notation.sgn(i.q / n) }, lang);
    }), lang) }, lang) : t.text('ions.note.variable', null, lang);
  } },
  { id: 'polycat', cation: true },
  { id: 'monoan', cation: false, note: function (lang) {
    var bare = function (i) { return bareName(i, lang); };
    return t.text('ions.note.monoan', { hydro: words(HYDRO.map(bare), lang), noacid: words(NOACID.map(bare), lang) }, lang);
  } },
  { id: 'polyan', cation: false, note: function (lang) { return t.text('ions.note.polyan', null, lang); } }
];

// The sub-group of the one-charge cations whose charge the group does not give: its key and title key.
var LEARN = ['learn', 'ions.sub.learn'];

function sectionOf(ion) {
  if (ion.t === 'cation') return ion.k === 'mono' ? 'fixed' : ion.k === 'tm' ? 'variable' : 'polycat';
  return ion.k === 'mono' ? 'monoan' : 'polyan';
}

// The sub-group of a row inside its section: [key, title in the language].
function subOf(ion, sec, lang) {
  if (sec === 'fixed') {
    if (!ion.bygroup) return [LEARN[0], t.text(LEARN[1], null, lang)];
    var g = groupOf(elementOf(ion).Z);
    return ['g' + g, t.text('ions.sub.group', { g: g, q: (ion.q > 0 ? '+' : '−') + Math.abs(ion.q) }, lang)];
  }
  if (sec === 'variable') {
    var e = elementOf(ion);
    return ['e' + e.s, cap(chem.elementName(lang, e.s))];
  }
  if (sec === 'polyan') {
    var fe = ion.fam && ENG.EL[ion.fam];
    return fe ? ['f' + ion.fam, t.text('ions.sub.family', { el: chem.elementName(lang, ion.fam) }, lang)]
      : ['other', t.text('ions.sub.other', null, lang)];
  }
  return ['all', ''];
}

// Sections in the order above, in a language (English unless given), each with its sub-groups:
// fixed-charge cations by periodic group, the other metals by element in table order, polyatomic anions
// by oxoanion family, the rest last.
function build(lang) {
  lang = langs.byId(lang || 'en').id;
  var out = SECTIONS.map(function (s) {
    return { id: s.id, title: t.text('ions.sec.' + s.id, null, lang), note: s.note ? s.note(lang) : '', cation: s.cation, subs: [] };
  });
  ALL.forEach(function (ion) {
    var id = sectionOf(ion), sec = out.filter(function (s) { return s.id === id; })[0];
    var key = subOf(ion, id, lang), sub = sec.subs.filter(function (u) { return u.key === key[0]; })[0];
    if (!sub) { sub = { key: key[0], title: key[1], rows: [] }; sec.subs.push(sub); }
    sub.rows.push(rowOf(ion));
  });
  // By group, the cations whose charge the group does not give last.
  var place = function (u) { return u.key === LEARN[0] ? Infinity : +u.key.slice(1); };
  out[0].subs.sort(function (a, b) { return place(a) - place(b); });
  var subs = out[4].subs, other = subs.filter(function (u) { return u.key === 'other'; });
  out[4].subs = subs.filter(function (u) { return u.key !== 'other'; }).concat(other);
  return out;
}

var SIGN = { '+': 1, '⁺': 1, '-': -1, '−': -1, '⁻': -1 };
var SUP = notation.SUPD;
function digits(s) {
  return s.replace(/[⁰¹²³⁴⁵⁶⁷⁸⁹]/g, function (c) { return String(SUP.indexOf(c)); });
}
var EL = ENG.EL, ELN = ENG.ELN;

// Element names in a language, folded as the search folds them, to their symbols: "hierro" → Fe.
var ELNAMES = {};
function elementNamed(name, lang) {
  if (lang === 'en') return ELN[name] ? ELN[name].s : '';
  if (!ELNAMES[lang]) {
    ELNAMES[lang] = {};
    Object.keys(EL).forEach(function (s) { ELNAMES[lang][squash(chem.elementName(lang, s))] = s; });
  }
  return ELNAMES[lang][name] || (ELN[name] ? ELN[name].s : '');
}

// What a search text can mean: a charge ("2-", "+3", "²⁻"), formulas with or without a charge
// ("so4", "SO₄²⁻", "Fe3+", "NO3-"), an element by symbol or name ("S", "chlorine"), a metal with its
// charge ("iron 3", "iron three", "hierro 3"), and a piece of a name ("sulphate"), in English or in the language
// lang (English unless given). Null for an empty text. Read in time linear in the text: the reader
// gives at most three readings of a typed ion.
function parse(text, lang) {
  lang = langs.byId(lang || 'en').id;
  var raw = notation.txt(text).trim();
  if (raw === '') return null;
  var s = raw.replace(/[\s\u0085]+/g, ''), m, out = { charge: null, formulas: [], name: '', el: '', lang: lang };
  m = /^([+\-−⁺⁻]?)([0-9⁰¹²³⁴⁵⁶⁷⁸⁹]*)([+\-−⁺⁻]?)$/.exec(s);
  if (m && !(m[1] && m[3]) && (m[1] || m[2] || m[3])) {
    var n = m[2] ? +digits(m[2]) : 1;
    out.charge = m[1] || m[3] ? { q: SIGN[m[1] || m[3]] * n } : { size: n };
    return out;
  }
  // An element symbol, capital first: every ion that holds the element (S finds HSO₄⁻, not Sn²⁺).
  if (EL[s]) { out.el = s; return out; }
  reader.ionReadings(raw).forEach(function (r) {
    if (/^[A-Za-z0-9()]*$/.test(r.f) && /^[(]*[A-Za-z]/.test(r.f)) out.formulas.push({ f: formulaKey(r.f), q: r.q });
  });
  // A metal with its charge, named in English or in the language ("hierro 3", "Eisen III").
  var mc = reader.nameWithCharge(lang === 'en' ? raw : fold(raw));
  if (mc && (ELN[mc[0]] || elementNamed(mc[0], lang))) {
    out.name = squash(mc[0] + '(' + reader.ROMAN[mc[1]] + ')');
    return out;
  }
  // A text with digits or a charge sign is a formula, not a piece of a name ("SO₄²⁻" is not "so"); in
  // another language a hyphen between letters joins words ("Sulfat-Ion") and is no sign.
  var signs = lang === 'en' ? raw : raw.replace(/([A-Za-zÀ-ÿ)])-(?=[A-Za-zÀ-ÿ])/g, '$1 ');
  out.name = /[0-9₀-₉⁰¹²³⁴⁵⁶⁷⁸⁹+\-−⁺⁻]/.test(signs) ? '' : squash(reader.ionName(lang === 'en' ? raw : signs));
  out.el = elementNamed(out.name, lang);
  return out;
}

// Whether a row answers a parsed search: its charge; an element it holds, named or written as its
// symbol; its formula (the start of it when no charge was typed, or its acid's whole formula); or a piece
// of its name, other name or acid name (two characters at least, so that a lone "I" looks for iodine's
// ions rather than every name with an i).
function matches(row, p) {
  if (!p) return true;
  var q = row.ion.q;
  if (p.charge) return p.charge.q !== undefined ? q === p.charge.q : Math.abs(q) === p.charge.size;
  var k = keysOf(row, p.lang);
  if (p.el && k.els.indexOf(p.el) >= 0) return true;
  for (var i = 0; i < p.formulas.length; i++) {
    var r = p.formulas[i];
    if (r.q === null ? k.f.slice(0, r.f.length) === r.f || k.acid === r.f : k.f === r.f && q === r.q) {
      return true;
    }
  }
  return p.name.length > 1 && k.names.some(function (n) { return n.indexOf(p.name) >= 0; });
}

export { build, parse, matches, groupOf, elementOf, sectionOf, words, fold, LEARN };
