'use strict';
// Ionarium in headless Chromium from file://, against its script-less copy (the same document with each
// script turned into a comment of equal length), like with like:
//   - the load event of Ionarium against the load event of the copy;
//   - Ionarium ready and painted (the first paint after the test hook IW is set, with the open section,
//     the ion table, drawn) against the copy's first contentful paint;
// warm (one browser, the two taking turns), cold (every load the first of a browser of its own, the two
// taking turns), and cold with the renderer's CPU slowed 4× (a school laptop); and the run time of each
// script (performance marks around them in a copy).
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
const WARM_TARGET = '≤ 1.30×', COLD_TARGET = '≤ 1.50×';
const SLOW = 4;
const say = (s) => process.stderr.write(s + '\n');

// Run in the page before its scripts: the moment the UI script sets its hook, whether the ion table is
// drawn by then, and the start of the next frame.
function readiness() {
  let hook;
  Object.defineProperty(window, 'IW', {
    configurable: true, enumerable: true,
    get() { return hook; },
    set(v) {
      hook = v;
      const r = window.__benchReady = { at: performance.now(), ok: !!document.querySelector('#ionTable tr[data-i]') };
      requestAnimationFrame(() => { r.frame = performance.now(); });
    },
  });
}

// The ready page on the screen: its first contentful paint when that came after the hook, else the
// first frame after it.
function shown(r) {
  if (!r.readyOk) return NaN;
  return r.fcp >= r.ready ? r.fcp : r.frame;
}

function rows(label, got, target) {
  const load = median(got.real.map((r) => r.load)), refLoad = median(got.ref.map((r) => r.load));
  const refFcp = median(got.ref.map((r) => r.fcp));
  const ready = median(got.probed.filter((r) => r.readyOk).map((r) => r.ready));
  const seen = median(got.probed.map(shown).filter(Number.isFinite));
  const notReady = got.probed.filter((r) => !r.readyOk).length;
  let cell = ms(seen) + ' (IW set at ' + ms(ready) + ')';
  if (notReady) cell += ' (ion table not drawn in ' + notReady + ' of ' + got.probed.length + ' loads)';
  row('Ionarium, ' + label + ': load event', ms(load), ms(refLoad) + ' (load event, script-less copy)', ratio(load, refLoad), target);
  row('Ionarium, ' + label + ': ready and painted (first paint after IW is set with the ion table drawn)', cell,
    ms(refFcp) + ' (first contentful paint, script-less copy)', ratio(seen, refFcp), target);
}

if (!fs.existsSync(pagePath)) {
  row('Ionarium: load event', 'not built (' + pagePath + ' missing)', '', '', WARM_TARGET);
  process.exit(0);
}

(async () => {
  const s = subjects(pagePath);
  const errors = [];
  try {
    say('bench: Ionarium, cold: ' + COLD + ' fresh browsers per side...');
    const c = await cold(s, { samples: COLD, readiness, errors, progress: (i) => { if (i % 5 === 0) say('  ' + i + ' of ' + COLD); } });
    say('bench: Ionarium, cold with the CPU slowed ' + SLOW + '×: ' + COLD + ' fresh browsers per side...');
    const t = await cold(s, { samples: COLD, readiness, errors, cpu: SLOW });
    say('bench: Ionarium, warm: ' + LOADS + ' loads each...');
    const w = await warm(s, { loads: LOADS, readiness, errors });
    rows('warm (median of ' + LOADS + ' loads)', w, WARM_TARGET);
    rows('cold (median of ' + COLD + ' fresh browsers per side)', c, COLD_TARGET);
    rows('cold, CPU slowed ' + SLOW + '× (median of ' + COLD + ' fresh browsers per side)', t, COLD_TARGET);
    for (let i = 1; i <= s.scripts; i++) {
      row('Ionarium, warm: script ' + i + ' runs', ms(median(scriptTimes(w.marked, i))), '', '', '');
    }
    if (errors.length) row('Ionarium: errors in the page', [...new Set(errors)].slice(0, 3).join('; '), '', '', '');
  } finally {
    s.cleanup();
  }
})().catch((e) => {
  console.error(e);
  row('Ionarium: load event', 'failed: ' + String(e.message || e).split('\n')[0], '', '', WARM_TARGET);
});
