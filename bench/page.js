'use strict';
// The page in headless Chromium: time from navigation until the test hook QW exists with the builder
// drawn, against the load time of a page of the same size that runs no script (the same document
// with each script turned into a comment of equal length); and the run time of the two scripts.
// Loads alternate between the pages in one browser, so that drift on a shared machine hits both alike.
// Usage: node bench/page.js <page> [loads]
// Prints Markdown table rows: | figure | Quentor | reference | ratio | target |
const fs = require('fs');
const os = require('os');
const path = require('path');
const { pathToFileURL } = require('url');
const { launch } = require('../tests/browser/lib');
const { median, ms, ratio, row } = require('./table');

const [pagePath, loadsArg] = process.argv.slice(2);
if (!pagePath) {
  console.error('usage: node bench/page.js <page> [loads]');
  process.exit(2);
}
const LOADS = Number(loadsArg) || 30;
const WARMUP = 3;
const COLD = 3;  // fresh browsers per page for the first-load figure

const html = fs.readFileSync(pagePath, 'utf8');
const SCRIPT = /<script>[\s\S]*?<\/script>/g;
if ((html.match(SCRIPT) || []).length !== 2) throw new Error('expected the page to hold two inline scripts');

// Same bytes, no script: "<script>" + text + "</script>" becomes "<!--" + text + "-->" padded to length.
// Inside a comment "--" must not appear, so dashes turn into underscores (same byte count).
const noScript = html.replace(SCRIPT, (s) => {
  const body = s.slice('<script>'.length, -'</script>'.length).replace(/-/g, '_');
  return '<!--' + body + ' '.repeat('<script></script>'.length - '<!---->'.length) + '-->';
});
// The page with a timestamp before, between and after its two scripts.
let n = 0;
const marked = html.replace(SCRIPT, (s) => {
  n += 1;
  const before = '<script>performance.mark("s' + n + '")</script>';
  return n === 2 ? before + s + '<script>performance.mark("s3")</script>' : before + s;
});

const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quentor-bench-page-'));
const files = { real: path.resolve(pagePath), ref: path.join(dir, 'no-script.html'), marked: path.join(dir, 'marked.html') };
fs.writeFileSync(files.ref, noScript);
fs.writeFileSync(files.marked, marked);
if (fs.statSync(files.ref).size !== fs.statSync(files.real).size) throw new Error('reference page size differs');

// Records the moment the UI script hands over the hook, and whether the builder is drawn by then.
function watchHook() {
  let hook;
  Object.defineProperty(window, 'QW', {
    configurable: true, enumerable: true,
    get() { return hook; },
    set(v) {
      hook = v;
      const out = document.getElementById('bOut'), cat = document.getElementById('bC');
      window.__ready = {
        at: performance.now(),
        drawn: !!out && out.children.length > 0 && !!cat && cat.options.length > 0,
      };
    },
  });
}

// After the load event and the first contentful paint (reported a little later): navigation
// timing, the paint, the script marks and the hook's readiness.
async function measure(tab, file) {
  await tab.goto(pathToFileURL(file).href, { waitUntil: 'load' });
  return tab.evaluate(() => new Promise((resolve) => {
    const t0 = performance.now();
    (function poll() {
      const fcp = performance.getEntriesByName('first-contentful-paint')[0];
      if (!fcp && performance.now() - t0 < 3000) return void setTimeout(poll, 10);
      const nav = performance.getEntriesByType('navigation')[0];
      const mark = (m) => (performance.getEntriesByName(m)[0] || {}).startTime;
      resolve({
        load: nav.loadEventEnd, fcp: fcp ? fcp.startTime : NaN,
        ready: window.__ready || null, s1: mark('s2') - mark('s1'), s2: mark('s3') - mark('s2'),
      });
    })();
  }));
}

// The first load of each page in a browser of its own, as after a learner starts the program; the
// pages take turns at going first.
async function coldLoads() {
  const cold = { real: [], ref: [] };
  for (let i = 0; i < 2 * COLD; i++) {
    const k = i % 2 ? 'ref' : 'real';
    const b = await launch();
    try {
      const tab = await b.context.newPage();
      if (k === 'real') await tab.addInitScript(watchHook);
      const r = await measure(tab, files[k]);
      cold[k].push(r);
    } finally {
      await b.close();
    }
  }
  return cold;
}

(async () => {
  const cold = await coldLoads();
  const b = await launch();
  try {
    const tabs = { real: await b.context.newPage(), ref: await b.context.newPage(), marked: await b.context.newPage() };
    const errors = [];
    tabs.real.on('pageerror', (e) => errors.push(String(e)));
    await tabs.real.addInitScript(watchHook);
    const got = { real: [], ref: [], marked: [] };
    for (let i = 0; i < WARMUP + LOADS; i++) {
      const order = i % 2 ? ['ref', 'real', 'marked'] : ['real', 'ref', 'marked'];
      for (const k of order) got[k].push(await measure(tabs[k], files[k]));
    }
    for (const k in got) got[k] = got[k].slice(WARMUP);

    const notReady = got.real.filter((r) => !r.ready || !r.ready.drawn).length;
    const ready = median(got.real.map((r) => (r.ready ? r.ready.at : NaN)));
    const refLoad = median(got.ref.map((r) => r.load));
    const label = 'page: ready, QW set with the builder drawn (median of ' + LOADS + ' loads)';
    let value = ms(ready);
    if (notReady) value += ' (builder not drawn in ' + notReady + ' of ' + LOADS + ' loads)';
    if (errors.length) value += ' (page error: ' + errors[0] + ')';
    row(label, value, ms(refLoad) + ' (load, script-less page)', ratio(ready, refLoad), '≤ 1.50×');
    const load = median(got.real.map((r) => r.load));
    row('page: load event (median)', ms(load), ms(refLoad) + ' (script-less page)', ratio(load, refLoad), '');
    const coldReady = median(cold.real.map((r) => (r.ready ? r.ready.at : NaN)));
    const coldLoad = median(cold.real.map((r) => r.load)), coldRef = median(cold.ref.map((r) => r.load));
    row('page: first load in a fresh browser (median of ' + COLD + ' browsers each)',
      ms(coldReady) + ' ready, ' + ms(coldLoad) + ' load event', ms(coldRef) + ' (load, script-less page)',
      ratio(coldReady, coldRef) + ' ready, ' + ratio(coldLoad, coldRef) + ' load', '');
    const fcp = median(got.real.map((r) => r.fcp)), refFcp = median(got.ref.map((r) => r.fcp));
    row('page: first contentful paint (median)', ms(fcp), ms(refFcp) + ' (script-less page)', ratio(fcp, refFcp), '');
    row('page: first script runs (data, engine; median)', ms(median(got.marked.map((r) => r.s1))), '', '', '');
    row('page: second script runs (UI start-up; median)', ms(median(got.marked.map((r) => r.s2))), '', '', '');
  } finally {
    await b.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
})().catch((e) => {
  // The rest of the table is still worth having: say what failed in the row and on standard error.
  console.error(e);
  fs.rmSync(dir, { recursive: true, force: true });
  row('page: ready, QW set with the builder drawn', 'failed: ' + String(e.message || e).split('\n')[0], '', '', '≤ 1.50×');
});
