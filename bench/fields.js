'use strict';
// Field rows of the table: how long the pages take to answer typed text, from the fuzz tier's generated
// hostile texts (tests/fuzz-text.js, the same seeds as the tests). In Node, every reader of typed text
// (tests/engine/readers.js) in CPU time: median and worst per reader over the generated texts, and the
// growth of its worst run from 1 KB to 100 KB (each run of the tier's 19 kinds, least of three timings,
// read in a worker that is stopped after FIELDS_CAP CPU seconds). In headless Chromium, every field of both
// pages (tests/browser/fields.js): median and worst per field from the text put in to the page laid out
// again, and the growth of its worst run from 1 KB to 100 KB.
// Usage: node bench/fields.js <lesson page> <Ionarium page>
// Prints Markdown table rows: | figure | Quentor | reference | ratio | target |
const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');
const { Worker } = require('worker_threads');
const { ms, ratio, row, group } = require('./table');

const TESTS = path.join(__dirname, '..', 'tests');
const fz = require(path.join(TESTS, 'fuzz-text'));
const [lessonPath, ionariumPath] = process.argv.slice(2);
const CAP = 1000 * (Number(process.env.FIELDS_CAP) || 10);
const OUTLIERS = `no text over ${fz.MULTIPLE}× the median (or ${fz.FLOOR} ms)`;
const LINEAR = '≤ 100× (linear)';
const say = (s) => process.stderr.write(s + '\n');
const SEED = 0x0f1e1d5;

// Worst CPU time (ms) over the texts, each read in a worker; Infinity when a text was stopped at CAP.
async function worstInWorker(name, texts) {
  let worst = 0, w = null;
  for (const text of texts) {
    if (!w) w = new Worker(path.join(TESTS, 'engine', 'readers-worker.js'), { workerData: name });
    const t0 = fz.cpu();
    const r = await new Promise((resolve) => {
      const timer = setInterval(() => { if (fz.cpu() - t0 > CAP) { clearInterval(timer); resolve(null); } }, 20);
      w.once('message', (m) => { clearInterval(timer); resolve(m); });
      w.postMessage({ text, limit: Infinity });
    });
    if (!r) {
      await w.terminate();
      w = null;
      return Infinity;
    }
    worst = Math.max(worst, r.ms);
  }
  if (w) await w.terminate();
  return worst;
}

const at = (x) => (x === Infinity ? `over ${group(CAP / 1000, 0)} s (stopped)` : ms(x));
function growthRow(label, small, big) {
  row(label + ': worst of the 19 long runs, 1 KB → 100 KB', at(big) + ' at 100 KB', at(small) + ' at 1 KB',
    big === Infinity ? 'over ' + ratio(CAP, small) : ratio(big, small), LINEAR);
}
function spreadRow(label, count, median, worst) {
  row(label + ': ' + group(count, 0) + ' generated texts, median and worst', 'median ' + ms(median) + ', worst ' + ms(worst),
    '', ratio(worst, median) + ' (worst over median)', OUTLIERS);
}

async function readers() {
  const { READERS } = await import(pathToFileURL(path.join(TESTS, 'engine', 'readers.js')).href);
  for (let k = 0; k < READERS.length; k++) {
    const r = READERS[k];
    say('bench: fields, Node: ' + r.name + '...');
    const texts = fz.generator(SEED + k).inputs(2500, { plausible: r.plausible, sizes: [1000] });
    const times = texts.map((s) => {
      const t = fz.cpu();
      try { r.run(s); } catch (e) { /* the fuzz tier reports exceptions; here only the time counts */ }
      return fz.cpu() - t;
    });
    spreadRow('fields, Node (CPU): ' + r.name, texts.length, fz.median(times), Math.max(...times));
    const small = await worstInWorker(r.name, fz.RUNS.map((run) => run(1000)));
    const big = await worstInWorker(r.name, fz.RUNS.map((run) => run(100000)));
    growthRow('fields, Node (CPU): ' + r.name, small, big);
  }
}

async function pages() {
  const { launch, openPage, openIonarium } = require(path.join(TESTS, 'browser', 'lib'));
  const { LESSON_FIELDS, IONARIUM_FIELDS, drive } = require(path.join(TESTS, 'browser', 'fields'));
  const b = await launch();
  try {
    for (const [label, file, fields, opener, seed] of [['lesson', lessonPath, LESSON_FIELDS, openPage, 20261223],
      ['Ionarium', ionariumPath, IONARIUM_FIELDS, openIonarium, 20261224]]) {
      if (!file || !fs.existsSync(file)) {
        row('fields, ' + label, 'not built (' + file + ' missing)', '', '', OUTLIERS);
        continue;
      }
      say('bench: fields, Chromium: ' + label + '...');
      const page = await opener(b.context, '', { url: pathToFileURL(file).href });
      const g = fz.generator(seed), lesson = opener === openPage;
      const inputs = fields.map((f) => g.inputs(f.count, { plausible: f.plausible, sizes: f.sizes || [1000, 100000] }));
      const all = await drive(page, fields, inputs, lesson);
      // The long runs alone, at each size: the address only at 1 KB (a 100 KB address is not the page's work).
      const runs = (n) => fields.map((f) => ((f.sizes || [1000, 100000]).includes(n) ? fz.RUNS.map((run) => run(n)) : []));
      const small = await drive(page, fields, runs(1000), lesson), big = await drive(page, fields, runs(100000), lesson);
      for (const [k, f] of fields.entries()) {
        const name = `fields, ${label} (Chromium): ${f.name}`;
        spreadRow(name, inputs[k].length, all[f.name].median, all[f.name].worst);
        if ((f.sizes || [1000, 100000]).includes(100000)) growthRow(name, small[f.name].worst, big[f.name].worst);
      }
      if (page.errors.length) say('bench: page errors: ' + page.errors.slice(0, 3).join('; '));
      await page.close();
    }
  } finally {
    await b.close();
  }
}

(async () => {
  try {
    await readers();
  } catch (e) {
    row('fields, Node', 'failed: ' + String(e.message || e).split('\n')[0], '', '', OUTLIERS);
  }
  try {
    await pages();
  } catch (e) {
    row('fields, Chromium', 'failed: ' + String(e.message || e).split('\n')[0], '', '', OUTLIERS);
  }
})();
