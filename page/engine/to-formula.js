// ---- Name to formula ----
// Reads a compound's name as a learner types it and answers with the plain formula, its kind and the
// steps that explain it, or with one message that says what is wrong. Steps and messages are both HTML
// fragments, and typed text repeated in them is escaped. Whether a compound exists is said only as the
// compounds table says it, in the same words as the formula side.

import * as notation from '../notation.js';
import * as compose from './compose.js';
import * as toName from './to-name.js';
import * as reader from '../reader.js';

var fHTML = notation.fHTML, ionHTML = notation.ionHTML, escHTML = notation.esc;
var EL = compose.EL, ELN = compose.ELN, PRE = compose.PRE, IDE = compose.IDE, NONMET = compose.NONMET,
  NETW = compose.NETW, COMMON = compose.COMMON, MIXED = compose.MIXED, HYD = compose.HYD, CATS = compose.CATS,
  ANS = compose.ANS, FIXED = compose.FIXED, ACID_BY_NAME = compose.ACID_BY_NAME, ACID_BY_F = compose.ACID_BY_F,
  ionicFormula = compose.ionicFormula, bare = compose.bare, genCat = compose.genCat, verdict = compose.verdict,
  bond = compose.bond, ORGANIC = compose.ORGANIC, NAMES = compose.NAMES, H_AFTER = compose.H_AFTER,
  QOK = compose.QOK, ONE = compose.ONE;
// The group 16 and 17 elements whose hydrogen compounds formulaToName names without prefixes, with their H count.
var H_ACIDIC = compose.H_ACIDIC;
var factStep = toName.factStep, factList = toName.factList;

// The parts of another name held in an ion row's old field ("bisulfide ion; hydrosulfide").
function oldParts(ion) {
  return typeof ion.old === 'string' ? ion.old.split(';').map(function (p) { return p.trim(); }).filter(Boolean) : [];
}

// Cation names, as [name, cation, old]: each systematic name, and after it the -ous/-ic name of a
// variable-charge metal (old true). Longest first, so that a longer name wins over a shorter one with
// which it begins; names of equal length keep the ion order (the sort is stable).
var CATN = (function () {
  var out = [];
  CATS.forEach(function (c) {
    out.push([bare(c.n).toLowerCase(), c]);
    if (c.k !== 'tm') return;
    oldParts(c).forEach(function (p) { if (/ous|ic/.test(p)) out.push([bare(p).toLowerCase(), c, true]); });
  });
  return out.sort(function (x, y) { return y[0].length - x[0].length; });
})();

// Anion names, as [name, anion]: each base name, and after it the bi- name where there is one.
var ANN = (function () {
  var out = [];
  ANS.forEach(function (a) {
    out.push([bare(a.n).toLowerCase(), a]);
    oldParts(a).forEach(function (p) { if (p.slice(0, 2) === 'bi') out.push([bare(p), a]); });
  });
  return out;
})();
// The bi- names: the old names that a systematic name replaces (bicarbonate: hydrogen carbonate).
var OLD_ANN = new Set(ANN.filter(function (p) { return p[0] !== bare(p[1].n).toLowerCase(); }).map(function (p) { return p[0]; }));

var MIXED_LC = Object.keys(MIXED).map(function (f) { return [MIXED[f].toLowerCase(), f]; });
var ORGANIC_BY_NAME = new Map();
Object.keys(ORGANIC).forEach(function (f) { if (!ORGANIC_BY_NAME.has(ORGANIC[f])) ORGANIC_BY_NAME.set(ORGANIC[f], f); });
var ACID_MORE_BY_NAME = new Map();
Object.keys(compose.ACIDS_MORE).forEach(function (f) { ACID_MORE_BY_NAME.set(compose.ACIDS_MORE[f], f); });

// Metals whose names need a Roman numeral, by lower-case name (metals.js).
var MULTI = compose.MULTI;

var NAME_NOT_RECOGNISED = 'Name not recognised. Check spelling and Roman numerals, e.g. "iron(III) sulfate", ' +
  '"dinitrogen pentoxide", "sulfuric acid".';

var romanValue = reader.romanValue;

// A name as typed, for a step: escaped, its Roman numerals in capitals (iron(iii) → iron(III)).
function shown(s) {
  return escHTML(s).replace(/\(([ivx]+(?:,[ivx]+)*)\)/g, function (m, r) { return '(' + r.toUpperCase() + ')'; });
}
function cap(s) { return s.charAt(0).toUpperCase() + s.slice(1); }
function addFact(steps, f, v) {
  var t = factStep(f, v);
  if (t) steps.push(t);
  return steps;
}

function nameToFormula(raw) {
  if (typeof raw !== 'string') return null;
  var s = reader.normName(raw);
  if (s === '') return null;
  var whole = wholeName(s);
  if (whole) return bare0(whole);
  var water = '', prefix = '', k;
  for (k = HYD.length - 1; k >= 1 && !water; k--) {
    var suffix = ' ' + HYD[k] + 'hydrate';
    if (s.length > suffix.length && s.endsWith(suffix)) {
      water = String(k);
      prefix = HYD[k];
      s = s.slice(0, -suffix.length);
    }
  }
  var half = ' ' + compose.HALF + 'hydrate';
  if (!water && s.length > half.length && s.endsWith(half)) {
    water = '½';
    prefix = compose.HALF;
    s = s.slice(0, -half.length);
  }
  // Above twelve there is no Greek prefix: the number itself, as formulaToName writes it (13-hydrate).
  // The digits are kept as text, so that a count of any length reads back exactly.
  var m = !water && /^(.+) ([1-9][0-9]*)-hydrate$/.exec(s);
  if (m && (m[2].length > 2 || Number(m[2]) >= HYD.length)) {
    water = m[2];
    prefix = water + '-';
    s = m[1];
  }
  var r = water ? mixedOxide(s) || compoundOf(s) : compoundOf(s), known = !!r.known;
  bare0(r);
  // A formula typed all in lower case (nacl, fecl3) is no name: it gets the formula side's word on capitals.
  if (r.err === NAME_NOT_RECOGNISED && !water && !/[A-Z]/.test(raw) && lowerFormula(s)) {
    return { err: toName.NOT_RECOGNISED };
  }
  if (r.err !== undefined || water === '') return r;
  if (r.type !== 'ionic') return { err: toName.HYDRATE_ERR };
  var salt = r.f;
  r.f += '·' + (water === '1' ? '' : water) + 'H2O';
  r.steps.push(water === '1' ? '"' + HYD[1] + 'hydrate" = 1 water molecule: ·H₂O.'
    : water === '½' ? '"hemihydrate" = half a water molecule for each formula unit: ·½H₂O (one H₂O for every two ' +
      fHTML(salt) + ').'
      : '"' + prefix + 'hydrate" = ' + water + ' water molecules: ·' + water + 'H₂O.');
  // What the table says of the hydrate itself; when it says nothing, the salt's own step has spoken,
  // unless the salt is known and only the hydrate is not.
  var hv = verdict(r.f, null, null);
  if (hv) addFact(r.steps, r.f, hv);
  else if (known) addFact(r.steps, r.f, null);
  r.type = 'hydrate';
  r.parts.hyd = water === '½' ? 0.5 : Number(water);
  r.parts.facts = r.parts.facts.concat(factList(r.f, hv || (known ? null : undefined)));
  return r;
}

// A result without the mark that the readings leave for the hydrate suffix (known).
function bare0(r) {
  delete r.known;
  return toName.withParts(r);
}

// The readings of the whole name, before any hydrate suffix is taken off: a mixed oxide, a network solid,
// "mono" on the first element, a common or other name, an organic compound. Null when none answers.
function wholeName(s) {
  var mixed = mixedOxide(s), f, m;
  if (mixed) return mixed;
  for (f in NETW) {
    if (NETW[f] === s) {
      return { f: f, type: 'covalent', steps: [NETW[f] + ': 1 : 1 network solid → ' + fHTML(f) + '.'], parts: partsOf(f) };
    }
  }
  if (NAMES[s] !== undefined) return otherName(s, NAMES[s]);
  m = /^([a-z]+) ([a-z]+)$/.exec(s);
  if (m && m[1].slice(0, 4) === 'mono' && ELN[m[1].slice(4)]) {
    return { err: 'Leave out mono- on the first element: write "' + s.slice(4) + '".' };
  }
  for (f in COMMON) {
    if (COMMON[f] === s) {
      return { f: f, type: 'common', steps: ['"' + COMMON[f] + '" is a common name: ' + fHTML(f) + '.'],
        parts: { kind: 'common', f: f, facts: [] } };
    }
  }
  if (ORGANIC_BY_NAME.has(s)) {
    f = ORGANIC_BY_NAME.get(s);
    return { err: cap(s) + ', ' + fHTML(f) + ', is an organic compound; this converter names inorganic compounds.' };
  }
  return null;
}

// A name of NAMES (baking soda, phosphorus pentoxide): its formula, with the name formulaToName gives it.
function otherName(s, f) {
  var named = toName.formulaToName(f), steps = ['"' + escHTML(s) + '" is a common name' +
    (named && named.name ? ' for ' + named.name : '') + ': ' + fHTML(f) + '.'];
  var emp = toName.empiricalStep(f);
  if (emp) steps.push(emp);
  addFact(steps, f, toName.verdictOf(f));
  var parts = partsOf(f);
  if (parts) parts.facts = factList(f, toName.verdictOf(f));
  return { f: f, type: 'common', steps: steps, parts: parts };
}

// A mixed oxide by its name, in any letter case; also read before a hydrate suffix, since the
// formula side names Fe3O4·2H2O "iron(II,III) oxide dihydrate".
function mixedOxide(s) {
  for (var k = 0; k < MIXED_LC.length; k++) {
    if (MIXED_LC[k][0] === s) {
      var f = MIXED_LC[k][1];
      return { f: f, type: 'ionic', known: true, steps: [MIXED[f] + ' is a mixed oxide with the metal in two charge states: ' +
        fHTML(f) + '.'], parts: toName.mixedParts(f, MIXED[f]) };
    }
  }
  return null;
}

// The readings of a normalised name without its hydrate suffix, in order; the first that answers decides.
// An ionic result carries known: true while the hydrate suffix is read, when the table vouches for it.
function compoundOf(s) {
  var i, a, m, rest, r;
  if (s.length > 5 && s.slice(-5) === ' acid') return acidOf(s);
  if (s.slice(0, 9) === 'hydrogen ' && (r = hydrogenOf(s.slice(9)))) return r;
  for (i = 0; i < CATN.length; i++) {
    var cn = CATN[i][0];
    if (s.charCodeAt(cn.length) === 32 && s.startsWith(cn)) {
      rest = s.slice(cn.length + 1);
      a = compose.anionFor(CATN[i][1], rest);
      if (a) return ionicOf(CATN[i][1], a, shown(cn), rest, { old: !!CATN[i][2] });
    }
    // A Greek prefix that counts the cations (trisodium phosphate, diammonium hydrogen phosphate).
    for (var k = 2; k < PRE.length; k++) {
      var p = PRE[k] + cn;
      if (s.charCodeAt(p.length) === 32 && s.startsWith(p)) {
        rest = s.slice(p.length + 1);
        a = compose.anionFor(CATN[i][1], rest);
        if (a && ionicFormula(CATN[i][1], a).nc === k) {
          return ionicOf(CATN[i][1], a, shown(cn), rest, { old: !!CATN[i][2], count: PRE[k] });
        }
      }
    }
  }
  m = /^([a-z]+)\(([iv]+)\) ([\s\S]*)$/.exec(s);
  if (m && ELN[m[1]] && romanValue(m[2])) {
    var gen = genCat(ELN[m[1]].s, romanValue(m[2]));
    a = gen && compose.anionFor(gen, m[3]);
    if (a) return ionicOf(gen, a, escHTML(m[1]) + '(' + m[2].toUpperCase() + ')', m[3], {});
    if (NONMET.has(ELN[m[1]].s) && (r = nonmetalStock(ELN[m[1]], romanValue(m[2]), m[3], m[1]))) return r;
  }
  // A metal that takes one charge only, named without a Roman numeral (yttrium oxide).
  m = /^([a-z]+) ([\s\S]+)$/.exec(s);
  if (m && ONE[m[1]]) {
    var only = genCat(ONE[m[1]], QOK[ONE[m[1]]][0]);
    a = only && compose.anionFor(only, m[2]);
    if (a) return ionicOf(only, a, escHTML(m[1]), m[2], { one: true });
  }
  var words = s.split(' ');
  if (words.length === 2) {
    var cov = covalentOf(words[0], words[1]);
    if (cov) return cov;
  }
  for (i = 0; i < MULTI.length; i++) {
    if (s.slice(0, MULTI[i].length + 1) === MULTI[i] + ' ') {
      return { err: MULTI[i] + ' can form more than one ion — include the charge as a Roman numeral, e.g. "' +
        MULTI[i] + '(II) …".' };
    }
  }
  m = /^([a-z]+)\((i|ii|iii|iv)\) /.exec(s);
  if (m && ELN[m[1]] && FIXED.has(ELN[m[1]].s)) {
    // The advice repeats the rest of the typed name, which may hold any text.
    var open = s.indexOf('(');
    return { err: m[1] + ' has only one common charge, so no Roman numeral is used: write "' +
      escHTML(s.slice(0, open) + s.slice(s.indexOf(')', open) + 1)) + '".' };
  }
  return { err: NAME_NOT_RECOGNISED };
}

// A name that ends in " acid": an anion's acid, or an acid of ACIDS_MORE (thiocyanic acid).
function acidOf(s) {
  var hit = ACID_BY_NAME.get(s), f = ACID_MORE_BY_NAME.get(s), a, k;
  if (!hit && f) {
    for (var i = 0; i < ANS.length && !hit; i++) {
      k = Math.abs(ANS[i].q);
      if ('H' + (k > 1 ? k : '') + ANS[i].f === f) hit = { anion: ANS[i], acid: { f: f, name: s } };
    }
  }
  if (!hit) return { err: 'Unknown acid name.' };
  a = hit.anion;
  var steps = ['"' + escHTML(s) + '" comes from the ' + bare(a.n) + ' ion, ' + ionHTML(a) + '.',
    'Add enough H⁺ to cancel the charge (' + Math.abs(a.q) + ' H): ' + fHTML(hit.acid.f) + '.'];
  var v = verdict(hit.acid.f, null, null);
  if (v && v.why) addFact(steps, hit.acid.f, v);
  return { f: hit.acid.f, type: 'acid', steps: steps,
    parts: { kind: 'acid', an: a, facts: v && v.why ? factList(hit.acid.f, v) : [] } };
}

// "hydrogen" and the name of an anion: one H for each negative charge, written after the elements of
// H_AFTER (hydrogen nitride is NH3, ammonia); or the pure compound of an -ide anion's acid (hydrogen
// cyanide, HCN). Null when the rest names no such anion.
function hydrogenOf(rest) {
  for (var i = 0; i < ANS.length; i++) {
    var a = ANS[i];
    // Hydrogen with the hydride ion would be HH, which is the element, not a compound.
    if (a.k === 'mono' && a.f !== 'H' && bare(a.n) === rest) return hydrideOf(a);
  }
  // The formula side names every group 16 and 17 hydrogen compound (H2Te: hydrogen telluride), also
  // where the ion table holds no such anion; read those names back the same way.
  for (var x in H_ACIDIC) if (IDE[x] === rest) return hydrideOf({ f: x, q: -H_ACIDIC[x], n: rest + ' ion' });
  var list = compose.anionsNamed(rest);
  for (var j = 0; j < list.length; j++) {
    var acid = compose.acidOf(list[j]);
    if (acid && /ide$/.test(rest) && ACID_BY_F.get(acid.f) && ACID_BY_F.get(acid.f).anion === list[j]) {
      var hv = verdict(acid.f, null, null);
      return { f: acid.f, type: 'covalent', steps: addFact(['Hydrogen + ' + escHTML(rest) + ' (' + ionHTML(list[j]) +
        ') → one H for each negative charge: ' + fHTML(acid.f) + '.', 'Dissolved in water it is ' + acid.name + '.'],
        acid.f, hv && hv.why ? hv : undefined),
        parts: { kind: 'acid', an: list[j], pure: true, facts: hv && hv.why ? factList(acid.f, hv) : [] } };
    }
  }
  return null;
}

// Hydrogen with a monatomic anion: one H for each negative charge.
function hydrideOf(a) {
  var k = Math.abs(a.q), n = k > 1 ? k : '';
  if (H_AFTER.has(a.f)) {
    var f = a.f + 'H' + n, steps = ['Hydrogen + ' + bare(a.n) + ' (' + ionHTML(a) + ') → one H for each negative ' +
      'charge; hydrogen is written after ' + EL[a.f].n.toLowerCase() + ': ' + fHTML(f) + '.'];
    if (COMMON[f]) steps.push(fHTML(f) + ' is always called by its common name, "' + COMMON[f] + '".');
    return { f: f, type: 'covalent', steps: addFact(steps, f, toName.verdictOf(f)), parts: partsOf(f, true) };
  }
  var hf = 'H' + n + a.f;
  return { f: hf, type: 'covalent', steps: addFact(['Hydrogen + ' + bare(a.n) + ' (' + ionHTML(a) +
    ') → one H for each negative charge: ' + fHTML(hf) + '.'], hf, toName.verdictOf(hf)), parts: partsOf(hf, true) };
}

// A nonmetal with a Roman numeral, then a monatomic anion: the numeral is the nonmetal's oxidation state
// (phosphorus(V) oxide is P2O5, sulfur(IV) oxide SO2). Null when the rest names no monatomic anion.
function nonmetalStock(e, q, an, word) {
  var a = compose.anionsNamed(an).filter(function (x) { return x.k === 'mono' && x.f !== e.s; })[0];
  if (!a || !(q >= 1)) return null;
  var r = ionicFormula({ f: e.s, q: q, k: 'mono' }, a), k = Math.abs(a.q);
  var steps = [escHTML(word) + '(' + reader.ROMAN[q] + '): the Roman numeral gives the oxidation state of ' +
    e.n.toLowerCase() + ', +' + q + '; ' + escHTML(an) + ' = ' + a.f + ' at −' + k + '.',
    'Balance the oxidation states: ' + r.nc + ' × (+' + q + ') + ' + r.na + ' × (' + String(a.q) + ') = 0 → ' + fHTML(r.f) + '.'];
  var emp = toName.empiricalStep(r.f);
  if (emp) steps.push(emp);
  return { f: r.f, type: 'covalent', steps: addFact(steps, r.f, toName.verdictOf(r.f)), parts: partsOf(r.f) };
}

// Whether a text is a formula typed in lower case: letters that split into element symbols, with
// digits, brackets and dots between them. Each position is reached at most once, so the time is linear.
function lowerFormula(s) {
  if (!/^[a-z0-9()[\].]+$/.test(s) || !/[a-z]/.test(s)) return false;
  var ok = [true], i;
  for (i = 0; i < s.length; i++) {
    if (!ok[i]) continue;
    var c = s.charAt(i);
    if (!(c >= 'a' && c <= 'z')) { ok[i + 1] = true; continue; }
    if (EL[c.toUpperCase()]) ok[i + 1] = true;
    if (i + 1 < s.length && EL[c.toUpperCase() + s.charAt(i + 1)]) ok[i + 2] = true;
  }
  return !!ok[s.length];
}

// cname is the cation as it stands in the first step (HTML); an is the anion's name as typed. how: old,
// the cation was named by its -ous/-ic name; count, the Greek prefix that counted the cations; one, a
// metal of one charge named without its numeral.
function ionicOf(cat, a, cname, an, how) {
  var r = ionicFormula(cat, a), v = verdict(r.f, cat, a), steps;
  if (!cat.whole && compose.noSimpleIon(cat, r.f)) {
    var kind = bond(r.f);
    steps = [cname + ' = +' + cat.q + ': ' + (kind === 'molecules' ? fHTML(r.f) + ' is made of molecules, not ions'
      : kind === 'giant' ? fHTML(r.f) + ' is a giant covalent structure, not made of ions'
        : 'no simple ion has this charge') + ', so the Roman numeral gives an oxidation state, not the charge of an ion; ' +
      shown(an) + ' = ' + fHTML(a.f) + ' at −' + Math.abs(a.q) + '.',
    'Balance the oxidation states: ' + r.nc + ' × (+' + cat.q + ') + ' + r.na + ' × (' + String(a.q) + ') = 0 → ' +
      fHTML(r.f) + '.'];
    var parts = saltParts(cat, a, r, v, how);
    parts.bond = kind;
    return { f: r.f, type: 'covalent', steps: addFact(steps, r.f, v), parts: parts };
  }
  steps = ['Cation: ' + cname + ' = ' + ionHTML(cat) + '; anion: ' + shown(an) + ' = ' + ionHTML(a) + '.'];
  if (how.count) steps.push('"' + how.count + '" counts the cations: ' + r.nc + ' × ' + ionHTML(cat) + '.');
  // The anion's charge is written with an ASCII hyphen-minus here: (-2).
  steps.push('Balance the charges: ' + r.nc + ' × (+' + cat.q + ') + ' + r.na + ' × (' + String(a.q) + ') = 0 → ' +
    fHTML(r.f) + '.');
  if (how.one) steps.push(cap(cname) + ' has one common charge, so its name needs no Roman numeral.');
  if (how.old || OLD_ANN.has(an)) steps.push('Systematic name: ' + bare(cat.n) + ' ' + bare(a.n) + '.');
  addFact(steps, r.f, v);
  return { f: r.f, type: 'ionic', steps: steps, known: !!(v && v.known), parts: saltParts(cat, a, r, v, how) };
}

// The parts of an ionic name (see formulaToName): the ions, their counts, no water.
function saltParts(cat, a, r, v, how) {
  var p = { kind: 'salt', cat: cat, an: a, nc: r.nc, na: r.na, hyd: 0, facts: factList(r.f, v) };
  if (how.one) p.one = true;
  return p;
}

// The parts of the name formulaToName gives a formula, for a name read another way (baking soda, hydrogen
// chloride, phosphorus(V) oxide); pure, the compound itself rather than its solution in water.
function partsOf(f, pure) {
  var r = toName.formulaToName(f), p = r && r.parts ? r.parts : null;
  if (p && pure && p.kind === 'acid') p.pure = true;
  return p;
}

// Two words such as "dinitrogen pentoxide" or "manganese dioxide": Greek prefixes and element names,
// counts never reduced. The second word may go without a prefix when the first has one (dinitrogen
// oxide). A metal first (a compositional name) is read as the formula side names that formula.
function covalentOf(p1, p2) {
  var e1 = null, k1 = 0, sym2 = null, k2 = 0, k;
  for (k = 10; k >= 2 && !e1; k--) {
    if (p1.slice(0, PRE[k].length) === PRE[k] && ELN[p1.slice(PRE[k].length)]) { e1 = ELN[p1.slice(PRE[k].length)]; k1 = k; }
  }
  if (!e1) {
    e1 = ELN[p1.slice(0, 4) === 'mono' ? p1.slice(4) : p1] || null;
    k1 = 1;
  }
  if (!e1) return null;
  for (k = 10; k >= 1 && !sym2; k--) {
    // The full prefix first, then the form without a final a or o, which is accepted before "oxide" only.
    var forms = /[ao]$/.test(PRE[k]) ? [PRE[k], PRE[k].slice(0, -1)] : [PRE[k]];
    for (var j = 0; j < forms.length && !sym2; j++) {
      if (p2.slice(0, forms[j].length) !== forms[j]) continue;
      var root = p2.slice(forms[j].length), sym = ideSymbol(root);
      if (sym && (j === 0 || root === 'oxide')) { sym2 = sym; k2 = k; }
    }
  }
  if (!sym2 && k1 > 1 && ideSymbol(p2)) { sym2 = ideSymbol(p2); k2 = 1; }
  if (!sym2) return null;
  var f = e1.s + (k1 > 1 ? k1 : '') + sym2 + (k2 > 1 ? k2 : '');
  var counted = k1 + ' ' + e1.n.toLowerCase() + ' and ' + k2 + ' ' + EL[sym2].n.toLowerCase();
  if (e1.m === 'Metal') {
    // The name must spell the formula as it is written: diiron dioxide is no name of FeO.
    var x = toName.reading(f);
    if (x.r.err !== undefined || x.r.type === 'common' || x.u !== f) return null;
    return { f: f, type: x.r.type, known: !!(x.v && x.v.known), steps: addFact([
      'Greek prefixes count the atoms (a compositional name): ' + counted + ' → ' + fHTML(f) + '.',
      'Named by the charges instead (its Stock name): ' + x.r.name + '.'], f, x.v), parts: x.r.parts };
  }
  if (!NONMET.has(e1.s)) return null;
  var steps = ['Two nonmetals with Greek prefixes → covalent: ' + counted + '.',
    'Write the prefixes as subscripts (do not reduce): ' + fHTML(f) + '.'];
  var emp = toName.empiricalStep(f);
  if (emp) steps.push(emp);
  var parts = { kind: 'binary', a: e1.s, na: k1, b: sym2, nb: k2, facts: factList(f, toName.verdictOf(f)) };
  if (compose.EMPIRICAL[f]) parts.mol = compose.EMPIRICAL[f];
  if (bond(f)) parts.bond = bond(f);
  return { f: f, type: 'covalent', steps: addFact(steps, f, toName.verdictOf(f)), parts: parts };
}

function ideSymbol(root) {
  for (var sym in IDE) if (IDE[sym] === root) return sym;
  return null;
}

export { nameToFormula, CATN, ANN };
