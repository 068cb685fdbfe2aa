// Chemistry in each of Ionarium's languages: names of elements, ions, acids and compounds written from
// the language's names table and grammar record, names read back into formulas, and the converter's
// answer in the language. English answers are the engine's own. Every function takes the language id
// first; an unknown id throws. None touches a document; the converters never throw for any text.
//
// A compound's names are written from the parts of the engine's answer (res.parts: the ions and their
// counts, the elements and their counts, the acid's anion, the common name's formula, the water), so the
// language says no more of a compound than the English answer does. Names are read through an index of
// every name the grammar writes for the compounds the engine knows (every cation with every anion,
// generated cations included; the acids; the two-element molecular compounds with counts 1 to 10; the
// common names, network solids and mixed oxides; the names table's other names), built once per language
// at the first name it reads, each name as the grammar's fold gives it; a hydrate is read by taking off
// the words the grammar gives its water.
import { ENG, IONS } from '../shared/globals.js';
import * as langs from './langs.js';
import * as steps from './steps.js';
import * as refusals from './refusals.js';
import { ROMAN } from '../reader.js';
import { counts } from '../notation.js';
import { COMMON, NETW, MIXED } from '../words.js';

var raw = steps.raw;
function check(lang) { langs.byId(lang); return lang; }

// The language's chemistry: its record, names table and grammar, or null for English and for a language
// whose tables are not in yet (it answers in English).
function chemOf(lang) {
  var L = langs.byId(lang);
  return L.id !== 'en' && L.names && L.grammar ? L : null;
}

function list(v) { return v == null ? [] : Array.isArray(v) ? v.slice() : [v]; }
function unique(a) {
  var out = [];
  a.forEach(function (s) { if (s && out.indexOf(s) < 0) out.push(s); });
  return out;
}
function key(row) { return row.f + ' ' + row.q; }
function fold(L, s) { return L.grammar.fold(String(s)); }

// ---- Ions and elements ----

// Whether a metal takes one charge only, so that its generated cation is named without a numeral.
function oneCharge(s) { return !!(ENG.QOK[s] && ENG.QOK[s].length === 1); }

// The names-table entry of an ion row ({ bare, others, adj }); a generated cation, which has no row, is
// the element with its Stock numeral (or without, for a metal of one charge).
function ionEntry(L, row) {
  var e = L.names.ion[key(row)];
  if (e) return e;
  var el = L.names.el[row.f];
  if (el && row.q > 0) return { bare: oneCharge(row.f) ? el : L.grammar.stock(el, ROMAN[row.q]) };
  return { bare: ENG.bare(row.n) };
}

function elementName(lang, sym) {
  var L = chemOf(check(lang));
  if (!L) return ENG.EL[sym] ? ENG.EL[sym].n.toLowerCase() : sym;
  return L.names.el[sym] || (ENG.EL[sym] ? ENG.EL[sym].n.toLowerCase() : sym);
}

function ionName(lang, ion) {
  var L = chemOf(check(lang));
  if (!L) return { name: ion.n, bare: ENG.bare(ion.n), others: ion.old ? [ion.old] : [] };
  var e = ionEntry(L, ion);
  return { name: e.name || L.grammar.ion(e.bare, ion), bare: e.bare, others: unique(list(e.others).concat(list(e.adj))) };
}

function acidName(lang, ion) {
  var L = chemOf(check(lang));
  if (!L) return ion.acid || null;
  var e = L.names.acid[key(ion)];
  return e ? e.name : null;
}

function ionNote(lang, ion) {
  var L = chemOf(check(lang));
  if (!L) return ion.note || null;
  return L.names.note[key(ion)] || null;
}

// ---- Writing ----

// The formula the parts stand for, as the tables write it (the hydrate's water after "·").
function formulaOf(p) {
  var f;
  if (p.kind === 'salt') f = ENG.unit(p.cat, p.nc) + ENG.unit(p.an, p.na);
  else if (p.kind === 'mixed' || p.kind === 'common') f = p.f;
  else if (p.kind === 'acid') {
    var x = ENG.acidOf(p.an), k = Math.abs(p.an.q);
    f = x ? x.f : 'H' + (k > 1 ? k : '') + p.an.f;
  } else f = p.a + (p.na > 1 ? p.na : '') + p.b + (p.nb > 1 ? p.nb : '');
  return p.hyd ? f + '·' + (p.hyd === 0.5 ? '½' : p.hyd === 1 ? '' : p.hyd) + 'H2O' : f;
}

// The anhydrous part of a salt's or mixed oxide's parts.
function dry(p) { return Object.assign({}, p, { hyd: 0 }); }

// A salt's names as the grammar writes them: the cation's entry (the element alone where the engine names
// the metal without a numeral), the anion's.
function saltNames(L, p) {
  var cat = p.one ? { bare: L.names.el[p.cat.f] } : ionEntry(L, p.cat);
  return L.grammar.salt(cat, ionEntry(L, p.an), p);
}

function mixedNames(L, p) {
  var own = L.names.mixed && L.names.mixed[p.f];
  if (own) return list(own);
  var cat = { f: p.el, q: 0, k: 'tm' };
  return L.grammar.salt({ bare: L.grammar.stock(L.names.el[p.el], p.roman) }, ionEntry(L, p.an),
    { kind: 'salt', cat: cat, an: p.an, nc: p.nc, na: p.na, hyd: 0 });
}

// The pure compound of an acid (HCl as a gas): hydrogen with the anion, named without prefixes.
function pureNames(L, an) {
  var k = Math.abs(an.q);
  return L.grammar.binary(L.names.el.H, k, ionEntry(L, an).bare, 1,
    { kind: 'binary', a: 'H', na: k, b: an.f, nb: 1, plain: true });
}

function acidNames(L, an) {
  var e = L.names.acid[key(an)];
  return e ? [e.name].concat(list(e.others)) : [];
}

// Every name the grammar writes for the parts, the preferred one first, with the names table's other
// names of that formula after them (unless grammarOnly).
function written(L, p, grammarOnly) {
  var out;
  if (p.kind === 'salt' || p.kind === 'mixed') {
    var base = p.kind === 'salt' ? saltNames(L, dry(p)) : mixedNames(L, p);
    if (!p.hyd) out = base;
    else {
      out = [];
      base.forEach(function (b) { out = out.concat(L.grammar.hydrate(b, p.hyd)); });
    }
  } else if (p.kind === 'acid') out = p.pure ? pureNames(L, p.an) : acidNames(L, p.an);
  else if (p.kind === 'common') out = list(L.names.common[p.f]);
  else if (p.net && L.names.netw && L.names.netw[formulaOf(p)]) out = list(L.names.netw[formulaOf(p)]);
  else out = L.grammar.binary(L.names.el[p.a], p.na, L.names.ide[p.b], p.nb, p);
  if (p.kind === 'binary' && !p.plain) out = out.concat(stockNames(L, p));
  // The names table's other names are the compound's as it is usually met (HCl: in water), not as a pure substance.
  var more = !p.pure && !grammarOnly ? otherNames(L, formulaOf(p)) : [];
  return unique(out.concat(more));
}

// The Stock name of a compound of two nonmetals, where English reads its own ("sulfur(VI) oxide" is
// SO3, "nitrogen(IV) oxide" NO2, not N2O4): written as the grammar writes a salt of the first element
// at that oxidation state ("óxido de azufre(VI)", "oxyde de soufre(VI)"); accepted, never preferred.
var STOCK = new Map(), STOCK_EN = new Map();
function stockOf(p) {
  var f = formulaOf(p);
  if (STOCK.has(f)) return STOCK.get(f);
  var an = ENG.ANS.filter(function (a) { return a.f === p.b && a.k === 'mono'; })[0], v = null;
  if (an && ENG.EL[p.a]) {
    var q = Math.abs(an.q) * p.nb / p.na, en = ENG.EL[p.a].n.toLowerCase() + '(' + ROMAN[q] + ') ' + ENG.bare(an.n);
    if (q === Math.floor(q) && ROMAN[q]) {
      if (!STOCK_EN.has(en)) { var r = ENG.nameToFormula(en); STOCK_EN.set(en, r && r.f); }
      if (STOCK_EN.get(en) === f) v = { q: q, an: an };
    }
  }
  STOCK.set(f, v);
  return v;
}
function stockNames(L, p) {
  var x = stockOf(p);
  if (!x || !L.names.el[p.a] || !L.names.ide[p.b]) return [];
  return L.grammar.salt({ bare: L.grammar.stock(L.names.el[p.a], ROMAN[x.q]) }, { bare: L.names.ide[p.b] },
    { kind: 'salt', cat: { f: p.a, q: x.q, k: 'stock' }, an: x.an, nc: p.na, na: p.nb, hyd: 0 }).slice(0, 1);
}

// The names table's other names of a formula.
function otherNames(L, f) { return list(L.names.more && L.names.more[f]); }

// The names of the parts that read back to the same formula, preferred first (a name that another
// compound holds by the readers' choice is left out: "carbide" names CaC2, not Ca2C); all of them when
// none does.
function names(L, p) {
  var all = written(L, p), f = formulaOf(p);
  var own = all.filter(function (n) { var r = readName(L, n); return r && r.f === f; });
  return own.length ? own : all;
}

// ---- Reading ----

// The reader's index of a language is built in pieces, each only when a name may be in it, so that the
// first name read builds little: a core (the acids and their pure compounds, the common names, the
// network solids and mixed oxides, the names table's other names), built at the first name read; the
// salts of each anion, built at the first name that holds one of the anion's words (its name or another
// name of it, as the grammar writes it into a salt's name); the molecular compounds of two nonmetals by
// pair, built at the first name that holds the first element's name and the second's -ide word (or,
// for a name read no other way, either of them, or one of its hydrogen compound's names that hold
// neither). Every
// entry keeps the place it would have in one index built whole (core, salts by cation then anion, other
// names; then the molecular compounds), so a name that stands for more than one compound is read as
// before; the tests check that every name the whole index holds is found this way. A compound's parts
// are asked of the engine only when one of its names is read.
var INDEX = new Map();
var PARTS = new Map();
function engineParts(f) {
  if (!PARTS.has(f)) { var r = ENG.formulaToName(f); PARTS.set(f, r && r.parts ? r.parts : null); }
  return PARTS.get(f);
}

// Every cation the engine composes: the table's, then the generated ones.
var CATIONS = null;
function cations() {
  if (CATIONS) return CATIONS;
  var cats = ENG.CATS.slice();
  Object.keys(ENG.EL).forEach(function (s) {
    for (var q = 1; q <= 8; q++) {
      var g = ENG.genCat(s, q);
      if (g && !cats.some(function (c) { return c.f === s && c.q === q; })) cats.push(g);
    }
  });
  CATIONS = cats;
  return cats;
}

// Adds names to the map m: folded name → entries { f, o (the place), get () → parts or null (not a
// compound the engine names so) }.
function put(L, m, ns, f, o, get) {
  ns.forEach(function (n) {
    var k = fold(L, n);
    if (!k) return;
    var e = { f: f, o: o, get: get };
    if (m.has(k)) m.get(k).push(e); else m.set(k, [e]);
  });
}
function known(p) { return function () { return p; }; }
function later(f, ok) {
  var done = false, v = null;
  return function () {
    if (!done) { done = true; v = ok(engineParts(f)); }
    return v;
  };
}

// The core of a language's index, with the keys of its other pieces.
function index(L) {
  if (INDEX.has(L.id)) return INDEX.get(L.id);
  var m = new Map(), o = 0;
  ENG.ANS.forEach(function (a) {
    var x = ENG.acidOf(a), k = Math.abs(a.q), f = x ? x.f : 'H' + (k > 1 ? k : '') + a.f;
    var acid = later(f, function (p) { return p && p.kind === 'acid' && p.an === a ? p : null; });
    put(L, m, acidNames(L, a), f, o++, acid);
    var pure = function () {
      var p = acid();
      return p && ENG.formulaToName(formulaOf(p) + '(g)').parts.pure ? Object.assign({}, p, { pure: true }) : null;
    };
    put(L, m, pureNames(L, a), f, o++, pure);
  });
  Object.keys(COMMON).forEach(function (f) { put(L, m, list(L.names.common[f]), f, o++, known({ kind: 'common', f: f })); });
  Object.keys(NETW).concat(Object.keys(MIXED)).forEach(function (f) {
    var p = engineParts(f);
    if (p) put(L, m, written(L, p, true), formulaOf(p), o++, known(p));
  });
  var MORE = 1e9;
  Object.keys(L.names.more || {}).forEach(function (f) {
    put(L, m, otherNames(L, f), f, MORE + o++, later(f, function (p) { return p; }));
  });
  // The salts' pieces: for each anion, the words its salts' names hold.
  var salts = ENG.ANS.map(function (a) {
    var e = ionEntry(L, a);
    return { a: a, keys: unique([e.bare].concat(list(e.others)).map(function (w) { return fold(L, w); })), m: null };
  });
  // The molecular pieces: for each pair of nonmetals, the first's name and the second's -ide word.
  var nm = Array.from(ENG.NONMET), pairs = [];
  nm.forEach(function (A, ia) {
    nm.forEach(function (B, ib) {
      if (A === B || !L.names.ide[B]) return;
      pairs.push({ A: A, B: B, o: ia * nm.length + ib, keys: [fold(L, L.names.el[A]), fold(L, L.names.ide[B])], also: null,
        m: null });
    });
  });
  var idx = { m: m, salts: salts, pairs: pairs, hyd: hydratePatterns(L) };
  INDEX.set(L.id, idx);
  return idx;
}

// The names of hydrogen's compound with B whose counts follow from the charges (H2Se), where the language
// names it with neither word ("Selan"): keys of the pair beside its two words.
function plainKeys(L, x) {
  if (x.also) return x.also;
  x.also = [];
  for (var k = 1; x.A === 'H' && k <= 4; k++) {
    var p = engineParts('H' + (k > 1 ? k : '') + x.B);
    if (p && p.kind === 'binary' && p.plain) x.also = written(L, p, true).map(function (n) { return fold(L, n); });
  }
  return x.also;
}

function holds(t, keys) { return keys.some(function (k) { return k && t.indexOf(k) >= 0; }); }

// The salts of one anion: every cation with it; an anion kept whole (peroxide) with the table's cations
// only, as the engine pairs them.
var SALTS = 1e6;
function saltPiece(L, s) {
  if (s.m) return s.m;
  var m = new Map(), ai = ENG.ANS.indexOf(s.a), n = ENG.ANS.length;
  cations().forEach(function (c, ci) {
    var a = s.a;
    if (a.whole && c.gen !== undefined) return;
    var x = ENG.ionicFormula(c, a), p = { kind: 'salt', cat: c, an: a, nc: x.nc, na: x.na, hyd: 0 };
    if (c.gen !== undefined && oneCharge(c.f)) p.one = true;
    put(L, m, saltNames(L, p), formulaOf(p), SALTS + ci * n + ai, known(p));
  });
  s.m = m;
  return m;
}

// Two nonmetals, counts 1 to 10, as the engine names them. Only a formula with hydrogen, or one that is
// also an ion's (in any of the ways it is written), a common name's or a network solid's, may be read
// otherwise than as the two elements with prefixes: the engine is asked about those alone.
var OTHER = null;
function pairPiece(L, x) {
  if (x.m) return x.m;
  if (!OTHER) {
    OTHER = new Set(Object.keys(COMMON).concat(Object.keys(NETW)));
    ENG.CATS.concat(ENG.ANS).forEach(function (r) { [r.f].concat(r.altf || []).forEach(function (f) { OTHER.add(f); }); });
  }
  var m = new Map(), A = x.A, B = x.B;
  for (var i = 1; i <= 10; i++) {
    for (var j = 1; j <= 10; j++) {
      var f = A + (i > 1 ? i : '') + B + (j > 1 ? j : '');
      var p = A === 'H' || B === 'H' || OTHER.has(f) ? engineParts(f) : { kind: 'binary', a: A, na: i, b: B, nb: j };
      if (p && p.kind === 'binary' && !p.net && p.a === A) put(L, m, written(L, p, true), formulaOf(p), x.o * 200 + i * 11 + j, known(p));
    }
  }
  x.m = m;
  return m;
}

// The compounds a folded name may stand for, in the order one whole index would list them, each { f,
// parts }; the molecular compounds of two nonmetals only when mol.
function entries(L, t, mol) {
  var idx = index(L), found = (idx.m.get(t) || []).slice();
  idx.salts.forEach(function (s) { if (holds(t, s.keys)) found = found.concat(saltPiece(L, s).get(t) || []); });
  if (mol) {
    // The pairs whose two words the name holds first; then, for a name that drops one of them
    // ("Kohlendioxid", "Chlorwasserstoff"), those of either word.
    var both = idx.pairs.filter(function (x) { return x.keys.every(function (k) { return t.indexOf(k) >= 0; }); });
    both.forEach(function (x) { found = found.concat(pairPiece(L, x).get(t) || []); });
    if (!found.some(function (e) { return e.get(); })) {
      idx.pairs.forEach(function (x) {
        if (both.indexOf(x) < 0 && holds(t, x.keys.concat(plainKeys(L, x)))) found = found.concat(pairPiece(L, x).get(t) || []);
      });
    }
  }
  found.sort(function (a, b) { return a.o - b.o; });
  var out = [];
  found.forEach(function (e) {
    if (out.some(function (x) { return x.f === e.f; })) return;
    var p = e.get();
    if (p) out.push({ f: e.f, parts: p });
  });
  return out;
}

// Every piece of the index built (for the tests).
function whole(L) {
  var idx = index(L);
  idx.salts.forEach(function (s) { saltPiece(L, s); });
  idx.pairs.forEach(function (x) { pairPiece(L, x); });
  return idx;
}

// The water counts a hydrate's name is read with: half a water molecule, then 1 to 99 (the tables'
// hydrates hold up to twelve; the formula side names more).
var WATERS = [0.5];
for (var w = 1; w < 100; w++) WATERS.push(w);

// The grammar's hydrate words as patterns: for each water count, the folded text before and after the
// anhydrous name. Stand-in names that start with a consonant or a vowel and end with a letter or a
// Roman numeral catch a joining word that changes before a vowel and a fold that treats a dash after a
// letter otherwise than after a bracket.
var MARKS = [['b', 'b'], ['a', 'a'], ['b', '(i)'], ['a', '(i)']];
function hydratePatterns(L) {
  var out = [], seen = new Set();
  WATERS.forEach(function (n) {
    MARKS.forEach(function (mark) {
      L.grammar.hydrate(mark[0] + 'qzq' + mark[1], n).forEach(function (h) {
        var t = fold(L, h), at = t.indexOf('qzq');
        if (at < 1) return;
        var p = { n: n, pre: t.slice(0, at - 1), suf: t.slice(at + 3 + mark[1].length) }, k = n + '|' + p.pre + '|' + p.suf;
        if (!seen.has(k)) { seen.add(k); out.push(p); }
      });
    });
  });
  return out;
}

// Which of the compounds a name may stand for it stands for: the one the compounds table knows (as the
// English reader chooses: calcium carbide is CaC2; an older name such as "phosphorus trioxide" is P2O3,
// not PO3), else the first met.
function choose(list) {
  if (list.length === 1) return list[0];
  for (var i = 0; i < list.length; i++) {
    var r = englishAnswer(list[i].parts, list[i].f);
    if (r.parts && r.parts.facts && r.parts.facts.length === 0) return list[i];
  }
  return list[0];
}

// A name in the language: { f, parts } or null. A hydrate's anhydrous name is a salt's or a mixed
// oxide's; the molecular compounds of two nonmetals are looked at only for a name read no other way.
function readName(L, text) {
  var idx = index(L), t = fold(L, text), hit = entries(L, t, false);
  if (hit.length) return choose(hit);
  for (var i = 0; i < idx.hyd.length; i++) {
    var h = idx.hyd[i];
    if (t.length <= h.pre.length + h.suf.length || !t.startsWith(h.pre) || !t.endsWith(h.suf)) continue;
    var base = entries(L, t.slice(h.pre.length, t.length - h.suf.length), false);
    if (!base.length) continue;
    var b = choose(base);
    if (b.parts.kind !== 'salt' && b.parts.kind !== 'mixed') continue;
    var p = Object.assign({}, b.parts, { hyd: h.n });
    return { f: formulaOf(p), parts: p };
  }
  hit = entries(L, t, true);
  return hit.length ? choose(hit) : null;
}

// ---- The English answer for parts ----

function sameRow(x, y) { return x.f === y.f && x.q === y.q; }
function same(p, q) {
  if (!p || !q || p.kind !== q.kind || formulaOf(p) !== formulaOf(q)) return false;
  if (p.kind === 'salt') return sameRow(p.cat, q.cat) && sameRow(p.an, q.an);
  if (p.kind === 'acid') return sameRow(p.an, q.an) && !p.pure === !q.pure;
  return true;
}

// The engine's answer for the compound of these parts, read from its English name: { f, type, steps,
// parts } (the parts with what the compounds table says), and its English name as en.
function englishAnswer(p, f) {
  var r = ENG.formulaToName(f), en = null;
  if (r && r.name && same(r.parts, p)) en = r.name;
  else if (r && r.alt && p.kind === 'acid' && p.pure) en = r.alt;
  else if (p.kind === 'salt' && !p.hyd) en = (p.one ? ENG.EL[p.cat.f].n.toLowerCase() : ENG.bare(p.cat.n)) + ' ' + ENG.bare(p.an.n);
  var back = en ? ENG.nameToFormula(en) : null;
  if (back && back.f === f && back.parts) return { f: f, type: back.type, parts: back.parts, en: en };
  return { f: f, type: r && r.type, parts: r && r.parts ? r.parts : p, en: r && r.name ? r.name : en };
}

// ---- Steps ----

function elName(L, sym) { return L.names.el[sym] || sym; }
function fH(f) { return raw(ENG.fHTML(f)); }
function ionH(row) { return raw(ENG.ionHTML(row)); }
function mono(row) { return row.k === 'mono'; }
function hasOxygen(row) { return counts(row.f).O !== undefined; }

function saltSteps(lang, L, p, name, type) {
  var s = [], cat = p.cat, an = p.an, t = Math.abs(an.q) * p.na;
  var whole = !!cat.whole, metal = whole ? cat.f.replace(/[0-9]+$/, '') : cat.f;
  var catName = p.one ? elName(L, cat.f) : ionEntry(L, cat).bare, anName = ionEntry(L, an).bare;
  // A compound the engine names as covalent holds no simple ion: its numeral is an oxidation state.
  var ionic = type !== 'covalent';
  if (!ionic) {
    s.push(p.bond === 'molecules' ? steps.html(lang, 'chem.step.salt.molecular', { metal: elName(L, metal), q: cat.q })
      : p.bond === 'giant' ? steps.html(lang, 'chem.step.salt.giant', { metal: elName(L, metal), f: fH(formulaOf(dry(p))) })
        : steps.html(lang, 'chem.step.salt.nosimple', { metal: elName(L, metal), q: cat.q }));
  } else if (ENG.EL[metal]) s.push(steps.html(lang, 'chem.step.salt.metal', { metal: elName(L, metal) }));
  else s.push(steps.html(lang, 'chem.step.salt.ammonium', { ion: ionH(cat) }));
  // In a compound that holds no ions the anion's atoms (or groups) are counted by oxidation state.
  if (ionic) s.push(steps.html(lang, 'chem.step.salt.anion', { ion: ionH(an), name: anName, n: p.na, t: t }));
  else {
    s.push(steps.html(lang, 'chem.step.salt.atoms', { name: mono(an) ? elName(L, an.f) : anName, f: fH(an.f), n: p.na,
      q: '−' + Math.abs(an.q), t: t }));
  }
  if (whole) s.push(steps.html(lang, 'chem.step.salt.whole', { ion: ionH(cat), name: catName }));
  else if (cat.k === 'tm' && !p.one && ionic) {
    s.push(steps.html(lang, 'chem.step.salt.variable', { t: t, n: p.nc, ion: ionH(cat), name: catName }));
  } else if (!ionic) {
    s.push(steps.html(lang, cat.k === 'tm' && !p.one ? 'chem.step.salt.oxstate' : 'chem.step.salt.oxone',
      { t: t, n: p.nc, q: cat.q, metal: elName(L, metal), name: catName }));
  } else s.push(steps.html(lang, 'chem.step.salt.fixed', { ion: ionH(cat), name: catName }));
  if (cat.gen) s.push(steps.html(lang, 'chem.step.salt.rare', { metal: elName(L, metal), q: cat.q }));
  if (an.whole) s.push(steps.html(lang, 'chem.step.salt.unit', { ion: ionH(an) }));
  var f = formulaOf(dry(p));
  if ((an.k === 'poly' && !an.whole && p.na > 1) || (cat.k === 'poly' && p.nc > 1)) {
    s.push(steps.html(lang, 'chem.step.salt.brackets', { f: fH(f) }));
  }
  s.push(steps.html(lang, ionic ? 'chem.step.salt.balance' : 'chem.step.salt.balanceox',
    { nc: p.nc, qc: cat.q, na: p.na, qa: '−' + Math.abs(an.q), f: fH(f) }));
  s.push(steps.html(lang, 'chem.step.salt.name', { name: name }));
  return s;
}

function hydrateStep(lang, p, name) {
  if (p.hyd === 0.5) return steps.html(lang, 'chem.step.hydrate.half', { name: name });
  return steps.html(lang, 'chem.step.hydrate', { n: p.hyd, w: p.hyd === 1 ? '' : p.hyd, name: name });
}

function stepsOf(lang, L, p, name, alts, type) {
  var s = [], f = formulaOf(p);
  if (p.kind === 'salt') {
    var base = names(L, dry(p));
    s = saltSteps(lang, L, p, p.hyd ? base[0] : name, type);
    if (p.hyd) s.push(hydrateStep(lang, p, name));
  } else if (p.kind === 'mixed') {
    s.push(steps.html(lang, 'chem.step.mixed', { f: fH(p.f), name: p.hyd ? names(L, dry(p))[0] : name }));
    if (p.hyd) s.push(hydrateStep(lang, p, name));
  } else if (p.kind === 'acid') {
    var an = p.an, k = Math.abs(an.q), acid = acidNames(L, an)[0] || name;
    s.push(steps.html(lang, hasOxygen(an) ? 'chem.step.acid.oxo' : 'chem.step.acid.hydracid',
      { ion: ionH(an), anion: ionEntry(L, an).bare, name: acid }));
    s.push(steps.html(lang, 'chem.step.acid.h', { n: k, f: fH(f) }));
    if (p.pure) s.push(steps.html(lang, 'chem.step.acid.pure', { name: name }));
  } else if (p.kind === 'common') s.push(steps.html(lang, 'chem.step.common', { f: fH(f), name: name }));
  else if (p.net) s.push(steps.html(lang, 'chem.step.binary.net', { f: fH(f), name: name }));
  else if (p.plain) s.push(steps.html(lang, 'chem.step.binary.plain', { f: fH(f), name: name }));
  else {
    s.push(steps.html(lang, p.bond === 'giant' ? 'chem.step.binary.giant' : 'chem.step.binary.pair',
      { a: elName(L, p.a), b: elName(L, p.b) }));
    s.push(steps.html(lang, 'chem.step.binary.counts', { na: p.na, a: elName(L, p.a), nb: p.nb, b: elName(L, p.b), f: fH(f),
      name: name }));
    if (p.mol) s.push(steps.html(lang, 'chem.step.binary.empirical', { f: fH(f), mol: fH(p.mol) }));
  }
  if (alts.length) s.push(steps.html(lang, 'chem.step.also', { names: alts.join(', ') }));
  (p.facts || []).forEach(function (x) {
    s.push(steps.html(lang, x.why ? 'chem.step.fact.no' : 'chem.step.fact.unlisted', { f: fH(x.f) }));
  });
  return s;
}

// The answer in the language for the engine's parts: { f, name, alts, type, steps, alt, alt2, en }.
function answer(lang, L, p, type, en, isName, typed) {
  var ns = names(L, p), name = ns[0], alts = ns.slice(1), s = stepsOf(lang, L, p, name, alts, type);
  // A name that the reader takes for another compound (no other name is left): say so, as English does.
  // Every name the grammar writes for it that the reader takes for another compound, as English says of
  // "phosphorus pentoxide" for PO5.
  written(L, p).forEach(function (n) {
    var other = readName(L, n);
    if (other && other.f !== formulaOf(p)) s.push(steps.html(lang, 'chem.step.other', { name: n, f: fH(other.f) }));
  });
  if (isName && typed) s.unshift(steps.html(lang, 'chem.step.english', { name: typed }));
  // An acid whose pure compound has a name of its own (HCl: hydrogen chloride) gives it, as the engine does.
  var pure = p.kind === 'acid' && !p.pure && ENG.formulaToName(formulaOf(p) + '(g)').parts.pure;
  var alt = pure ? names(L, Object.assign({}, p, { pure: true }))[0] || null : null;
  return { f: formulaOf(p), name: name, alts: alts, type: type, steps: s, alt: alt, alt2: alts.length ? alts.join(', ') : null,
    en: en };
}

// ---- The interface ----

function nameOf(lang, f) {
  var L = chemOf(check(lang)), r = ENG.formulaToName(f);
  if (!r || !r.name) return null;
  if (!L || !r.parts) return { name: r.name, alts: [r.alt, r.alt2].filter(Boolean), type: r.type };
  var ns = names(L, r.parts);
  return ns.length ? { name: ns[0], alts: ns.slice(1), type: r.type } : null;
}

function accepts(lang, f) {
  var r = nameOf(lang, f);
  return r ? [r.name].concat(r.alts) : [];
}

// Whether the English reader's refusal is the one it gives a text it does not read at all, as against its
// advice on an English name it half reads ("iron chloride": the Roman numeral is missing): by the
// refusal's code where the engine gives codes, else by its message.
var UNREAD = null;
function unread(res) {
  if (UNREAD === null) UNREAD = ENG.nameToFormula('qqqq qqqq');
  return UNREAD.code !== undefined ? res.code === UNREAD.code : res.err === UNREAD.err;
}

function convert(lang, text, isName) {
  check(lang);
  var s = String(text == null ? '' : text);
  if (s.trim() === '') return { name: false, res: null };
  var L = chemOf(lang);
  var name = isName(s);
  if (!L) return { name: name, res: name ? ENG.nameToFormula(s) : ENG.formulaToName(s) };
  try {
    return { name: name, res: name ? fromName(lang, L, s) : fromFormula(lang, L, s) };
  } catch (e) {
    return { name: name, res: { err: steps.html(lang, 'chem.unread', {}) } };
  }
}

// A hydrate's formula with the water after one of the marks the language's schools write instead of the
// dot (French CuSO4,5H2O), as the engine reads it (CuSO4·5H2O); any other text unchanged.
function hydrateDot(L, s) {
  var marks = L.grammar.hydrateMarks || [];
  for (var i = 0; i < marks.length; i++) {
    var at = s.lastIndexOf(marks[i]);
    if (at > 0 && /^\s*[0-9½]*\s*H[2₂]O\s*$/.test(s.slice(at + marks[i].length))) {
      return s.slice(0, at).trim() + '·' + s.slice(at + marks[i].length).trim();
    }
  }
  return s;
}

function fromFormula(lang, L, s) {
  var r = ENG.formulaToName(hydrateDot(L, s));
  if (!r) return null;
  if (r.err !== undefined) return { err: refusal(lang, r) };
  if (!r.parts) return r;
  return answer(lang, L, r.parts, r.type, r.name, false, null);
}

function fromName(lang, L, s) {
  var hit = readName(L, s);
  if (hit) {
    var e = englishAnswer(hit.parts, hit.f);
    var p = e.parts && same(e.parts, hit.parts) ? e.parts : hit.parts;
    return answer(lang, L, p, e.type, e.en, true, null);
  }
  var r = ENG.nameToFormula(s);
  if (!r) return null;
  if (r.err !== undefined) {
    // The language's advice first: the English reader may half read a name in the language
    // ("Aluminium(III)-oxid") and advise in English words.
    var n = numeral(L, s);
    if (n) return { err: steps.html(lang, 'chem.numeral', n) };
    var a = advice(lang, L, s);
    if (a) return { err: a };
    if (unread(r) || r.code === 'not-recognised') return { err: steps.html(lang, 'chem.unread', {}) };
    return { err: refusal(lang, inLanguage(lang, r)) };
  }
  if (!r.parts) return r;
  var x = ENG.formulaToName(r.f), en = x && x.name && same(x.parts, r.parts) ? x.name : s.trim();
  return answer(lang, L, r.parts, r.type, en, true, s.trim());
}

// An English refusal whose advice repeats a name ("write \"carbon dioxide\""), with that name in the
// language.
function inLanguage(lang, r) {
  if (!r.args || typeof r.args.text !== 'string') return r;
  var x = ENG.nameToFormula(r.args.text), named = x && x.f ? nameOf(lang, x.f) : null;
  return named ? Object.assign({}, r, { args: Object.assign({}, r.args, { text: named.name }) }) : r;
}

// The language's preferred name of what a folded text reads as, or null.
function readAs(L, t) {
  var hit = readName(L, t);
  return hit ? names(L, hit.parts)[0] : null;
}

// Advice on a name read in neither language, as a refusal in the language, or null: an element's name
// ("hierro", "dioxígeno": the element, not a compound); an ion's name ("ion sulfato": an ion); a metal of
// one charge with a Roman numeral ("nitrato de plata(I)"); mono- on the first element ("monóxido de
// monocarbono"); a charge written in digits or with the letter l ("hierro(3)", "hierro 3", "hierro(lll)").
// Each fix is tried on the name and given only where the fixed name is read.
function advice(lang, L, s) {
  var t = fold(L, s), G = L.grammar, syms = Object.keys(L.names.el), i, j, e, got;
  for (i = 0; i < syms.length; i++) {
    e = L.names.el[syms[i]];
    if (t === fold(L, e)) return refusal(lang, { code: 'element', args: { text: syms[i], el: syms[i] } });
    for (j = 2; j <= 8; j++) {
      if (t === fold(L, G.prefixes[j] + e)) {
        return refusal(lang, { code: 'element-molecule', args: { text: syms[i] + j, el: syms[i], n: j } });
      }
    }
  }
  var row = ionIndex(L).get(t);
  if (row) return refusal(lang, { code: 'ion-alone', args: { f: row.f, ions: [key(row)] } });
  for (i = 0; i < syms.length; i++) {
    var sym = syms[i], el = fold(L, L.names.el[sym]);
    if (!el || t.indexOf(el) < 0) continue;
    // mono- on the first element.
    var mono = fold(L, G.prefixes[1] + L.names.el[sym]);
    if (t.indexOf(mono) >= 0 && (got = readAs(L, t.split(mono).join(el)))) {
      return refusal(lang, { code: 'mono-first', args: { text: got } });
    }
    var charges = ENG.QOK[sym] || ENG.CATS.filter(function (c) { return c.f === sym; }).map(function (c) { return c.q; });
    if (!charges.length) continue;
    // A Roman numeral on a metal of one charge.
    if (charges.length === 1) {
      for (j = 1; j <= 8; j++) {
        var st = fold(L, G.stock(L.names.el[sym], ROMAN[j]));
        if (t.indexOf(st) >= 0 && (got = readAs(L, t.split(st).join(el)))) {
          return refusal(lang, { code: 'roman-not-used', args: { el: sym, text: got } });
        }
      }
    }
    // A charge in digits, or in Roman numerals typed with the letter l.
    var at = t.indexOf(el) + el.length, rest = t.slice(at), m = /^[ -]?\(?([1-8]|[il]+)\)?/.exec(rest);
    if (m && /[0-9l]/.test(m[1])) {
      var q = /[0-9]/.test(m[1]) ? Number(m[1]) : m[1].length;
      var fixed = fold(L, G.stock(L.names.el[sym], ROMAN[q] || 'I'));
      if ((got = readAs(L, t.slice(0, at - el.length) + fixed + rest.slice(m[0].length)))) {
        return steps.html(lang, 'chem.roman', { example: got });
      }
    }
  }
  return null;
}

// A name of a metal that takes more than one charge written without its Roman numeral ("sulfato de
// cobre"): { metal, example } with the first numeral that makes it a name the reader knows, or null.
function numeral(L, text) {
  var t = fold(L, text);
  var metals = Object.keys(ENG.QOK).filter(function (s) { return ENG.QOK[s].length > 1 && L.names.el[s]; });
  for (var i = 0; i < metals.length; i++) {
    var el = L.names.el[metals[i]], e = fold(L, el);
    for (var at = t.indexOf(e); e && at >= 0; at = t.indexOf(e, at + 1)) {
      if (t.charAt(at + e.length) === '(') continue;
      for (var j = 0; j < ENG.QOK[metals[i]].length; j++) {
        var stock = L.grammar.stock(el, ROMAN[ENG.QOK[metals[i]][j]]);
        var hit = readName(L, t.slice(0, at) + fold(L, stock) + t.slice(at + e.length));
        if (hit) return { metal: el, example: stock };
      }
    }
  }
  return null;
}

// The ion rows by folded name, per language: the ion table's (the hydrogen and hydronium ions among them),
// then the anions only the converters know.
var IONS_BY = new Map();
function ionIndex(L) {
  if (IONS_BY.has(L.id)) return IONS_BY.get(L.id);
  var m = new Map();
  IONS.concat(ENG.ANS.filter(function (a) { return IONS.indexOf(a) < 0; })).forEach(function (row) {
    var e = ionEntry(L, row), ns = [e.bare, e.name || L.grammar.ion(e.bare, row)].concat(list(e.others), list(e.adj));
    ns.forEach(function (n) {
      var k = fold(L, n);
      if (k && !m.has(k)) m.set(k, row);
      var h = k && fold(L, L.grammar.ion(n, row));
      if (h && !m.has(h)) m.set(h, row);
    });
  });
  // A metal's ion by the element's name with its charge ("hierro 3+", "fer 3+"), or with a Roman numeral
  // where the metal takes one charge and its name none ("plata(I)", "argent(I)").
  IONS.concat(ENG.CATS).forEach(function (row) {
    var el = L.names.el[row.f];
    if (!el || !(row.q > 0)) return;
    var forms = [el + ' ' + row.q + '+', el + row.q + '+'];
    if (ionEntry(L, row).bare === el && ROMAN[row.q]) forms.push(L.grammar.stock(el, ROMAN[row.q]));
    forms.forEach(function (n) { var k = fold(L, n); if (k && !m.has(k)) m.set(k, row); });
  });
  IONS_BY.set(L.id, m);
  return m;
}

function readIonName(lang, text) {
  var L = chemOf(check(lang));
  if (L) {
    var hit = ionIndex(L).get(fold(L, text == null ? '' : text));
    if (hit) return hit;
  }
  var t = String(text == null ? '' : text).trim().toLowerCase().replace(/ ion$/, '');
  for (var i = 0; i < ENG.CATS.length + ENG.ANS.length; i++) {
    var ion = i < ENG.CATS.length ? ENG.CATS[i] : ENG.ANS[i - ENG.CATS.length];
    if (ENG.bare(ion.n) === t) return ion;
  }
  return null;
}

// Every name the language's writer gives the compound of these parts (for the tests and the cards):
// the preferred first. Reads a name in the language to its formula and parts, or null.
function namesOfParts(lang, parts) { var L = chemOf(check(lang)); return L ? names(L, parts) : []; }
function read(lang, text) { var L = chemOf(check(lang)); return L ? readName(L, text) : null; }
// The folded names both parts of the index hold, each with the formula it reads as in the first part and
// in the second (for the tests).
function shared(lang) {
  var L = chemOf(check(lang)), out = [];
  if (!L) return out;
  var both = pieces(L);
  both.mol.forEach(function (v, k) { if (both.m.has(k)) out.push([k, choose(both.m.get(k)).f, choose(v).f]); });
  return out;
}
// Every folded name the language's reader knows, with the formula it reads as: from the whole index, as
// one built at once would hold it (the tests read each back through the pieces).
function readable(lang) {
  var L = chemOf(check(lang)), out = [];
  if (!L) return out;
  var both = pieces(L);
  both.m.forEach(function (v, k) { out.push([k, choose(v).f]); });
  both.mol.forEach(function (v, k) { if (!both.m.has(k)) out.push([k, choose(v).f]); });
  return out;
}
// The whole index as two maps, folded name → compounds { f, parts } in order: m, all but the molecular
// compounds of two nonmetals; mol, those.
function pieces(L) {
  var idx = whole(L), raw = { m: new Map(), mol: new Map() };
  function into(to, from) { from.forEach(function (v, k) { to.set(k, (to.get(k) || []).concat(v)); }); }
  into(raw.m, idx.m);
  idx.salts.forEach(function (s) { into(raw.m, s.m); });
  idx.pairs.forEach(function (x) { into(raw.mol, x.m); });
  var out = { m: new Map(), mol: new Map() };
  ['m', 'mol'].forEach(function (w) {
    raw[w].forEach(function (v, k) {
      var got = [];
      v.slice().sort(function (a, b) { return a.o - b.o; }).forEach(function (e) {
        if (got.some(function (x) { return x.f === e.f; })) return;
        var p = e.get();
        if (p) got.push({ f: e.f, parts: p });
      });
      if (got.length) out[w].set(k, got);
    });
  });
  return out;
}

// A refusal ({ err, code, args }) as HTML in the language, its names this chemistry's.
var NAMING = { nameOf: nameOf, elementName: elementName, ionName: ionName };
function refusal(lang, res) { return refusals.refusal(lang, res, NAMING); }

export { refusal, elementName, ionName, acidName, ionNote, nameOf, accepts, convert, readIonName, namesOfParts, read, readable, shared,
  formulaOf };
