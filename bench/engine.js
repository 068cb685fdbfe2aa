'use strict';
// Engine rows of the table: runs the converter benchmark (bench/converters.js, which prints names
// per second for each converter over the cation × anion grid) and turns its figures into rows.
// Usage: node bench/engine.js <page>
const fs = require('fs');
const path = require('path');
const { spawnSync } = require('child_process');
const { perSec, row } = require('./table');

const page = process.argv[2];
const script = path.join(__dirname, 'converters.js');
const TARGET = '≥ 50,000 /s';

if (!fs.existsSync(script)) {
  row('engine: converters over the cation × anion grid', 'not measured (bench/converters.js missing)', '', '', TARGET);
  process.exit(0);
}
const r = spawnSync(process.execPath, [script, page], { encoding: 'utf8', maxBuffer: 16 << 20 });
if (r.status !== 0) {
  row('engine: converters over the cation × anion grid', 'failed: ' + (r.stderr || '').trim().split('\n').pop(), '', '', TARGET);
  process.exit(0);
}
// Every line that ends in a rate ("... 123,456 names per second", "... 123456 names/s") is a figure.
let found = 0;
for (const line of r.stdout.split('\n')) {
  const m = /^\s*(.*?)[\s:=]+([\d,]+(?:\.\d+)?)\s*(?:names?\s*)?(?:per second|\/\s*s)\b(.*)$/i.exec(line);
  if (!m) continue;
  const rate = Number(m[2].replace(/,/g, ''));
  const label = m[1].replace(/[\s:|]+$/, '') || 'converter';
  row('engine: ' + label + (m[3].trim() ? ' ' + m[3].trim() : ''), perSec(rate).replace(' /s', ' names/s'), '', '',
    TARGET + (rate >= 50000 ? ' (met)' : ' (missed)'));
  found += 1;
}
if (!found) {
  row('engine: converters over the cation × anion grid', 'no figure in the output of bench/converters.js', '', '', TARGET);
}
