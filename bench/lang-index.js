'use strict';
// The first read in another language: the time of the first converter answer of each kind in a fresh
// process (the reader's index is built in pieces as names need them), then the same answer again, and
// the time to build the whole index at once, each as wall and CPU time (on a shared machine the CPU time
// is the steadier figure). Prints the figures; asserts nothing.
// Usage: node bench/lang-index.js
const { execFileSync } = require('child_process');
const path = require('path');

const ROOT = path.join(__dirname, '..');
const CASES = [
  ['es', 'sulfato de hierro(III)'], ['es', 'iron(III) sulfate'], ['es', 'Fe2(SO4)3'], ['es', 'pentóxido de dinitrógeno'],
  ['es', 'cloruro de hierro'], ['fr', 'sulfate de fer(III)'], ['fr', 'NaCl'], ['fr', 'pentoxyde de phosphore'],
  ['fr', 'copper(II) sulfate pentahydrate'], ['es', '*whole'], ['fr', '*whole'],
];
const CHILD = `
  const lib = await import(${JSON.stringify(path.join(ROOT, 'tests/engine/lib.js'))});
  const chem = await import(${JSON.stringify(path.join(ROOT, 'page/lang/chem.js'))});
  const { isName } = await import(${JSON.stringify(path.join(ROOT, 'page/ionarium/convert/convert.js'))});
  const [lang, text] = JSON.parse(process.argv[1]);
  // Wall time and CPU time (user + system) of f, in ms.
  const ms = (f) => {
    const c0 = process.cpuUsage(), t0 = performance.now();
    f();
    const c = process.cpuUsage(c0);
    return [performance.now() - t0, (c.user + c.system) / 1000];
  };
  if (text === '*whole') console.log(JSON.stringify([ms(() => chem.readable(lang)), [0, 0]]));
  else console.log(JSON.stringify([ms(() => chem.convert(lang, text, isName)), ms(() => chem.convert(lang, text, isName))]));
`;
console.log('| language | text | first answer (wall / CPU) | again (wall / CPU) |');
console.log('|---|---|---|---|');
const show = (x) => `${x[0].toFixed(0)} ms / ${x[1].toFixed(0)} ms`;
for (const c of CASES) {
  const out = execFileSync(process.execPath, ['--input-type=module', '-e', CHILD, JSON.stringify(c)], { encoding: 'utf8' });
  const [first, again] = JSON.parse(out.trim().split('\n').pop());
  const what = c[1] === '*whole' ? 'the whole index (every piece)' : c[1];
  console.log(`| ${c[0]} | ${what} | ${show(first)} | ${c[1] === '*whole' ? '' : show(again)} |`);
}
