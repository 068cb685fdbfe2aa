'use strict';
// The engine's two converters in Node over the whole cation × anion grid: every composed formula through
// formulaToName and every compound name through nameToFormula, repeated for about a second of CPU time
// each, and the rate in names per second (one name made or read per call). A figure, not a pass or fail.
// Usage: node bench/converters.js [page]          (default build/OVT_Quentor.html)
// As a module: require('./converters').measure(page) gives { formulaToName, nameToFormula } in calls per second.
const fs = require('fs');
const path = require('path');
const vm = require('vm');

// The page's first script in a fresh context, as the browser runs it (the same way the engine tests load it).
function loadEngine(page) {
  const html = fs.readFileSync(page, 'utf8');
  const m = /<script>([\s\S]*?)<\/script>/.exec(html);
  if (!m) throw new Error(page + ': the page has no inline script');
  return vm.runInContext(m[1] + '\n;ENG', vm.createContext({}), { filename: 'first-script.js' });
}

// Calls fn on every input, round after round, for at least `seconds` of this process's CPU time; returns
// calls per CPU second. CPU time rather than wall time, so that other work on a shared machine does not
// count against the converters.
function cpuSeconds() {
  const u = process.cpuUsage();
  return (u.user + u.system) / 1e6;
}
function rate(fn, inputs, seconds) {
  for (const x of inputs) fn(x);  // warm-up round, not timed
  let calls = 0, sink = 0;
  const start = cpuSeconds();
  let now = start;
  while (now - start < seconds) {
    for (const x of inputs) { if (fn(x)) sink++; }
    calls += inputs.length;
    now = cpuSeconds();
  }
  if (sink === 0) throw new Error('no input was converted');
  return calls / (now - start);
}

function measure(page, seconds = 1) {
  const ENG = loadEngine(page);
  const formulas = [], names = [];
  for (const c of ENG.CATS) {
    for (const a of ENG.ANS) {
      formulas.push(ENG.ionicFormula(c, a).f);
      names.push(ENG.bare(c.n) + ' ' + ENG.bare(a.n));
    }
  }
  return {
    grid: formulas.length,
    formulaToName: rate(ENG.formulaToName, formulas, seconds),
    nameToFormula: rate(ENG.nameToFormula, names, seconds),
  };
}

if (require.main === module) {
  const page = process.argv[2] || path.join(__dirname, '..', 'build', 'OVT_Quentor.html');
  const r = measure(page);
  const fmt = (x) => Math.round(x).toLocaleString('en-US');
  console.log(`grid: ${r.grid} cation × anion pairs, Node ${process.version}`);
  console.log(`formulaToName: ${fmt(r.formulaToName)} names per second`);
  console.log(`nameToFormula: ${fmt(r.nameToFormula)} names per second`);
}

module.exports = { measure };
