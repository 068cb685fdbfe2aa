'use strict';
// The lesson in headless Chromium from file://, against its script-less copy (the same document with each
// script turned into a comment of equal length), like with like:
//   - the load event of the lesson against the load event of the copy;
//   - the lesson ready and painted (the first paint after the test hook QW is set, with both builder
//     lists filled and the result drawn) against the copy's first contentful paint, the first frame it
//     paints after its layout;
// warm (one browser, the two taking turns) and cold (every load the first of a browser of its own, the two
// taking turns); and the run time of each of the two scripts (performance marks around them in a copy).
// Usage: node bench/page.js <page> [warm loads, default 30] [cold loads per side, default 15]
// Prints Markdown table rows: | figure | Quentor | reference | ratio | target |
const { subjects, warm, cold, scriptTimes } = require('./pageload');
const { median, ms, ratio, row } = require('./table');

const [pagePath, loadsArg, coldArg] = process.argv.slice(2);
if (!pagePath) {
  console.error('usage: node bench/page.js <page> [warm loads] [cold loads per side]');
  process.exit(2);
}
const LOADS = Number(loadsArg) || 30;
const COLD = Number(coldArg) || 15;
const WARM_TARGET = '≤ 1.30×', COLD_TARGET = '≤ 1.50×';
// A school laptop: the renderer's CPU slowed this many times (both sides alike).
const SLOW = 4;

// Run in the page before its scripts: records the moment the UI script hands over the hook, whether the
// builder is drawn by then, and the start of the next frame (requested at that moment), for the case
// that the page painted a first frame before it was ready.
function readiness() {
  let hook;
  Object.defineProperty(window, 'QW', {
    configurable: true, enumerable: true,
    get() { return hook; },
    set(v) {
      hook = v;
      const out = document.getElementById('bOut'), c = document.getElementById('bC'), a = document.getElementById('bA');
      const r = window.__benchReady = {
        at: performance.now(),
        ok: !!out && out.children.length > 0 && !!c && c.options.length > 0 && !!a && a.options.length > 0,
      };
      requestAnimationFrame(() => { r.frame = performance.now(); });
    },
  });
}

const say = (s) => process.stderr.write(s + '\n');

// The moment the ready page reaches the screen: its first contentful paint when that came after the hook
// was set (the usual case: the scripts run before the first frame), else the start of the first frame
// after it. Loads where the builder was not drawn count as not ready.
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
  const early = got.probed.filter((r) => r.readyOk && !(r.fcp >= r.ready)).length;
  let cell = ms(seen) + ' (QW set at ' + ms(ready) + ')';
  if (notReady) cell += ' (builder not drawn in ' + notReady + ' of ' + got.probed.length + ' loads)';
  if (early) cell += ' (a frame painted before ready in ' + early + ' of ' + got.probed.length + ' loads)';
  row('page, ' + label + ': load event', ms(load), ms(refLoad) + ' (load event, script-less copy)', ratio(load, refLoad), target);
  row('page, ' + label + ': ready and painted (first paint after QW is set with the builder drawn)', cell,
    ms(refFcp) + ' (first contentful paint, script-less copy)', ratio(seen, refFcp), target);
}

(async () => {
  const s = subjects(pagePath);
  const errors = [];
  try {
    say('bench: page, cold: ' + COLD + ' fresh browsers per side...');
    const c = await cold(s, { samples: COLD, readiness, errors, progress: (i) => { if (i % 5 === 0) say('  ' + i + ' of ' + COLD); } });
    say('bench: page, cold with the CPU slowed ' + SLOW + '×: ' + COLD + ' fresh browsers per side...');
    const t = await cold(s, { samples: COLD, readiness, errors, cpu: SLOW });
    say('bench: page, warm: ' + LOADS + ' loads each...');
    const w = await warm(s, { loads: LOADS, readiness, errors });
    rows('warm (median of ' + LOADS + ' loads)', w, WARM_TARGET);
    rows('cold (median of ' + COLD + ' fresh browsers per side)', c, COLD_TARGET);
    rows('cold, CPU slowed ' + SLOW + '× (median of ' + COLD + ' fresh browsers per side)', t, COLD_TARGET);
    for (let i = 1; i <= s.scripts; i++) {
      const what = i === 1 ? ' (data, engine)' : i === 2 ? ' (UI start-up)' : '';
      row('page, warm: script ' + i + ' runs' + what, ms(median(scriptTimes(w.marked, i))), '', '', '');
    }
    if (errors.length) row('page: errors in the page', [...new Set(errors)].slice(0, 3).join('; '), '', '', '');
  } finally {
    s.cleanup();
  }
})().catch((e) => {
  // The rest of the table is still worth having: say what failed in the row and on standard error.
  console.error(e);
  row('page: load event', 'failed: ' + String(e.message || e).split('\n')[0], '', '', WARM_TARGET);
});
