'use strict';
// Engine rows of the table: each converter over each set of bench/converters.js (ionic pairs, acids,
// covalent compounds, hydrates), in names per CPU second, beside a plain table lookup of the same inputs
// measured in the same run; the ratio is the converter's time per name over the lookup's.
// Usage: node bench/engine.js <page>
const fs = require('fs');
const path = require('path');
const { group, ratio, row } = require('./table');

const page = process.argv[2];
const TARGET = '≥ 50,000 names/s';
const WHAT = {
  ionic: 'cation × anion pairs',
  acid: 'acids of the anions',
  covalent: 'covalent compounds of two nonmetals',
  hydrate: 'hydrates of the cation × anion pairs',
};

if (!fs.existsSync(path.join(__dirname, 'converters.js'))) {
  row('engine: converters', 'not measured (bench/converters.js missing)', '', '', TARGET);
  process.exit(0);
}
let results;
try {
  results = require('./converters').measure(page);
} catch (e) {
  row('engine: converters', 'failed: ' + String(e.message || e).split('\n')[0], '', '', TARGET);
  process.exit(0);
}
const perSec = (x) => group(Math.round(x), 0) + ' names/s';
for (const r of results) {
  let value = perSec(r.rate);
  if (r.missed) value += ' (' + r.missed + ' of ' + group(r.count, 0) + ' unanswered)';
  row('engine: ' + r.converter + ', ' + group(r.count, 0) + ' ' + WHAT[r.set] + ' (per CPU second)', value,
    perSec(r.refRate) + ' (table lookup of the same inputs)', ratio(r.refRate, r.rate), TARGET);
}
