'use strict';
// Engine rows of the table: both converters over the whole cation × anion grid in Node, in names per
// second, as measured by bench/converters.js.
// Usage: node bench/engine.js <page>
const fs = require('fs');
const path = require('path');
const { group, row } = require('./table');

const page = process.argv[2];
const TARGET = '≥ 50,000 names/s';

if (!fs.existsSync(path.join(__dirname, 'converters.js'))) {
  row('engine: converters over the cation × anion grid', 'not measured (bench/converters.js missing)', '', '', TARGET);
  process.exit(0);
}
let r;
try {
  r = require('./converters').measure(page);
} catch (e) {
  row('engine: converters over the cation × anion grid', 'failed: ' + String(e.message || e).split('\n')[0], '', '', TARGET);
  process.exit(0);
}
for (const k of ['formulaToName', 'nameToFormula']) {
  const v = r[k];
  row('engine: ' + k + ' over the ' + group(r.grid, 0) + ' cation × anion pairs (per CPU second)', group(Math.round(v), 0) + ' names/s',
    '', '', TARGET);
}
