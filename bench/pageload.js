'use strict';
// Loading a page in headless Chromium against its script-less copy: the same document with every script
// turned into a comment of equal length (the same bytes to read and parse, the same markup and style,
// no script). Shared by the lesson's and Ionarium's rows.
//
// The real page is loaded twice over: as it is, for its load event, and with the caller's readiness probe
// (page.js, ionarium.js) for the moment it is ready and painted. The probe asks the browser for a frame,
// which while the page loads makes it render before the load event; so the probed loads give no load
// event, and the plain ones are timed exactly as the copy is.
// Every load reports, in milliseconds from the start of navigation:
//   load   the end of the load event (navigation timing);
//   fcp    the first contentful paint, the first frame painted after layout with content in it;
//   ready, readyOk, frame  the page's own readiness signal, when the caller installs one (page.js);
//   marks  the moments of the performance marks named m1, m2, ... (the marked copy only).
// Warm loads reuse one browser, one tab per subject, the subjects taking turns. Cold loads start a fresh
// browser with a fresh profile for every single load, the subjects again taking turns, so that neither
// side profits from a compiled-script cache or a started renderer.
const fs = require('fs');
const os = require('os');
const path = require('path');
const { pathToFileURL } = require('url');
const { launch } = require('../tests/browser/lib');

// An inline script element, with or without attributes.
const SCRIPT = /<script(\s[^>]*)?>[\s\S]*?<\/script>/gi;

// The same bytes with no script: each script element becomes a comment of exactly its length. Inside a
// comment "--" may not appear, so dashes turn into underscores (one byte each, the length stays).
function scriptless(html) {
  return html.replace(SCRIPT, (s) => {
    const open = s.indexOf('>') + 1, close = s.length - '</script>'.length;
    const body = s.slice(open, close).replace(/-/g, '_');
    const pad = s.length - body.length - '<!---->'.length;
    return '<!--' + body + ' '.repeat(pad) + '-->';
  });
}

// The page with a performance mark before each script and one after the last (m1, m2, ...): the run time
// of script i is m(i+1) − m(i). The marks are tiny scripts of their own; the copy is timed apart from
// the other subjects and only for these differences.
function marked(html) {
  const count = (html.match(SCRIPT) || []).length;
  let n = 0;
  return html.replace(SCRIPT, (s) => {
    n += 1;
    const before = '<script>performance.mark("m' + n + '")</script>';
    return n === count ? before + s + '<script>performance.mark("m' + (n + 1) + '")</script>' : before + s;
  });
}

function scriptCount(html) {
  return (html.match(SCRIPT) || []).length;
}

// Writes the subjects of one page into a scratch folder: real (the page itself, read where it lies),
// ref (the script-less copy) and marked. The copy must keep the page's size to the byte.
function subjects(pagePath) {
  const html = fs.readFileSync(pagePath, 'utf8');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quentor-bench-page-'));
  const real = path.resolve(pagePath);
  const files = { real, probed: real, ref: path.join(dir, 'no-script.html'), marked: path.join(dir, 'marked.html') };
  fs.writeFileSync(files.ref, scriptless(html));
  fs.writeFileSync(files.marked, marked(html));
  if (fs.statSync(files.ref).size !== fs.statSync(files.real).size) throw new Error('the script-less copy differs in size');
  return { html, dir, files, scripts: scriptCount(html), cleanup() { fs.rmSync(dir, { recursive: true, force: true }); } };
}

// After the load event, waits for the first contentful paint (reported a little later) and collects
// the figures of this load.
async function measure(tab, file) {
  await tab.goto(pathToFileURL(file).href, { waitUntil: 'load' });
  return tab.evaluate(() => new Promise((resolve) => {
    const t0 = performance.now();
    (function poll() {
      const fcp = performance.getEntriesByName('first-contentful-paint')[0];
      const nav = performance.getEntriesByType('navigation')[0];
      if ((!fcp || !nav || !nav.loadEventEnd) && performance.now() - t0 < 5000) return void setTimeout(poll, 5);
      const marks = {};
      for (const m of performance.getEntriesByType('mark')) marks[m.name] = m.startTime;
      const r = window.__benchReady;
      resolve({
        load: nav ? nav.loadEventEnd : NaN, fcp: fcp ? fcp.startTime : NaN, marks,
        ready: r ? r.at : undefined, readyOk: r ? r.ok : undefined, frame: r ? r.frame : undefined,
      });
    })();
  }));
}

// Opens a tab for one subject; `readiness` (a function run in the page before its scripts, see page.js)
// is installed only on the probed loads of the real page, whose scripts it watches. Page errors are
// collected.
async function tabFor(context, kind, readiness, errors) {
  const tab = await context.newPage();
  if (kind === 'probed') await tab.addInitScript(readiness);
  tab.on('pageerror', (e) => errors.push(String(e.message || e).split('\n')[0]));
  return tab;
}

// Warm loads: `loads` timed rounds after `warmup` untimed ones, the subjects taking turns at going first;
// the marked copy after them. Returns { real: [...], probed: [...], ref: [...], marked: [...] } (probed
// empty without a readiness probe).
async function warm(s, { loads, warmup = 3, readiness, withMarked = true, errors = [] }) {
  const b = await launch();
  try {
    const sides = readiness ? ['real', 'ref', 'probed'] : ['real', 'ref'];
    const kinds = withMarked ? sides.concat('marked') : sides;
    const tabs = {};
    for (const k of kinds) tabs[k] = await tabFor(b.context, k, readiness, errors);
    const got = { real: [], probed: [], ref: [], marked: [] };
    for (let i = 0; i < warmup + loads; i++) {
      const order = turn(sides, i);
      if (withMarked) order.push('marked');
      for (const k of order) {
        const r = await measure(tabs[k], s.files[k]);
        if (i >= warmup) got[k].push(r);
      }
    }
    return got;
  } finally {
    await b.close();
  }
}

// The subjects in the order of round i: each goes first in turn.
function turn(sides, i) {
  const k = i % sides.length;
  return sides.slice(k).concat(sides.slice(0, k));
}

// Cold loads: `samples` per side, each the first load of a browser started for it alone (its start-up
// is not timed: the clock starts at navigation). The sides alternate, and which goes first alternates
// from pair to pair. `progress` is called after each pair. With `cpu` above 1 the renderer's CPU is
// slowed that many times (as on a slow school laptop), for both sides alike. Before navigating, each
// browser is left SETTLE milliseconds to finish starting its own processes, which on a machine with few
// cores would otherwise take turns with the page being timed; the page's renderer stays as cold.
const SETTLE = Number(process.env.BENCH_SETTLE_MS || 1000);
async function cold(s, { samples, readiness, errors = [], progress = () => {}, cpu = 1 }) {
  const sides = readiness ? ['real', 'ref', 'probed'] : ['real', 'ref'];
  const got = { real: [], probed: [], ref: [] };
  for (let i = 0; i < samples; i++) {
    const order = turn(sides, i);
    for (const k of order) {
      const b = await launch();
      try {
        const tab = await tabFor(b.context, k, readiness, errors);
        if (cpu > 1) await (await b.context.newCDPSession(tab)).send('Emulation.setCPUThrottlingRate', { rate: cpu });
        await new Promise((r) => setTimeout(r, SETTLE));
        got[k].push(await measure(tab, s.files[k]));
      } finally {
        await b.close();
      }
    }
    progress(i + 1);
  }
  return got;
}

// Run time of script i (1-based) in each marked load.
function scriptTimes(markedLoads, i) {
  return markedLoads.map((r) => r.marks['m' + (i + 1)] - r.marks['m' + i]);
}

module.exports = { scriptless, marked, scriptCount, subjects, measure, warm, cold, scriptTimes };
