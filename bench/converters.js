'use strict';
// The engine's two converters in Node, over four sets of compounds made from the engine's own tables:
//   ionic     every cation × anion pair: its composed formula, and "cation anion" from the ion names;
//   acid      every anion that forms an acid: the acid's formula and name (acidOf);
//   covalent  two different nonmetals with 1 to 3 and 1 to 6 atoms, where formulaToName gives a covalent
//             name and nameToFormula reads that name back to the same formula;
//   hydrate   every cation × anion pair with 1 to 10 waters (taking turns): the hydrate's formula, and its
//             name as formulaToName gives it (pairs it does not name as a hydrate, such as the network
//             solid AlN, are left out).
// Each converter runs over each set for about a second of CPU time, and so does its reference: a plain
// lookup of the same inputs in a Map that holds the answers (the input trimmed, and lower-cased for names,
// as the converters take it), the least any converter must do per name. The two take turns in short
// slices, so that drift on a shared machine hits both alike; CPU time rather than wall time, so that other
// work on the machine does not count against either. Before timing, every input is checked to be answered
// (a converter that only returned errors would look fast); unanswered inputs are counted and reported.
// Usage: node bench/converters.js [page]          (default build/OVT_Quentor.html)
// As a module: require('./converters').measure(page) gives one record per set and converter.
const fs = require('fs');
const path = require('path');
const vm = require('vm');

// The built page's first script (data and engine) in a fresh context, as the browser runs it; the
// benchmark reads the engine from the built page, whatever the layout of the sources.
function loadEngine(page) {
  const html = fs.readFileSync(page, 'utf8');
  const m = /<script>([\s\S]*?)<\/script>/.exec(html);
  if (!m) throw new Error(page + ': the page has no inline script');
  return vm.runInContext(m[1] + '\n;ENG', vm.createContext({}), { filename: 'first-script.js' });
}

// The four sets as { name, pairs: [{ f, name }] }, each pair a formula and the name that goes with it.
function inputSets(ENG) {
  const ionic = [], hydrate = [], acid = [], covalent = [];
  let i = 0;
  for (const c of ENG.CATS) {
    for (const a of ENG.ANS) {
      const f = ENG.ionicFormula(c, a).f;
      ionic.push({ f, name: ENG.bare(c.n) + ' ' + ENG.bare(a.n) });
      const w = (i++ % 10) + 1;
      const hf = f + '·' + (w > 1 ? w : '') + 'H2O', r = ENG.formulaToName(hf);
      if (r && r.type === 'hydrate') hydrate.push({ f: hf, name: r.name });
    }
  }
  const seen = new Set();
  for (const a of ENG.ANS) {
    const x = ENG.acidOf(a);
    if (x && !seen.has(x.f)) { seen.add(x.f); acid.push({ f: x.f, name: x.name }); }
  }
  for (const A of ENG.NONMET) {
    for (const B of ENG.NONMET) {
      if (A === B) continue;
      for (let nA = 1; nA <= 3; nA++) {
        for (let nB = 1; nB <= 6; nB++) {
          const f = A + (nA > 1 ? nA : '') + B + (nB > 1 ? nB : ''), r = ENG.formulaToName(f);
          if (!r || r.type !== 'covalent') continue;
          const back = ENG.nameToFormula(r.name);
          if (back && back.f === f) covalent.push({ f, name: r.name });
        }
      }
    }
  }
  return [{ name: 'ionic', pairs: ionic }, { name: 'acid', pairs: acid }, { name: 'covalent', pairs: covalent },
    { name: 'hydrate', pairs: hydrate }];
}

function cpuSeconds() {
  const u = process.cpuUsage();
  return (u.user + u.system) / 1e6;
}

// CPU time of `rounds` rounds of fn over the inputs; answers are kept so the work cannot be skipped.
let sink = 0;
function slice(fn, inputs, rounds) {
  const t0 = cpuSeconds();
  for (let r = 0; r < rounds; r++) for (let i = 0; i < inputs.length; i++) if (fn(inputs[i])) sink++;
  return cpuSeconds() - t0;
}

// Converter and reference over the same inputs, taking turns in slices of about 20 ms each, until each
// has run for `seconds` of CPU time; calls per CPU second of each.
function race(fn, ref, inputs, seconds) {
  slice(fn, inputs, 1);  // warm-up, not timed
  slice(ref, inputs, 1);
  const roundsFor = (g) => {
    let n = 1;
    while (slice(g, inputs, n) < 0.02 && n < 1 << 20) n *= 2;
    return n;
  };
  const nf = roundsFor(fn), nr = roundsFor(ref);
  let tf = 0, tr = 0, cf = 0, cr = 0;
  while (tf < seconds || tr < seconds) {
    tf += slice(fn, inputs, nf); cf += nf * inputs.length;
    tr += slice(ref, inputs, nr); cr += nr * inputs.length;
  }
  return { rate: cf / tf, refRate: cr / tr };
}

// Inputs a converter leaves unanswered: no result or an error message. (Some formulas have two readings,
// such as Hg2O2, mercury(I) peroxide or mercury(II) oxide; an answer is not required to be the set's.)
function unanswered(ENG, set) {
  let toName = 0, toFormula = 0;
  for (const p of set.pairs) {
    const n = ENG.formulaToName(p.f);
    if (!n || n.err !== undefined || !n.name) toName++;
    const f = ENG.nameToFormula(p.name);
    if (!f || f.err !== undefined || !f.f) toFormula++;
  }
  return { formulaToName: toName, nameToFormula: toFormula };
}

function measure(page, seconds = Number(process.env.ENGINE_SECONDS) || 1) {
  const ENG = loadEngine(page);
  const out = [];
  for (const set of inputSets(ENG)) {
    const formulas = set.pairs.map((p) => p.f), names = set.pairs.map((p) => p.name);
    const byF = new Map(), byN = new Map();
    for (const p of set.pairs) {
      byF.set(p.f.trim(), { name: p.name });
      byN.set(p.name.trim().toLowerCase(), { f: p.f });
    }
    const miss = unanswered(ENG, set);
    const toName = race(ENG.formulaToName, (x) => byF.get(x.trim()), formulas, seconds);
    const toFormula = race(ENG.nameToFormula, (x) => byN.get(x.trim().toLowerCase()), names, seconds);
    out.push({ set: set.name, count: set.pairs.length, converter: 'formulaToName', missed: miss.formulaToName, ...toName });
    out.push({ set: set.name, count: set.pairs.length, converter: 'nameToFormula', missed: miss.nameToFormula, ...toFormula });
  }
  if (sink === 0) throw new Error('no input was answered');
  return out;
}

if (require.main === module) {
  const page = process.argv[2] || path.join(__dirname, '..', 'build', 'OVT_Quentor.html');
  const fmt = (x) => Math.round(x).toLocaleString('en-US');
  console.log(`Node ${process.version}`);
  for (const r of measure(page)) {
    console.log(`${r.converter} over ${r.count} ${r.set} names: ${fmt(r.rate)} names per CPU second` +
      ` (table lookup ${fmt(r.refRate)}; ${r.missed} unanswered)`);
  }
}

module.exports = { measure, inputSets, loadEngine };
