// ---- Formula to name ----
// Reads a formula as a learner types it and answers with the compound's name, its kind and the steps
// that explain it, or with one message that says what is wrong. Steps and messages are both HTML
// fragments: ions and formulas stand in sub- and superscript markup, and typed text is escaped.
// Whether a compound exists is said only as the compounds table says it (compose.verdict): a combination
// the table does not vouch for is named as a naming exercise.

import * as notation from '../notation.js';
import * as compose from './compose.js';
import * as reader from '../reader.js';
import * as hints from '../hints.js';
import { IONS } from '../ions.js';
import { COMPOUNDS } from '../compounds.js';

var fHTML = notation.fHTML, ionHTML = notation.ionHTML, norm = notation.norm, escHTML = notation.esc;
var uSub = notation.uSub, uChg = notation.uChg;
var EL = compose.EL, PRE = compose.PRE, IDE = compose.IDE, NONMET = compose.NONMET, NETW = compose.NETW,
  COMMON = compose.COMMON, ACIDALT = compose.ACIDALT, MIXED = compose.MIXED, HYD = compose.HYD,
  CATS = compose.CATS, ANS = compose.ANS, ROM = compose.ROM, FIXED = compose.FIXED, POLYF = compose.POLYF,
  ACID_BY_F = compose.ACID_BY_F, ionicFormula = compose.ionicFormula, bare = compose.bare, genCat = compose.genCat,
  ORGANIC = compose.ORGANIC, counts = notation.counts, H_ACIDIC = compose.H_ACIDIC, WHOLE_AT = compose.WHOLE_AT,
  verdict = compose.verdict, bond = compose.bond, EMPIRICAL = compose.EMPIRICAL, MIXED_NOTE = compose.MIXED_NOTE,
  H_AFTER = compose.H_AFTER, ONE = compose.ONE;

var NOT_RECOGNISED = 'Not recognised. Check capital letters (Co = cobalt, CO = carbon monoxide) and subscripts.';
var ZERO_ERR = 'A subscript of 0 would mean none of that atom or ion: leave it out, or write the right count.';
var HYDRATE_ERR = 'This tool names hydrates of salts (ionic compounds) only.';
var NH4_ION = CATS.filter(function (c) { return c.f === 'NH4'; })[0];
// The anions of ANS by formula, each list in ANS order (O2: peroxide, then superoxide).
var ANS_BY_F = (function () {
  var m = new Map();
  ANS.forEach(function (a) { if (m.has(a.f)) m.get(a.f).push(a); else m.set(a.f, [a]); });
  return m;
})();

// Polyatomic ions by formula, in table order. A formula that is exactly one of them, typed without its
// charge, is answered as that ion; except where the same formula is also a real molecule of the compounds
// table (NO2, nitrogen dioxide), which is named as that.
var MOLECULES = new Set(COMPOUNDS.filter(function (r) { return r.kind === 'cov' && r.exists !== false; })
  .map(function (r) { return r.f; }));
var POLY_BY_F = new Map();
IONS.forEach(function (i) {
  if (i.k !== 'poly' || MOLECULES.has(i.f)) return;
  if (POLY_BY_F.has(i.f)) POLY_BY_F.get(i.f).push(i); else POLY_BY_F.set(i.f, [i]);
});
var NA_ION = CATS.filter(function (c) { return c.f === 'Na'; })[0];
var CL_ION = ANS.filter(function (a) { return a.f === 'Cl'; })[0];

// The acids of the anions that the ion table gives none (HSCN), by formula: { anion, acid } as ACID_BY_F.
var ACID_MORE_BY_F = new Map();
Object.keys(compose.ACIDS_MORE).forEach(function (f) {
  ANS.forEach(function (a) {
    var k = Math.abs(a.q);
    if (!ACID_MORE_BY_F.has(f) && 'H' + (k > 1 ? k : '') + a.f === f) {
      ACID_MORE_BY_F.set(f, { anion: a, acid: { f: f, name: compose.ACIDS_MORE[f] } });
    }
  });
});

// A written count: 1 when none is written. A count too long to hold exactly reads as NaN, so that no
// comparison holds and such a formula is never matched by a rounded value.
function countOf(d) {
  if (d === '') return 1;
  var t = d.replace(/^0+(?=[0-9])/, '');
  return t.length > 15 ? NaN : Number(t);
}

function cap(s) { return s.charAt(0).toUpperCase() + s.slice(1); }

// The step that says what the compounds table says of a compound: nothing when the table vouches for it
// (or the reading is no compound the table could list), the table's reason when it does not exist as
// written, and the naming exercise when the table does not say.
function factStep(f, v) {
  if (v === undefined || (v && v.known)) return '';
  if (v && v.why) return 'Naming exercise: ' + fHTML(f) + ' does not exist as written. ' + v.why;
  return 'Naming exercise: ' + fHTML(f) + ' is not in this tool\'s compounds table, so whether it exists is not said here.';
}
function addFact(steps, f, v) {
  var t = factStep(f, v);
  if (t) steps.push(t);
  return steps;
}
// The same as data, for a result's parts: [{ f, why }] when factStep has something to say (why null
// when the table does not say), else [].
function factList(f, v) {
  if (v === undefined || (v && v.known)) return [];
  return [{ f: f, why: v && v.why ? v.why : null }];
}

// The step for a formula that gives only the simplest ratio of a molecule (P2O5: the molecule is P4O10).
function empiricalStep(f) {
  var mol = EMPIRICAL[f];
  if (!mol) return '';
  var r = reading(mol).r;
  return fHTML(f) + ' gives only the simplest ratio of the atoms: the molecule is ' + fHTML(mol) +
    (r.name ? ' (' + r.name + ')' : '') + '.';
}

function formulaToName(raw) {
  if (typeof raw !== 'string') return null;
  var t = raw.trim();
  // A charge as the reader reads one (SO4 2-, SO4(2-), SO4-2), or any charge sign or caret at all.
  if (/[⁺⁻+−^]/.test(t) || reader.splitCharge(t).sign !== undefined) {
    return { err: 'This looks like an ion (it has a charge). Enter a neutral compound, or see the Ionarium table for ion names.' };
  }
  var s = norm(raw);
  if (s === '') return null;
  var st = reader.stateOf(s), h = reader.readHydrate(st.f);
  if (h && h.err === 'dots') return { err: 'Use only one dot (for a hydrate).' };
  if (h && h.err) return { err: 'Hydrate part must look like 5H2O.' };
  var x = reading(h ? h.salt : st.f), r = x.r;
  if (r.err !== undefined) return r;
  if (h && h.water !== '0') {
    if (r.type !== 'ionic') return { err: HYDRATE_ERR };
    // A salt typed as several formula units (Cu2O2·H2O): the water of one unit.
    var per = x.per || 1, w = h.water, n = w === '½' ? NaN : Number(w);
    if (per > 1) {
      if (n % per === 0) w = String(n / per);
      else if (2 * n === per) w = '½';
      else return { err: 'Hydrate part must look like 5H2O.' };
    }
    hydrate(r, x, { water: w, per: h.per * per });
  }
  if (st.state) stated(r, st.state);
  return withParts(r);
}

// A result's parts (the ions, counts or words its name is made of, and what the compounds table says:
// the shape the names in other languages are written from), kept out of the result's own fields: a
// property that copies, comparisons and JSON leave out.
function withParts(r) {
  if (!r || r.parts === undefined) return r;
  var p = r.parts;
  delete r.parts;
  Object.defineProperty(r, 'parts', { value: p, writable: true, configurable: true, enumerable: false });
  return r;
}

// Adds the hydrate's water to the salt's ionic result r (x its reading): h.water the count for one
// formula unit as the tables write it, h.per the formula units the typed water was written for.
function hydrate(r, x, h) {
  var w = h.water, n = w === '½' ? 0 : Number(w), f = x.u + '·' + (w === '1' ? '' : w) + 'H2O';
  var prefix = w === '½' ? compose.HALF : n < HYD.length ? HYD[n] : w + '-';
  r.name += ' ' + prefix + 'hydrate';
  if (w === '½') {
    r.steps.push('·½H₂O → "hemihydrate" (hemi- = one half: one water molecule for every two formula units).');
  } else if (n < HYD.length) {
    r.steps.push('·' + (n === 1 ? '' : w) + 'H₂O → "' + prefix + 'hydrate" (Greek prefix for ' + w + ' water molecule' +
      (n === 1 ? '' : 's') + ').');
  } else {
    r.steps.push('·' + w + 'H₂O → "' + prefix + 'hydrate" (above twelve the number itself stands in place of a Greek prefix).');
  }
  if (h.per > 1) r.steps.push('Note: the formula is written ' + fHTML(f) + ', the water for one formula unit.');
  // What the table says of the hydrate itself; when it says nothing, the salt's own step has spoken,
  // unless the salt is known and only the hydrate is not.
  var hv = verdict(f, null, null);
  if (hv) addFact(r.steps, f, hv);
  else if (x.v && x.v.known) addFact(r.steps, f, null);
  r.type = 'hydrate';
  r.parts.hyd = w === '½' ? 0.5 : n;
  r.parts.facts = r.parts.facts.concat(factList(f, hv || (x.v && x.v.known ? null : undefined)));
}

// A state symbol after the formula: a step that says so; an acid typed as a pure substance, (g) or (l),
// takes its name as the pure compound (HCl(g) is hydrogen chloride).
function stated(r, state) {
  r.steps.unshift(escHTML(state.typed) + ' is a state symbol (' + state.said + '); the name leaves it out.');
  if (r.type === 'acid' && r.alt && !state.water) {
    r.name = r.alt;
    r.type = 'covalent';
    delete r.alt;
    r.alt2 = null;
    r.parts.pure = true;
  }
}

// What the compounds table says of a plain formula (a hydrate with "·"), as the formula side says it:
// the verdict of its reading, and for a hydrate its own row, else nothing new when the salt is known but
// the hydrate is not listed (null).
function verdictOf(f) {
  var dot = f.indexOf('·');
  if (dot < 0) return reading(f).v;
  var hv = verdict(f, null, null), sv = reading(f.slice(0, dot)).v;
  return hv || (sv && sv.known ? null : sv);
}

// Names a normalised formula without its hydrate part; the first test that answers decides.
function nameCore(s) { return reading(s).r; }

// The reading of a normalised formula without its hydrate part: { r, u, v }: r the result or message; u
// the formula as usually written; v what the compounds table says of it (see compose.verdict), undefined
// where nothing is to be said.
function reading(s) {
  // A written 0 after a symbol or a bracket would name a compound without that part: refuse it.
  if (/[A-Za-z)\]]0+(?![0-9])/.test(s)) return { r: { err: ZERO_ERR } };
  var v = NETW[s], m;
  if (v !== undefined) {
    var net = /^([A-Z][a-z]?)([A-Z][a-z]?)$/.exec(s);
    return { u: s, r: { name: v, type: 'covalent',
      steps: [fHTML(s) + ' is a 1 : 1 network solid; the prefix mono- is normally left out: ' + v + '.'],
      parts: { kind: 'binary', a: net[1], na: 1, b: net[2], nb: 1, net: true, facts: [] } } };
  }
  // Other ways of writing an acid, then of writing an ion inside a formula (NaOCl, NaC2H3O2, CH3COONa).
  s = ACIDALT[s] !== undefined ? ACIDALT[s] : reader.rewriteIons(s);
  v = MIXED[s];
  if (v !== undefined) {
    return { u: s, v: { known: true }, r: { name: v, type: 'ionic', steps: [fHTML(s) + ' is a mixed oxide: it contains the metal in two' +
      ' charge states. ' + (MIXED_NOTE[s] || '') + ' Both charges are shown: ' + v + '.'], parts: mixedParts(s, v) } };
  }
  m = /^([A-Z][a-z]?)([0-9]+)$/.exec(s);
  if (m && EL[m[1]]) {
    return { r: { err: escHTML(s) + ' is the element ' + EL[m[1]].n.toLowerCase() + ' (molecules of ' + m[2] +
      ' atoms' + (COMMON[s] ? ', called ' + COMMON[s] : '') + '), not a compound.' } };
  }
  if (/^[A-Z][a-z]?$/.test(s) && EL[s]) {
    var e = escHTML(s) + ' is the element ' + EL[s].n.toLowerCase() + ', not a compound.';
    var two = s.length === 2 ? s.charAt(0) + s.charAt(1).toUpperCase() : '';
    if (two && EL[two.charAt(0)] && EL[two.charAt(1)]) {
      e += ' For a compound of two elements, use two capital letters (e.g. ' + two + ').';
    }
    return { r: { err: e } };
  }
  v = COMMON[s];
  if (v !== undefined) {
    return { u: s, r: { name: v, type: 'common', steps: [fHTML(s) + ' is always called by its common name, "' + v + '".'],
      parts: { kind: 'common', f: s, facts: [] } } };
  }
  if (/^H(?![gefos])/.test(s) || /COOH$/.test(s)) {
    var hit = ACID_BY_F.get(s) || ACID_MORE_BY_F.get(s);
    if (hit) return acidName(hit.anion, hit.acid);
  }
  // A polyatomic ion alone, also in one pair of brackets: [Fe(CN)6].
  var alone = reader.ionFormula(s);
  if (POLY_BY_F.has(alone)) return { r: ionNote(alone, POLY_BY_F.get(alone)) };
  var R = readIonic(s);
  if (R && R.odd) return { r: { err: wholeErr(R.odd) } };
  if (R) return ionicName(s, R);
  var unbracketed = bracketsMissing(s);
  if (unbracketed) return { r: unbracketed };
  var cs = counts(s), two = /^([A-Z][a-z]?)([0-9]*)([A-Z][a-z]?)([0-9]*)$/.exec(s);
  // Hydrogen typed before carbon (H4C) is a slip of order, not an organic compound.
  if (two && two[1] === 'H' && H_AFTER.has(two[3])) return covalentName(s, two[1], two[2], two[3], two[4]);
  // Carbon and hydrogen with nonmetals only, in a formula of symbols: an organic compound.
  if (cs.C !== undefined && cs.H !== undefined && symbolsOnly(s) &&
      Object.keys(cs).every(function (k) { return EL[k] && EL[k].m !== 'Metal'; })) {
    return { r: { err: fHTML(s) + ' is an organic compound' + (ORGANIC[s] ? ' (' + ORGANIC[s] + ')' : '') +
      '; this converter names inorganic compounds.' } };
  }
  if (two && NONMET.has(two[1]) && NONMET.has(two[3]) && two[1] !== two[3]) {
    return covalentName(s, two[1], two[2], two[3], two[4]);
  }
  return { r: unsplit(s) };
}

// The parts of a mixed oxide's name (Fe3O4, "iron(II,III) oxide"): the metal, the numerals as the name
// writes them, the oxide ion and the counts of the formula.
function mixedParts(f, name) {
  var m = /^([A-Z][a-z]?)([0-9]*)O([0-9]*)$/.exec(f), o = ANS.filter(function (a) { return a.f === 'O' && a.q === -2; })[0];
  return { kind: 'mixed', f: f, el: m[1], roman: /\(([IVX,]+)\)/.exec(name)[1], an: o, nc: countOf(m[2]), na: countOf(m[3]),
    facts: [] };
}

// Whether a formula is written with element symbols, digits and brackets only.
function symbolsOnly(s) {
  var re = /[A-Z][a-z]?|[0-9]+|[()[\]]/g, at = 0, m;
  while ((m = re.exec(s)) !== null) {
    if (m.index !== at || (/^[A-Z]/.test(m[0]) && !EL[m[0]])) return false;
    at = re.lastIndex;
  }
  return at === s.length;
}

// Whether the brackets of a formula pair up.
function balanced(s) {
  var depth = 0;
  for (var i = 0; i < s.length; i++) {
    var c = s.charAt(i);
    if (c === '(' || c === '[') depth++;
    else if ((c === ')' || c === ']') && --depth < 0) return false;
  }
  return depth === 0;
}

// A formula that starts with a metal or ammonium and is read no other way: the charges do not balance
// with the anion it holds, or it holds an ion (or more ions) than one cation and one anion of the tool.
function unsplit(s) {
  var m = /^(?:NH4|\(NH4\)[0-9]+|([A-Z][a-z]?)[0-9]*)/.exec(s), sym = m && m[1];
  // Water joined to the salt without its dot (CuSO45H2O, typed with a space) is no formula to split.
  if (!m || (sym && !(EL[sym] && EL[sym].m === 'Metal')) || !symbolsOnly(s) || /[0-9]H2O$/.test(s)) {
    return { err: NOT_RECOGNISED };
  }
  var rest = s.slice(m[0].length), fits = anionCandidates(rest).length > 0 || !balanced(s);
  if (sym && FIXED.has(sym) && fits) {
    var only = CATS.filter(function (c) { return c.f === sym; })[0];
    return { err: 'The charges do not balance with the common ions in this tool. ' + EL[sym].n +
      ' forms only ' + ionHTML(only) + ' in its common compounds; check the subscripts (e.g. NaCl, not NaCl₂).' };
  }
  if (fits || rest === '') return { err: NOT_RECOGNISED };
  return { err: fHTML(s) + ' does not split into one cation and one anion that this tool knows. It may hold an ion' +
    ' that is not in the tool, or more than one kind of cation or anion (as double and basic salts do).' };
}

// A polyatomic ion typed without its charge: which ion it is, and a compound it forms: with chloride (a
// cation) or sodium (an anion) first, else the first ion of the other kind, as long as the compounds table
// vouches for the compound. The hydronium ion forms no salt that this converter names, and an ion whose
// compounds the table does not list gets no example.
function ionNote(s, ions) {
  var first = ions[0], cation = first.t === 'cation', pair = '';
  var what = ions.map(function (i) { return 'the ' + bare(i.n) + ' ion ' + ionHTML(i); }).join(' or ');
  var others = cation ? (CATS.indexOf(first) >= 0 ? [CL_ION].concat(ANS) : []) : [NA_ION].concat(CATS);
  for (var i = 0; i < others.length && !pair; i++) {
    var c = cation ? first : others[i], a = cation ? others[i] : first, f = ionicFormula(c, a).f, v = verdict(f, c, a);
    if (v && v.known) pair = f;
  }
  return { err: fHTML(s) + ' is ' + what + ': an ion, not a compound.' + (pair ? ' Pair it with ' +
    (cation ? 'an anion' : 'a cation') + ', for example ' + fHTML(pair) + '.' : '') };
}

// A metal or ammonium, then a polyatomic anion taken more than once but written without its brackets
// (CaOH2, Al2SO43): the message names the bracketed formula. The count is its last one or two digits.
function bracketsMissing(s) {
  var m = /^(NH4|[A-Z][a-z]?)([0-9]*)/.exec(s);
  if (!m || (m[1] !== 'NH4' && !(EL[m[1]] && EL[m[1]].m === 'Metal'))) return null;
  var rest = s.slice(m[0].length), j = rest.length;
  while (j > 0 && rest.charCodeAt(j - 1) >= 48 && rest.charCodeAt(j - 1) <= 57) j--;
  for (var k = 1; k <= Math.min(2, rest.length - j); k++) {
    var inner = rest.slice(0, rest.length - k), n = rest.slice(rest.length - k);
    var list = ANS_BY_F.get(inner);
    if (!list || list[0].k !== 'poly' || n.charAt(0) === '0' || n === '1') continue;
    var f = (m[1] === 'NH4' && m[2] ? '(NH4)' : m[1]) + m[2] + '(' + inner + ')' + n;
    var R = readIonic(f);
    if (R && !R.odd && R.u === f) {
      return { err: 'The symbols and numbers fit ' + fHTML(f) + ', ' + ionicName(f, R).r.name +
        ', but the brackets are missing: ' + hints.BRACKETS };
    }
  }
  return null;
}

function acidName(a, acid) {
  var b = bare(a.n);
  var alt = /ide$/.test(b) ? 'hydrogen ' + b : null;
  var steps = ['Formula starts with H and the rest is the ' + b + ' ion (' + ionHTML(a) +
    ') → an acid (when dissolved in water).'];
  // An -ide anion whose acid is not named hydro-…-ic (azide: hydrazoic acid) has a special name.
  if (/ide$/.test(b) && !/^hydro.*ic acid$/.test(acid.name)) {
    steps.push('Special name: the acid of the ' + b + ' ion is ' + acid.name + '.');
  } else if (/ide$/.test(b)) steps.push('Anion ends in -ide → "hydro-…-ic acid": ' + acid.name + '.');
  else if (/ate$/.test(b)) steps.push('Anion ends in -ate → "-ic acid": ' + acid.name + '.');
  else steps.push('Anion ends in -ite → "-ous acid": ' + acid.name + '.');
  if (alt !== null) steps.push('As the pure compound (not in water) it is named "' + alt + '".');
  // The table speaks of an acid only to say that it does not exist as written (HIO2).
  var v = verdict(acid.f, null, null);
  if (v && v.why) addFact(steps, acid.f, v);
  return { u: acid.f, v: v && v.why ? v : undefined, r: { name: acid.name, type: 'acid', steps: steps, alt: alt,
    parts: { kind: 'acid', an: a, facts: v && v.why ? factList(acid.f, v) : [] } } };
}

// Anions that the rest of an ionic formula may stand for, as [anion, count], in the order they are tried:
// a monatomic anion with its count, a bracketed anion with its count, then the whole rest once.
function anionCandidates(rest) {
  var out = [], none = [], m = /^([A-Z][a-z]?)([0-9]*)$/.exec(rest);
  var add = function (list, n, monoOnly) {
    for (var i = 0; i < list.length; i++) if (!monoOnly || list[i].k === 'mono') out.push([list[i], n]);
  };
  if (m) add(ANS_BY_F.get(m[1]) || none, countOf(m[2]), true);
  // A bracket of either kind, the inner text up to the last closing bracket, then only digits.
  var j = rest.length;
  while (j > 0 && rest.charCodeAt(j - 1) >= 48 && rest.charCodeAt(j - 1) <= 57) j--;
  if (j >= 2 && /[([]/.test(rest.charAt(0)) && /[)\]]/.test(rest.charAt(j - 1))) {
    add(ANS_BY_F.get(rest.slice(1, j - 1)) || none, countOf(rest.slice(j)), false);
  }
  add(ANS_BY_F.get(rest) || none, 1, false);
  return out;
}

// Reads s as cation then anion: the reading, { kind, sym, cnt, cat, a, na, t, w, u, v }; { odd } with the
// whole unit (mercury(I)) that an odd count of its atoms would need; or null when s is not read as an
// ionic compound. Where the formula reads more than one way, the best reading by readingRank wins: Cu2O2
// is copper(II) oxide written twice, not copper(I) peroxide, which does not exist.
function readIonic(s) {
  var kind, sym = '', cnt, rest, m, w0 = null;
  if ((m = /^\(NH4\)([0-9]+)/.exec(s))) { kind = 'nh4'; cnt = countOf(m[1]); rest = s.slice(m[0].length); }
  else if (s.slice(0, 3) === 'NH4') { kind = 'nh4'; cnt = 1; rest = s.slice(3); }
  else if ((m = /^\(([A-Z][a-z]?[0-9]+)\)([0-9]+)/.exec(s)) && (w0 = wholeUnit(m[1]))) {
    kind = 'whole'; cnt = countOf(m[2]); rest = s.slice(m[0].length);
  } else if ((m = /^([A-Z][a-z]?)([0-9]*)/.exec(s)) && EL[m[1]] && EL[m[1]].m === 'Metal') {
    kind = 'metal'; sym = m[1]; cnt = countOf(m[2]); rest = s.slice(m[0].length);
  } else return null;
  if (rest === '') return null;
  var cands = anionCandidates(rest), odd = null, best = null, bestRank = 9;
  for (var i = 0; i < cands.length; i++) {
    var a = cands[i][0], na = cands[i][1], t = Math.abs(a.q) * na, cat = null, w = w0, u;
    if (kind === 'nh4') {
      if (t === cnt) cat = NH4_ION;
    } else if (kind === 'whole') {
      if (t === w.ion.q * cnt) cat = w.ion;
    } else if (t % cnt === 0) {
      var q = t / cnt;
      for (var c = 0; c < CATS.length && !cat; c++) if (CATS[c].f === sym && CATS[c].q === q) cat = CATS[c];
      // The metal at a charge it takes only as a unit kept whole (Hg at +1 as Hg2 2+): whole units only.
      if (!cat && (u = WHOLE_AT.get(sym + ' ' + q))) {
        if (cnt % u.per === 0) { cat = u.ion; w = u; }
        else { odd = u; continue; }
      }
      // An anion kept whole (peroxide, superoxide) pairs only with the ion table's cations.
      if (!cat && !a.whole) cat = genCat(sym, q);
    }
    if (!cat) continue;
    var f = ionicFormula(cat, a).f, exact = f === s, v = verdict(f, cat, a);
    var rank = readingRank(exact, v, a.whole, cat.gen !== undefined);
    if (rank < bestRank) {
      bestRank = rank;
      best = { kind: kind, sym: sym, cnt: cnt, cat: cat, a: a, na: na, t: t, w: cat.whole ? w : null, u: f, v: v };
    }
  }
  if (best) return best;
  return odd ? { odd: odd } : null;
}

// The rank of a reading, 1 the best: exact, the formula as typed is the reading's usual formula; v what
// the table says; whole, an anion kept whole (peroxide); gen, a generated cation. A reading the table
// vouches for comes first; then a plain pair the table checked and rejects (with its reason), before a
// pair it does not know, of the ion table's ions, then of a generated charge (CuMnO4 is copper(I)
// permanganate, not copper(II) manganate; Cr(MnO4)3 chromium(III) permanganate, not chromium(VI)
// manganate); all of these before an unreduced reading of a known compound (Cu2O2: CuO twice) and an anion
// kept whole that the table does not vouch for.
function readingRank(exact, v, whole, gen) {
  var yes = !!(v && v.known), no = !!(v && v.why);
  if (!exact) return yes ? 5 : 8;
  if (yes) return 1;
  if (whole) return no ? 6 : 7;
  return no ? 2 : gen ? 4 : 3;
}

// The whole cation unit of this formula (Hg2), as WHOLE_AT holds it, or null.
function wholeUnit(f) {
  var found = null;
  WHOLE_AT.forEach(function (u) { if (u.ion.f === f) found = u; });
  return found;
}

// A formula that holds the metal of a whole unit as single atoms: "Mercury(I) exists only as the pair
// Hg₂²⁺, so its formulas contain Hg₂ — e.g. Hg₂Cl₂, not HgCl."
function wholeErr(u) {
  var c = u.ion, one = { f: u.s, q: c.q / u.per, k: 'tm' };
  return cap(bare(c.n)) + ' exists only as the pair ' + uSub(c.f) + uChg(c.q) + ', so its formulas contain ' +
    uSub(c.f) + ' — e.g. ' + uSub(ionicFormula(c, CL_ION).f) + ', not ' + uSub(ionicFormula(one, CL_ION).f) + '.';
}

// The name of an anion as the name of a compound with this cation gives it: its own name, or where another
// anion shares that name and the name would read as the other (calcium carbide is CaC2), another name of
// its own that reads back to it (Ca2C: calcium methanide).
function anionName(cat, a) {
  var b = bare(a.n), key = b.toLowerCase();
  if (compose.anionsNamed(key).length < 2 || compose.anionFor(cat, key) === a) return b;
  var names = reader.ionNames(a);
  for (var i = 1; i < names.length; i++) if (compose.anionFor(cat, names[i]) === a) return names[i];
  return b;
}

// How many formula units as usually written the typed formula holds (Ca2O2: 2 of CaO).
function perUnit(R) {
  var typed = R.w ? (R.kind === 'whole' ? R.cnt : R.cnt / R.w.per) : R.cnt, usual = ionicFormula(R.cat, R.a);
  return typed % usual.nc === 0 && typed / usual.nc === R.na / usual.na ? typed / usual.nc : 1;
}

// The note for a formula typed otherwise than it is usually written: counts that are not the lowest
// ratio of the ions, or only other brackets.
function noteStep(s, R) {
  if (R.u === s) return '';
  var typed = R.w ? (R.kind === 'whole' ? R.cnt : R.cnt / R.w.per) : R.cnt, usual = ionicFormula(R.cat, R.a);
  if (typed !== usual.nc || R.na !== usual.na) {
    return 'Note: the formula is written ' + fHTML(R.u) + ': an ionic formula gives the lowest whole-number ratio of the ions.';
  }
  return 'Note: the formula is usually written ' + fHTML(R.u) + '.';
}

// The name of an ionic reading R of s (from readIonic), as { r, u, v }.
function ionicName(s, R) {
  var cat = R.cat, a = R.a, b = anionName(cat, a), whole = !!cat.whole, steps = [];
  var metal = R.kind === 'nh4' ? null : EL[whole ? R.w.s : R.sym];
  if (!whole && compose.noSimpleIon(cat, R.u)) return oxidationName(s, R, metal, b);
  // A generated cation of a metal with one charge only is named like a fixed-charge metal, without a numeral.
  var one = cat.gen !== undefined && ONE[metal.n.toLowerCase()] === metal.s;
  var cname = one ? metal.n.toLowerCase() : bare(cat.n);
  // That the compound is ionic is said only of one the table vouches for; any other is named as one.
  var is = R.v && R.v.known ? 'it is an ionic compound' : 'it is named as an ionic compound';
  steps.push(R.kind === 'nh4'
    ? 'It starts with the ammonium ion (NH₄⁺), so ' + is + ': name the cation, then the anion.'
    : 'It starts with a metal, ' + metal.n.toLowerCase() + ', so ' + is + ': name the cation, then the anion.');
  steps.push(R.na === 1 ? 'Anion: ' + ionHTML(a) + ' = ' + b + '.'
    : 'Anion: ' + ionHTML(a) + ' = ' + b + ' (' + R.na + ' of them, total charge −' + R.t + ').');
  if (whole) {
    var units = R.kind === 'whole' ? R.cnt : R.cnt / R.w.per;
    steps.push('Cation charge must balance: ' + R.t + ' ÷ ' + units + ' ' + uSub(cat.f) + ' unit' + (units === 1 ? '' : 's') +
      ' → ' + ionHTML(cat) + '; ' + bare(cat.n) + ': ' + bare(cat.n) + '.');
  } else if (cat.k === 'tm' && !one) {
    steps.push('Cation charge must balance: ' + R.t + ' ÷ ' + R.cnt + ' → ' + ionHTML(cat) +
      '; the metal has more than one possible charge, so add a Roman numeral: ' + cname + '.');
  } else {
    steps.push('Cation: ' + ionHTML(cat) + ' = ' + cname + ' (only one common charge, so no Roman numeral).');
  }
  if (cat.gen) steps.push(metal.n + '(' + ROM[cat.q] + ') is a less usual charge for ' + metal.n.toLowerCase() + '.');
  var note = noteStep(s, R);
  if (note) steps.push(note);
  addFact(steps, R.u, R.v);
  return { u: R.u, v: R.v, per: perUnit(R), r: { name: cname + ' ' + b, type: 'ionic', steps: steps,
    parts: saltParts(R, one) } };
}

// The parts of an ionic reading's name: the ions, their counts in the formula as usually written, no
// water; one, a generated cation of a metal with one charge only, named without a numeral.
function saltParts(R, one) {
  var u = ionicFormula(R.cat, R.a), p = { kind: 'salt', cat: R.cat, an: R.a, nc: u.nc, na: u.na, hyd: 0,
    facts: factList(R.u, R.v) };
  if (one) p.one = true;
  return p;
}

// A compound of a metal that holds no simple cation (compose.noSimpleIon): the Stock name, read as the
// oxidation state of the metal.
function oxidationName(s, R, metal, b) {
  var cat = R.cat, a = R.a, el = metal.n.toLowerCase(), name = bare(cat.n) + ' ' + b, kind = bond(R.u);
  var steps = [kind === 'molecules'
    ? 'It starts with a metal, ' + el + ', but at +' + cat.q + ' ' + el + ' forms a molecular ' + b + ', not one made of ions.'
    : kind === 'giant'
      ? 'It starts with a metal, ' + el + ', but ' + fHTML(R.u) + ' is a giant covalent structure (a network, layers or' +
        ' chains), not made of ions.'
      : 'It starts with a metal, ' + el + ', but at +' + cat.q + ' ' + el + ' forms no simple ion, so the name gives' +
        ' its oxidation state.'];
  var each = a.k === 'mono' ? cap(EL[a.f].n.toLowerCase()) : 'Each ' + b, k = Math.abs(a.q);
  steps.push(each + ' counts −' + k + ': ' + R.na + ' × (−' + k + ') = −' + R.t + ', so ' + R.t + ' ÷ ' + R.cnt +
    ' → +' + cat.q + ' for each ' + el + ' atom. This is an oxidation state, not the charge of an ion.');
  if (cat.gen) steps.push(metal.n + '(' + ROM[cat.q] + ') is a less usual oxidation state of ' + el + '.');
  steps.push(cat.k === 'tm' ? 'The Stock name gives the oxidation state as a Roman numeral: ' + name + '.'
    : metal.n + ' has one common oxidation state, so the name needs no Roman numeral: ' + name + '.');
  var note = noteStep(s, R);
  if (note) steps.push(note);
  addFact(steps, R.u, R.v);
  var parts = saltParts(R, false);
  parts.bond = kind;
  return { u: R.u, v: R.v, per: perUnit(R), r: { name: name, type: 'covalent', steps: steps, parts: parts } };
}

// Two nonmetals, A with count dA and B with count dB, named with Greek prefixes.
function covalentName(s, A, dA, B, dB) {
  var nA = countOf(dA), nB = countOf(dB);
  // Hydrogen stands after the elements of H_AFTER (NH3) and before every other (HCl, not ClH).
  var swapped = fHTML(B + (nB > 1 ? dB.replace(/^0+/, '') : '') + A + (nA > 1 ? dA.replace(/^0+/, '') : ''));
  if (B === 'H' && !H_AFTER.has(A)) {
    return { r: { err: 'Hydrogen is written first in a formula with ' + EL[A].n.toLowerCase() + ': ' + swapped + '.' } };
  }
  if (A === 'H' && H_AFTER.has(B)) {
    return { r: { err: 'Hydrogen is written after ' + EL[B].n.toLowerCase() + ' in a formula: ' + swapped + '.' } };
  }
  var root = IDE[B];
  if (root === undefined) return { r: { err: 'Second element cannot be named with -ide here.' } };
  if (!(nA <= 10 && nB <= 10)) return { r: { err: 'Subscripts above 10 are outside the prefix range.' } };
  var elA = EL[A].n.toLowerCase(), elB = EL[B].n.toLowerCase();
  // Only the real compound's counts take this name; H2Cl or HS go on to the Greek prefixes.
  if (A === 'H' && H_ACIDIC[B] === nA && nB === 1) {
    var hv = verdict(s, null, null);
    return { u: s, v: hv, r: { name: 'hydrogen ' + root, type: 'covalent', steps: addFact(['Hydrogen compounds of' +
      ' group 16 and 17 elements are named without prefixes: hydrogen ' + root + '. Dissolved in water it acts as an acid.'],
      s, hv), parts: { kind: 'binary', a: A, na: nA, b: B, nb: nB, plain: true, facts: factList(s, hv) } } };
  }
  var first = nA > 1 ? PRE[nA] + elA : elA;
  var oxide = root === 'oxide', p2 = PRE[nB];
  // Before "oxide" the prefix drops a final a or o: pentoxide, monoxide; di and tri stay.
  var short = oxide && /[ao]$/.test(p2) ? p2.slice(0, -1) : p2;
  var steps = [];
  if (POLYF.has(s)) {
    steps.push('If you meant the polyatomic ion ' + fHTML(s) +
      ' (with a charge), that is an ion, not a neutral compound — see the Ionarium table.');
  }
  var pair = 'Both ' + elA + ' and ' + elB + ' are nonmetals' +
    (EL[A].m === 'Metalloid' || EL[B].m === 'Metalloid' ? ' (or metalloids)' : '');
  steps.push(bond(s) === 'giant'
    ? pair + ' → a covalent compound, here a giant covalent structure (a network, layers or chains), not molecules: use Greek prefixes.'
    : pair + ' → covalent (molecular) compound: use Greek prefixes.');
  steps.push(nA > 1 ? 'First element: ' + PRE[nA] + '- + ' + elA + '.'
    : 'First element: no "mono-" for the first element + ' + elA + '.');
  if (!oxide || short === p2) steps.push('Second element: ' + p2 + '- + ' + root + '.');
  else if (nB === 1) {
    steps.push('Second element: mono- + oxide (mono + oxide → monoxide; the 2005 IUPAC rules keep the vowel: monooxide.' +
      ' Both are accepted.).');
  } else {
    steps.push('Second element: ' + p2 + '- + oxide (US textbooks drop the final a/o before "oxide": ' + short +
      'oxide; the 2005 IUPAC rules keep it: ' + p2 + 'oxide. Both are accepted.).');
  }
  var emp = empiricalStep(s);
  if (emp) steps.push(emp);
  // The same words as an older name of another compound (phosphorus pentoxide is P2O5): say so.
  var other = compose.NAMES[first + ' ' + short + root];
  if (other !== undefined && other !== s) {
    steps.push('"' + first + ' ' + short + root + '" is also the older name of ' + fHTML(other) + ', which is another compound.');
  }
  var v = verdict(s, null, null);
  addFact(steps, s, v);
  var parts = { kind: 'binary', a: A, na: nA, b: B, nb: nB, facts: factList(s, v) };
  if (EMPIRICAL[s]) parts.mol = EMPIRICAL[s];
  if (bond(s)) parts.bond = bond(s);
  return { u: s, v: v, r: { name: first + ' ' + short + root, type: 'covalent', steps: steps,
    alt2: oxide && short !== p2 ? first + ' ' + p2 + 'oxide' : null, parts: parts } };
}

export { formulaToName, withParts, nameCore, reading, verdictOf, factStep, factList, mixedParts, empiricalStep, countOf, NOT_RECOGNISED,
  HYDRATE_ERR };
