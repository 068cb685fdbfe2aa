'use strict';
// Ionarium in headless Chromium from file://, against its script-less copy (the same document with each
// script turned into a comment of equal length), both to the load event. Ionarium's scripts are classic
// inline scripts that do their start-up work as they run, so the page is ready at its load event; the
// load event is the readiness signal of this row (the page sets no hook of its own to wait for).
// Warm (one browser, the two taking turns) and cold (every load the first of a browser of its own, the
// two taking turns); and the run time of each script (performance marks around them in a copy).
// Usage: node bench/ionarium.js <page> [warm loads, default 30] [cold loads per side, default 15]
// Prints Markdown table rows: | figure | Quentor | reference | ratio | target |
const fs = require('fs');
const { subjects, warm, cold, scriptTimes } = require('./pageload');
const { median, ms, ratio, row } = require('./table');

const [pagePath, loadsArg, coldArg] = process.argv.slice(2);
if (!pagePath) {
  console.error('usage: node bench/ionarium.js <page> [warm loads] [cold loads per side]');
  process.exit(2);
}
const LOADS = Number(loadsArg) || 30;
const COLD = Number(coldArg) || 15;
const TARGET = '≤ 1.50×';
const say = (s) => process.stderr.write(s + '\n');

function loadRow(label, got) {
  const load = median(got.real.map((r) => r.load)), refLoad = median(got.ref.map((r) => r.load));
  row('Ionarium, ' + label + ': ready (load event)', ms(load), ms(refLoad) + ' (load event, script-less copy)',
    ratio(load, refLoad), TARGET);
}

if (!fs.existsSync(pagePath)) {
  row('Ionarium: ready (load event)', 'not built (' + pagePath + ' missing)', '', '', TARGET);
  process.exit(0);
}

(async () => {
  const s = subjects(pagePath);
  const errors = [];
  try {
    say('bench: Ionarium, cold: ' + COLD + ' fresh browsers per side...');
    const c = await cold(s, { samples: COLD, errors, progress: (i) => { if (i % 5 === 0) say('  ' + i + ' of ' + COLD); } });
    say('bench: Ionarium, warm: ' + LOADS + ' loads each...');
    const w = await warm(s, { loads: LOADS, errors });
    loadRow('warm (median of ' + LOADS + ' loads)', w);
    loadRow('cold (median of ' + COLD + ' fresh browsers per side)', c);
    for (let i = 1; i <= s.scripts; i++) {
      row('Ionarium, warm: script ' + i + ' runs', ms(median(scriptTimes(w.marked, i))), '', '', '');
    }
    if (errors.length) row('Ionarium: errors in the page', [...new Set(errors)].slice(0, 3).join('; '), '', '', '');
  } finally {
    s.cleanup();
  }
})().catch((e) => {
  console.error(e);
  row('Ionarium: ready (load event)', 'failed: ' + String(e.message || e).split('\n')[0], '', '', TARGET);
});
