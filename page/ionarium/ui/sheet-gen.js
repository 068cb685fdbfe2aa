// Worksheets: the items of each topic, with answers from the engine, and the seeded choice of a sheet.
// The sheet number seeds its own generator (integer arithmetic only), so a number gives the same sheet
// in every browser and on every day.
import { ENG } from '../../ui/globals.js';

var TOPICS = [
  { id: 'fixed', label: 'Ionic compounds, fixed-charge metals' },
  { id: 'tm', label: 'Ionic compounds, variable-charge metals' },
  { id: 'poly', label: 'Polyatomic ions' },
  { id: 'cov', label: 'Covalent compounds (Greek prefixes)' },
  { id: 'acid', label: 'Acids' },
  { id: 'hyd', label: 'Hydrates' }
];
var DIRS = [
  { id: 'nf', label: 'Name → formula' },
  { id: 'fn', label: 'Formula → name' },
  { id: 'mix', label: 'Mixed' }
];
var MIN = 5, MAX = 40, TOPNO = 99999;

// Molecular compounds and hydrates met in school chemistry; their names come from the engine.
var COVF = [
  'CO', 'CO2', 'N2O', 'NO', 'NO2', 'N2O3', 'N2O4', 'N2O5',
  'SO2', 'SO3', 'P4O6', 'P4O10', 'P2O5', 'PCl3', 'PCl5', 'PBr3',
  'PF5', 'CCl4', 'CBr4', 'CS2', 'SiCl4', 'SiF4', 'SiO2', 'SF4',
  'SF6', 'SCl2', 'S2Cl2', 'NF3', 'NCl3', 'OF2', 'Cl2O', 'ClO2',
  'Cl2O7', 'BF3', 'BCl3', 'B2O3', 'XeF2', 'XeF4', 'XeF6', 'XeO3',
  'IF5', 'IF7', 'ICl', 'ICl3', 'BrF3', 'BrF5', 'ClF3', 'SeO2',
  'SeF6', 'As2O3', 'As2O5'
];
var HYDF = [
  'CuSO4·5H2O', 'MgSO4·7H2O', 'MgSO4·H2O', 'CaCl2·2H2O', 'Na2CO3·10H2O',
  'Na2CO3·H2O', 'CoCl2·6H2O', 'BaCl2·2H2O', 'Na2SO4·10H2O', 'FeSO4·7H2O',
  'ZnSO4·7H2O', 'CaSO4·2H2O', 'Na2S2O3·5H2O', 'NiCl2·6H2O', 'CuCl2·2H2O',
  'MgCl2·6H2O', 'FeCl3·6H2O', 'AlCl3·6H2O', 'CrCl3·6H2O', 'MnCl2·4H2O',
  'SnCl2·2H2O', 'LiCl·H2O', 'Ba(OH)2·8H2O', 'Co(NO3)2·6H2O', 'Ni(NO3)2·6H2O',
  'Cu(NO3)2·3H2O', 'Fe(NO3)3·9H2O', 'Zn(NO3)2·6H2O', 'Mg(NO3)2·6H2O', 'Ca(NO3)2·4H2O',
  'Na2HPO4·7H2O', 'NaCH3COO·3H2O', 'Pb(CH3COO)2·3H2O'
];

// An item stands only when both converters agree with it: the formula names to the name, the name
// gives back the formula.
function agreed(topic, name, f) {
  var a = ENG.formulaToName(f), b = ENG.nameToFormula(name);
  if (!a || a.err || !b || b.err || a.name !== name || b.f !== f) return null;
  return { topic: topic, name: name, f: f, alt: a.alt2 || null };
}
function named(topic, f) {
  var a = ENG.formulaToName(f);
  return a && !a.err ? agreed(topic, a.name, f) : null;
}

function pairs(topic, cats, ans) {
  var out = [];
  cats.forEach(function (c) {
    ans.forEach(function (a) {
      out.push(agreed(topic, ENG.bare(c.n) + ' ' + ENG.bare(a.n), ENG.ionicFormula(c, a).f));
    });
  });
  return out;
}

function core(list, test) { return list.filter(function (i) { return i.core && test(i); }); }

function build(topic) {
  var C = ENG.CATS, A = ENG.ANS;
  var monoA = core(A, function (a) { return a.k === 'mono'; });
  // The peroxide's O2 unit would make the polyatomic items trick questions.
  var polyA = core(A, function (a) { return a.k === 'poly' && a.f !== 'O2'; });
  var out;
  if (topic === 'fixed') out = pairs(topic, core(C, function (c) { return c.k === 'mono'; }), monoA);
  else if (topic === 'tm') out = pairs(topic, core(C, function (c) { return c.k === 'tm'; }), monoA);
  else if (topic === 'poly') {
    out = pairs(topic, core(C, function () { return true; }), polyA)
      .concat(pairs(topic, core(C, function (c) { return c.k === 'poly'; }), monoA));
  } else if (topic === 'acid') {
    out = A.map(function (a) { var x = ENG.acidOf(a); return x ? agreed(topic, x.name, x.f) : null; });
  } else if (topic === 'cov') out = COVF.map(function (f) { return named(topic, f); });
  else out = HYDF.map(function (f) { return named(topic, f); });
  return out.filter(function (i) { return i; });
}

var POOLS = {};
function pool(topic) {
  if (!POOLS[topic]) POOLS[topic] = build(topic);
  return POOLS[topic];
}

// mulberry32: 32-bit state, integer operations only; each call gives a whole number 0 to 2^32 - 1.
function rng(seed) {
  var a = seed | 0;
  return function () {
    a = (a + 0x6D2B79F5) | 0;
    var t = Math.imul(a ^ (a >>> 15), 1 | a);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return (t ^ (t >>> 14)) >>> 0;
  };
}

function shuffle(list, r) {
  var a = list.slice();
  for (var i = a.length - 1; i > 0; i--) {
    var j = r() % (i + 1), x = a[i];
    a[i] = a[j];
    a[j] = x;
  }
  return a;
}

// One sheet: { no, topics, dir, count, items: [{ topic, name, f, alt, dir }], short }.
// The chosen topics take turns, so each is fairly represented; no compound comes twice.
function make(opts) {
  var no = opts.no, dir = opts.dir, count = Math.max(MIN, Math.min(MAX, opts.count | 0));
  var topics = TOPICS.filter(function (t) { return opts.topics.indexOf(t.id) >= 0; }).map(function (t) { return t.id; });
  var r = rng(no);
  var lists = topics.map(function (t) { return shuffle(pool(t), r); });
  var seen = {}, items = [], at = lists.map(function () { return 0; }), more = true;
  while (items.length < count && more) {
    more = false;
    for (var k = 0; k < lists.length && items.length < count; k++) {
      while (at[k] < lists[k].length && seen[lists[k][at[k]].f]) at[k]++;
      if (at[k] < lists[k].length) {
        var it = lists[k][at[k]++];
        seen[it.f] = true;
        items.push(it);
        more = true;
      }
    }
  }
  items = shuffle(items, r);
  var dirs = items.map(function (x, i) { return dir === 'mix' ? (i % 2 ? 'fn' : 'nf') : dir; });
  if (dir === 'mix') dirs = shuffle(dirs, r);
  return {
    no: no, topics: topics, dir: dir, count: count, short: items.length < count,
    items: items.map(function (it, i) {
      return { topic: it.topic, name: it.name, f: it.f, alt: it.alt, dir: dirs[i] };
    })
  };
}

export { TOPICS, DIRS, MIN, MAX, TOPNO, COVF, HYDF, pool, rng, shuffle, make };
