'use strict';
// Where a page's start-up time goes: cold loads of the page and of its script-less copy (each load the
// first of a fresh browser, the two taking turns), each traced on the renderer's main thread from the
// start of navigation to the first paint after the load event, and split into phases:
//   parse        the HTML parser's own time (its scripts and the fragments that scripts parse not included);
//   script i     compile and run of the i-th script, its own time; nested in it and listed apart:
//                the style and layout that a script forces (with the function that forced it, and the
//                source file that function stands in when the sources are beside the page), and the
//                parsing of the markup that scripts assign;
//   style, layout, paint   the rendering work between frames (paint: pre-paint, paint, layerize, commit),
//                with the layout's slowest inner step (such as SVG text) listed apart;
//   gc           garbage collection.
// Then the document snapshot's cost (outerHTML of the document element, the first call in a fresh page of
// the same document, with no script run before it) on the script-less copy.
// Each phase in the main thread's CPU time (the trace's thread durations, which a busy machine inflates
// less) and in wall time (where it is much the larger on a quiet machine, the thread waited rather than
// worked). Tracing slows the page, so read these as a split of the time, not as load times.
// Usage: [CPU=<slowdown>] node bench/where.js <page> [loads per side, default 9] [source folder, default page/]
// Prints a Markdown table: | phase | page, CPU | copy, CPU | difference, CPU | page, wall | copy, wall |
const fs = require('fs');
const os = require('os');
const path = require('path');
const { pathToFileURL } = require('url');
const { chromium } = require('playwright-core');
const { subjects } = require('./pageload');
const { median, group } = require('./table');

const [pagePath, loadsArg, srcArg] = process.argv.slice(2);
if (!pagePath) {
  console.error('usage: node bench/where.js <page> [loads per side] [source folder]');
  process.exit(2);
}
const LOADS = Number(loadsArg) || 9;
const SRC = srcArg || path.join(__dirname, '..', 'page');
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
// CPU=4 slows the renderer's CPU four times, as bench/run's slowed rows do.
const SLOW = Number(process.env.CPU) || 1;
const ARGS = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];
const CATEGORIES = ['devtools.timeline', 'disabled-by-default-devtools.timeline',
  'disabled-by-default-devtools.timeline.stack', 'blink.user_timing', 'v8.execute', 'v8', 'loading', 'blink',
  'disabled-by-default-v8.cpu_profiler'];
const say = (s) => process.stderr.write(s + '\n');

// Line in the built page → source file and line, found by looking each source file up in the page.
function sourceMap(html) {
  const files = [];
  (function walk(d) {
    if (!fs.existsSync(d)) return;
    for (const e of fs.readdirSync(d, { withFileTypes: true })) {
      const p = path.join(d, e.name);
      if (e.isDirectory()) walk(p);
      else if (/\.js$/.test(e.name)) files.push(p);
    }
  })(SRC);
  const spans = [], lines = html.split('\n');
  for (const f of files) {
    const text = fs.readFileSync(f, 'utf8').replace(/\n+$/, '');
    const at = text.length > 40 ? html.indexOf(text) : -1;
    if (at < 0) continue;
    const first = html.slice(0, at).split('\n').length;  // 1-based line of the file's first line
    spans.push({ file: path.relative(path.join(SRC, '..'), f), first, last: first + text.split('\n').length - 1 });
  }
  return (line) => {  // line is 1-based
    const s = spans.filter((x) => line >= x.first && line <= x.last).sort((a, b) => (a.last - a.first) - (b.last - b.first))[0];
    if (s) return s.file + ':' + (line - s.first + 1);
    const text = (lines[line - 1] || '').trim();
    return 'page line ' + line + (text ? ' `' + text.slice(0, 48).replace(/[|`]/g, ' ') + '`' : '');
  };
}

// One traced load in a fresh browser: the main thread's complete events and the navigation marks.
async function tracedLoad(file) {
  const browser = await chromium.launch({ executablePath: CHROMIUM, headless: true, args: ARGS });
  try {
    const context = await browser.newContext({ viewport: { width: 1200, height: 800 } });
    const tab = await context.newPage();
    if (SLOW > 1) await (await context.newCDPSession(tab)).send('Emulation.setCPUThrottlingRate', { rate: SLOW });
    await browser.startTracing(tab, { categories: CATEGORIES });
    await tab.goto(pathToFileURL(file).href, { waitUntil: 'load' });
    await tab.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 50))));
    const trace = JSON.parse(String(await browser.stopTracing()));
    return trace.traceEvents || trace;
  } finally {
    await browser.close();
  }
}

// The cost of the document snapshot: outerHTML of the document element, first call, fresh browser.
async function snapshotCost(file) {
  const browser = await chromium.launch({ executablePath: CHROMIUM, headless: true, args: ARGS });
  try {
    const tab = await (await browser.newContext()).newPage();
    await tab.goto(pathToFileURL(file).href, { waitUntil: 'load' });
    return await tab.evaluate(() => {
      const t0 = performance.now();
      const s = document.documentElement.outerHTML;
      return s.length ? performance.now() - t0 : NaN;
    });
  } finally {
    await browser.close();
  }
}

// The main thread's CPU time of an event (thread duration), so that other work on the machine does not
// count; its wall time where the trace has no thread time.
const cpu = (e) => (e.tdur != null ? e.tdur : e.dur);

const RENDER = { UpdateLayoutTree: 'style', Layout: 'layout', PrePaint: 'paint', Paint: 'paint', Layerize: 'paint',
  Commit: 'paint', UpdateLayer: 'paint' };
const GC = /^(MinorGC|MajorGC|V8\.GC_)/;

// Splits one trace into phases (milliseconds of the main thread's own time).
function phases(events, where, fileUrl) {
  // The main thread of the renderer that parsed the file (not the one of the first blank page).
  const main = events.find((e) => e.name === 'ParseHTML' && /^file:/.test(((e.args || {}).beginData || {}).url || ''));
  if (!main) throw new Error('no parsing of the page in the trace');
  const mine = events.filter((e) => e.pid === main.pid && e.tid === main.tid);
  const nav = mine.filter((e) => e.name === 'navigationStart').map((e) => e.ts).sort((a, b) => b - a)[0];
  const loadEnd = mine.filter((e) => e.name === 'loadEventEnd' || e.name === 'MarkLoad').map((e) => e.ts).sort((a, b) => a - b)[0];
  const xs = mine.filter((e) => e.ph === 'X' && e.dur > 0 && e.ts >= nav).sort((a, b) => a.ts - b.ts || b.dur - a.dur);
  // The first commit of a frame after the load event ends the window.
  const end = (xs.find((e) => e.name === 'Commit' && e.ts > loadEnd) || { ts: Infinity }).ts + 1;
  // Each phase in CPU time and in wall time: where the wall time is much the larger on a quiet machine,
  // the thread waited (for a font, say) rather than worked.
  const out = { cpu: {}, wall: {} };
  const add = (k, c, w) => {
    if (c !== undefined) out.cpu[k] = (out.cpu[k] || 0) + c;
    out.wall[k] = (out.wall[k] || 0) + w;
  };
  // The function (and its place in the sources) on top of the stack the trace recorded for an event.
  const caller = (e) => {
    const d = (e.args && (e.args.beginData || e.args.data)) || {};
    const top = (d.stackTrace || []).find((f) => f.lineNumber != null);
    return top ? (top.functionName || '(top level)') + ' at ' + where(top.lineNumber) : 'an unknown caller';
  };
  const stack = [];
  const known = (name) => name === 'ParseHTML' || name === 'EvaluateScript' || RENDER[name] || GC.test(name);
  let scripts = 0, skipUntil = 0;
  for (const e of xs) {
    if (e.ts >= end) break;
    while (stack.length && stack[stack.length - 1].ts + stack[stack.length - 1].dur <= e.ts) stack.pop();
    const script = stack.find((x) => x.scriptNo);
    // Scripts of the file only: the automation's own evaluations are left out with everything nested in them.
    if (e.name === 'EvaluateScript' && ((e.args || {}).data || {}).url !== fileUrl) { skipUntil = e.ts + e.dur; continue; }
    if (e.ts < skipUntil) continue;
    if (known(e.name)) {
      // Own time: the event less the known events nested in it (found by looking ahead).
      let own = cpu(e), ownWall = e.dur;
      const kids = [];
      for (const k of xs) {
        if (k.ts <= e.ts && k !== e) continue;
        if (k.ts >= e.ts + e.dur) break;
        if (k === e || !known(k.name)) continue;
        if (kids.some((p) => k.ts >= p.ts && k.ts < p.ts + p.dur)) continue;  // nested deeper
        kids.push(k);
        own -= cpu(k);
        ownWall -= k.dur;
      }
      const ms = own / 1000, wall = ownWall / 1000;
      if (e.name === 'EvaluateScript') {
        scripts += 1;
        e.scriptNo = scripts;
        add('script ' + scripts, ms, wall);
      } else if (e.name === 'ParseHTML') {
        add(script ? 'script ' + script.scriptNo + ': markup assigned by ' + caller(e) + ', parsed' : 'parse', ms, wall);
      } else if (GC.test(e.name)) {
        add('gc', ms, wall);
      } else if (script) {
        const what = RENDER[e.name] === 'style' ? 'style' : RENDER[e.name] === 'layout' ? 'layout' : 'paint';
        const k = 'script ' + script.scriptNo + ': ' + what + ' forced by ' + caller(e);
        add(k, ms, wall);
      } else {
        add(RENDER[e.name], ms, wall);
      }
      add('total', ms, wall);
    } else if (/Svg|SVG|Shape|Font/.test(e.name) && stack.some((x) => x.name === 'Layout') &&
      !stack.some((x) => /Svg|SVG|Shape|Font/.test(x.name))) {
      // Text shaping, fonts and SVG text inside a layout (already counted in the layout's time).
      add('layout: of which ' + e.name, cpu(e) / 1000, e.dur / 1000);
    }
    stack.push(e);
  }
  // The sampling profiler's view of the page's scripts: each sample taken while one of them ran goes to
  // the function on top of the JavaScript stack (native work it calls, such as serialising the document or
  // a forced style pass, counts to that function).
  const spans = xs.filter((e) => e.scriptNo).map((e) => [e.ts, e.ts + e.dur]);
  for (const [k, v] of Object.entries(samplesByFunction(events, main.pid, spans, where))) add('js: ' + k, undefined, v);
  return out;
}

function samplesByFunction(events, pid, spans, where) {
  const prof = events.find((e) => e.name === 'Profile' && e.pid === pid);
  if (!prof) return {};
  const nodes = new Map(), samples = [], deltas = [];
  for (const c of events) {
    if (c.name !== 'ProfileChunk' || c.pid !== pid || c.id !== prof.id) continue;
    const d = c.args.data, cp = d.cpuProfile || {};
    for (const n of cp.nodes || []) nodes.set(n.id, n);
    for (const x of cp.samples || []) samples.push(x);
    for (const x of d.timeDeltas || []) deltas.push(x);
  }
  const out = {};
  let ts = prof.args.data.startTime;
  for (let i = 0; i < samples.length; i++) {
    ts += deltas[i] || 0;
    const dur = deltas[i + 1] || 0, n = nodes.get(samples[i]);
    if (!n || !spans.some(([a, b]) => ts >= a && ts < b)) continue;
    const f = n.callFrame || {};
    const k = f.url ? (f.functionName || '(top level)') + ' at ' + where(f.lineNumber + 1) : f.functionName || '(native)';
    out[k] = (out[k] || 0) + dur / 1000;
  }
  return out;
}

(async () => {
  const s = subjects(pagePath);
  const where = sourceMap(s.html);
  try {
    const got = { real: [], ref: [] }, snap = [];
    for (let i = 0; i < LOADS; i++) {
      for (const k of i % 2 ? ['ref', 'real'] : ['real', 'ref']) got[k].push(phases(await tracedLoad(s.files[k]), where, pathToFileURL(s.files[k]).href));
      snap.push(await snapshotCost(s.files.ref));
      say('  ' + (i + 1) + ' of ' + LOADS);
    }
    const keys = [...new Set([...got.real, ...got.ref].flatMap((o) => Object.keys(o.wall)))];
    const order = (k) => (k === 'total' ? 6 : k === 'parse' ? 0 : k.startsWith('script') ? 1 : k.startsWith('style') ? 2
      : k.startsWith('layout') ? 3 : k === 'paint' ? 4 : k.startsWith('js: ') ? 7 : 5);
    keys.sort((a, b) => order(a) - order(b) || a.localeCompare(b));
    const fmt = (x) => (Number.isFinite(x) ? group(x, 1) + ' ms' : '');
    console.log('Main-thread time of a cold load, CPU and wall, median of ' + LOADS + ' traced loads per side (tracing slows both):');
    console.log();
    console.log('| Phase | Page, CPU | Copy, CPU | Difference, CPU | Page, wall | Copy, wall |');
    console.log('|---|---|---|---|---|---|');
    let split = false;
    for (const k of keys) {
      const m = (side, kind) => median(got[side].map((o) => o[kind][k] || 0));
      const [a, b, aw, bw] = [m('real', 'cpu'), m('ref', 'cpu'), m('real', 'wall'), m('ref', 'wall')];
      if (k.startsWith('js: ') && !split) {
        split = true;
        console.log('| *the scripts\' time by function (sampled; native work counts to the function that called it)* | | | | | |');
      }
      if (aw < 0.25 && bw < 0.25) continue;
      const c = k.startsWith('js: ') ? ['', '', ''] : [fmt(a), fmt(b), fmt(a - b)];
      console.log('| ' + (k === 'total' ? '**all phases**' : k) + ' | ' + c.join(' | ') + ' | ' + fmt(aw) + ' | ' + fmt(bw) + ' |');
    }
    console.log('| snapshot: outerHTML of the document element, first call (on the copy, untraced) | | | | ' +
      fmt(median(snap)) + ' | |');
  } finally {
    s.cleanup();
  }
})().catch((e) => {
  console.error(e);
  process.exitCode = 1;
});
