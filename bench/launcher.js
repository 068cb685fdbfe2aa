'use strict';
// The launcher against a shell one-liner doing the same work: make the folders, write the lesson and
// Ionarium beside it, start the opener on the lesson in the background. Both find the same stub opener
// first on PATH. The runs alternate (spawn_time) so that drift on a shared machine hits both alike.
// Usage: node bench/launcher.js <spawn_time helper> <quentor binary> <page> <ionarium page> [runs]
// Prints Markdown table rows: | figure | Quentor | reference | ratio | target |
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');
const { median, ms, kib, ratio, row } = require('./table');

const [timer, bin, page, companion, runsArg] = process.argv.slice(2);
if (!timer || !bin || !page || !companion) {
  console.error('usage: node bench/launcher.js <spawn_time> <quentor binary> <page> <ionarium page> [runs]');
  process.exit(2);
}
const RUNS = Number(runsArg) || 200;
const WARMUP = 10;

// The reference: what the launcher does, as a user would type it. The lesson first, then Ionarium in
// the folder beside the lesson's, then the opener on the lesson.
const ONE_LINER = 'o="$XDG_DATA_HOME/Orvanta" && mkdir -p "$o/Quentor" "$o/ionarium"'
  + ' && cp "$PAGE" "$o/Quentor/OVT_Quentor.html" && cp "$COMPANION" "$o/ionarium/index.html"'
  + ' && { xdg-open "$o/Quentor/OVT_Quentor.html" >/dev/null 2>&1 & }';
// Where each page lands under the base folder, and what it must hold.
const FILES = [
  { what: 'the lesson', rel: ['Orvanta', 'Quentor', 'OVT_Quentor.html'], src: page },
  { what: 'Ionarium', rel: ['Orvanta', 'ionarium', 'index.html'], src: companion },
];

const root = fs.mkdtempSync(path.join(os.tmpdir(), 'quentor-bench-'));
const stubDir = path.join(root, 'bin');
const stub = path.join(stubDir, 'xdg-open');
for (const d of ['bin', 'home', 'tmp']) fs.mkdirSync(path.join(root, d));

function envFor(name) {
  return {
    PATH: stubDir + ':/usr/bin:/bin', HOME: path.join(root, 'home'), TMPDIR: path.join(root, 'tmp'),
    XDG_DATA_HOME: path.join(root, name), PAGE: path.resolve(page), COMPANION: path.resolve(companion),
    STUB_LOG: path.join(root, name + '.opened'),
  };
}
const subjects = [
  { name: 'quentor', argv: [path.resolve(bin)] },
  { name: 'shell one-liner', argv: ['/bin/sh', '-c', ONE_LINER] },
];

function waitFor(file) {
  for (let i = 0; i < 300 && !fs.existsSync(file); i++) spawnSync('/bin/sleep', ['0.01']);
  return fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : null;
}

try {
  // First make sure both really do the work: both pages land byte for byte, the opener gets the lesson's path.
  fs.writeFileSync(stub, '#!/bin/sh\nprintf "%s" "$1" > "$STUB_LOG.part" && mv "$STUB_LOG.part" "$STUB_LOG"\n',
    { mode: 0o755 });
  for (const f of FILES) f.bytes = fs.readFileSync(f.src);
  subjects.forEach((s, i) => {
    const env = envFor('check' + i);
    const r = spawnSync(s.argv[0], s.argv.slice(1), { env, stdio: 'ignore' });
    if (r.status !== 0) throw new Error(s.name + ' exited with ' + r.status);
    for (const f of FILES) {
      const target = path.join(env.XDG_DATA_HOME, ...f.rel);
      if (!fs.existsSync(target) || !f.bytes.equals(fs.readFileSync(target))) throw new Error(s.name + ' did not write ' + f.what);
    }
    const lesson = path.join(env.XDG_DATA_HOME, ...FILES[0].rel);
    if (waitFor(env.STUB_LOG) !== lesson) throw new Error(s.name + ' did not start the opener on the lesson');
  });

  // For the measured runs, the cheapest possible opener: a program that exits at once.
  fs.rmSync(stub);
  fs.symlinkSync('/bin/true', stub);

  // One line per run from the helper: "<subject> <microseconds> <max RSS KiB>". Subject 2, /bin/true,
  // is the bare cost of starting and reaping a process on this machine.
  const out = spawnSync(timer, [String(RUNS), String(WARMUP), '--', subjects[0].argv[0],
    '--', ...subjects[1].argv, '--', '/bin/true'], { env: envFor('data'), maxBuffer: 64 << 20 });
  if (out.status !== 0) throw new Error('spawn_time failed: ' + out.stderr);
  const times = [[], [], []], rss = [[], [], []];
  for (const line of String(out.stdout).trim().split('\n')) {
    const [k, us, kb] = line.split(' ').map(Number);
    times[k].push(us / 1000);
    rss[k].push(kb);
  }

  const tq = median(times[0]), ts = median(times[1]), base = median(times[2]);
  row('launcher: start to exit (median of ' + RUNS + ' runs)', ms(tq), ms(ts) + ' (shell one-liner)',
    ratio(tq, ts), '≤ 1.00×');
  row('launcher: same, less the cost of starting any process (' + ms(base) + ')', ms(tq - base),
    ms(ts - base) + ' (shell one-liner)', ratio(tq - base, ts - base), '');
  // The kernel charges each run its peak resident set, children it waited for included.
  const mq = median(rss[0]), msh = median(rss[1]);
  row('launcher: peak memory (max RSS, median of the runs)', kib(mq), kib(msh) + ' (shell one-liner)',
    ratio(mq, msh), '');
} catch (e) {
  // The rest of the table is still worth having: say what failed in the row and on standard error.
  console.error(e);
  row('launcher: start to exit', 'failed: ' + String(e.message || e).split('\n')[0], '', '', '≤ 1.00×');
} finally {
  fs.rmSync(root, { recursive: true, force: true });
}
