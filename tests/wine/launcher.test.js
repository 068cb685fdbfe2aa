'use strict';
// Runs the real quentor.exe under Wine, in one fresh prefix shared by the cases. Our stub takes the
// place of rundll32.exe in the prefix's system folder. Each case copies the launcher into its own
// folder with a second, planted copy of the stub beside it (which must never run), starts it through
// runner.exe with the environment the case needs, then reads what the stub recorded and what landed
// on disk.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');

const PAGE = process.env.QUENTOR_PAGE;
const EXE = process.env.QUENTOR_EXE;
const RUNNER = process.env.QUENTOR_WINE_RUNNER;
const STUB = process.env.QUENTOR_WINE_STUB;
const WINE = process.env.WINE || 'wine';
const WINESERVER = process.env.WINESERVER || 'wineserver';
const NAME = 'OVT_Quentor.html';

let sandbox;
let wineEnv;
let page;

// Drive Z: is the Unix root.
const winPath = (p) => 'Z:' + p.replace(/\//g, '\\');

// Output goes through files, not pipes: Wine's background services inherit the handles and
// would otherwise hold a pipe open long after the program itself has ended.
function wine(args, timeout = 120000) {
  const out = path.join(sandbox, 'wine.out');
  const err = path.join(sandbox, 'wine.err');
  const fds = [fs.openSync(out, 'w'), fs.openSync(err, 'w')];
  let r;
  try {
    r = spawnSync(WINE, args, { env: wineEnv, stdio: ['ignore', fds[0], fds[1]], timeout });
  } finally {
    fds.forEach((fd) => fs.closeSync(fd));
  }
  if (r.error) throw r.error;
  return { status: r.status, stdout: fs.readFileSync(out, 'utf8'), stderr: fs.readFileSync(err, 'utf8') };
}

function wineserver(flag) {
  spawnSync(WINESERVER, [flag], { env: wineEnv, stdio: 'ignore', timeout: 30000 });
}

test.before(() => {
  page = fs.readFileSync(PAGE);
  const tmp = fs.existsSync(os.tmpdir()) ? os.tmpdir() : '/tmp';
  sandbox = fs.mkdtempSync(path.join(tmp, 'quentor-wine-'));
  for (const d of ['home', 'tmp']) fs.mkdirSync(path.join(sandbox, d));
  // Wine keeps its server socket under TMPDIR and its menus under HOME: both inside the sandbox.
  wineEnv = {
    PATH: process.env.PATH,
    HOME: path.join(sandbox, 'home'),
    TMPDIR: path.join(sandbox, 'tmp'),
    WINEPREFIX: path.join(sandbox, 'prefix'),
    WINEDEBUG: '-all',
    WINEDLLOVERRIDES: 'mscoree,mshtml=;winemenubuilder.exe=d',
    LANG: 'C.UTF-8',
  };
  const boot = wine(['wineboot', '--init'], 300000);
  assert.equal(boot.status, 0, 'wineboot failed: ' + boot.stderr);
  // From here on our stub stands in the system folder, and Wine runs it rather than its built-in
  // rundll32 (which the prefix's own set-up needed until now).
  fs.copyFileSync(STUB, path.join(wineEnv.WINEPREFIX, 'drive_c', 'windows', 'system32', 'rundll32.exe'));
  wineEnv.WINEDLLOVERRIDES += ';rundll32.exe=n';
  // One server for all cases, ended in after(); should that never run, it ends itself
  // half a minute after the last Windows process.
  wineserver('-p30');
});

test.after(() => {
  if (!sandbox) return;
  if (wineEnv) {
    wineserver('-k');
    wineserver('-w');
  }
  fs.rmSync(sandbox, { recursive: true, force: true });
});

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Starts the launcher in a fresh case folder. env: LOCALAPPDATA as given (null: unset);
// TEMP and TMP always point into the case folder. Returns what happened.
async function launch(caseName, { local, prepare, lock, args = [] }) {
  const dir = path.join(sandbox, 'cases', caseName);
  const app = path.join(dir, 'app');
  const temp = path.join(dir, 'temp');
  fs.mkdirSync(app, { recursive: true });
  fs.mkdirSync(temp);
  fs.copyFileSync(EXE, path.join(app, 'quentor.exe'));
  fs.copyFileSync(STUB, path.join(app, 'rundll32.exe'));
  const ctx = { dir, temp, winDir: winPath(dir), winTemp: winPath(temp) };
  if (prepare) prepare(ctx);

  const enc = encodeURIComponent;
  const ops = [enc(winPath(path.join(app, 'quentor.exe')))];
  if (local === null) ops.push('unset', 'LOCALAPPDATA');
  else ops.push('set', 'LOCALAPPDATA', enc(local(ctx)));
  ops.push('set', 'TEMP', enc(ctx.winTemp), 'set', 'TMP', enc(ctx.winTemp));
  ops.push('set', 'QUENTOR_STUB_DIR', enc(winPath(app)));
  for (const l of lock ? [lock].flat() : []) ops.push('lock', enc(winPath(l(ctx))));
  for (const a of args) ops.push('arg', enc(a));

  const r = wine([RUNNER, ...ops]);
  assert.equal(r.status, 0, 'runner: ' + r.stderr);

  // The launcher does not wait for the opener, so its record may come a little later.
  const record = path.join(app, 'opened.txt');
  for (let i = 0; i < 600 && !fs.existsSync(record); i++) await sleep(100);
  const lines = fs.existsSync(record) ? fs.readFileSync(record, 'utf8').split('\n') : [];
  return {
    ctx,
    status: r.stdout.trim(),
    show: lines[0],
    program: lines[1],
    rawCommandLine: lines[2],
    openerArgs: lines.slice(4, -1), // after argv[0]; the record ends with a line feed
  };
}

const local = (rel) => (ctx) => ctx.winDir + '\\' + rel;
const inDataDir = (rel) => (ctx) => path.join(ctx.dir, rel, 'Orvanta', 'Quentor', NAME);
const inTempTree = (ctx) => path.join(ctx.temp, 'Orvanta', 'Quentor', NAME);
const inTemp = (ctx) => path.join(ctx.temp, NAME);
const EDITED = '<!DOCTYPE html><p>edited by hand</p>'.repeat(4000); // longer than the page
const editedAt = (...where) => (ctx) => {
  for (const w of where) {
    fs.mkdirSync(path.dirname(w(ctx)), { recursive: true });
    fs.writeFileSync(w(ctx), EDITED);
  }
};
const stillEdited = (...where) => (ctx) => {
  for (const w of where) assert.equal(fs.readFileSync(w(ctx), 'utf8'), EDITED, 'overwritten: ' + w(ctx));
};

const cases = [
  { name: 'LocalAppData set: the page lands under Orvanta\\Quentor; arguments are ignored', local: local('Local'),
    args: ['--help', 'two words'], target: inDataDir('Local') },
  { name: 'LocalAppData with spaces and non-ASCII, trailing backslash', local: local('Zoë Müller\\App Data — ü\\'),
    target: inDataDir('Zoë Müller/App Data — ü'), quoted: true },
  { name: 'LocalAppData unset: the temporary folder is the base', local: null, target: inTempTree },
  { name: 'LocalAppData empty: the temporary folder is the base', local: () => '', target: inTempTree },
  { name: 'LocalAppData relative: the temporary folder is the base', local: () => 'Local', target: inTempTree },
  { name: 'a hand-edited copy is replaced', local: local('Local'), target: inDataDir('Local'),
    prepare: editedAt(inDataDir('Local')) },
  { name: 'target locked by another process: the page goes directly into the temporary folder',
    local: local('Local'), target: inTemp, lock: inDataDir('Local'),
    prepare: editedAt(inDataDir('Local')), after: stillEdited(inDataDir('Local')) },
  { name: 'both writes fail: the temporary-folder path is opened all the same',
    local: local('Local'), target: inTemp, lock: [inDataDir('Local'), inTemp], notWritten: true,
    prepare: editedAt(inDataDir('Local'), inTemp), after: stillEdited(inDataDir('Local'), inTemp) },
  { name: 'folder cannot be created: the page goes directly into the temporary folder',
    local: local('Local'), target: inTemp,
    prepare: (ctx) => {
      fs.mkdirSync(path.join(ctx.dir, 'Local'));
      fs.writeFileSync(path.join(ctx.dir, 'Local', 'Orvanta'), 'a file, not a folder');
    } },
];

cases.forEach((c, i) => {
  test(c.name, async () => {
    const r = await launch('case' + i, c);
    const target = c.target(r.ctx);
    assert.equal(r.status, 'exit 0');
    if (!c.notWritten) assert.ok(fs.readFileSync(target).equals(page), 'page differs from the assembled page');
    assert.deepEqual(r.openerArgs, ['url.dll,FileProtocolHandler', winPath(target)]);
    assert.equal(r.show, 'show 1 0', 'the opener was not asked to hide its window');
    // The handler from the system folder ran, never the copy planted beside the launcher.
    assert.equal(r.program.toLowerCase(), 'c:\\windows\\system32\\rundll32.exe');
    if (!target.startsWith(r.ctx.temp + path.sep)) {
      assert.deepEqual(fs.readdirSync(r.ctx.temp), [], 'wrote into the temporary folder too');
    }
    if (c.quoted) assert.ok(r.rawCommandLine.endsWith(' "' + winPath(target) + '"'), r.rawCommandLine);
    if (c.after) c.after(r.ctx);
  });
});
