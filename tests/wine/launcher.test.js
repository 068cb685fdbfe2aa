'use strict';
// Runs the real quentor.exe under Wine, in one fresh prefix shared by the cases. Our stub takes the
// place of rundll32.exe in the prefix's system folder. Each case copies the launcher into its own
// folder with a second, planted copy of the stub beside it (which must never run), starts it through
// runner.exe with the environment the case needs, then reads what the stub recorded and what landed
// on disk. Each case says what must be on disk afterwards and what the opener received (or that no
// opener ran at all).
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { spawnSync } = require('child_process');
const { createPrefix, winPath } = require('./prefix');

const PAGE = process.env.QUENTOR_PAGE;
const IONARIUM = process.env.QUENTOR_IONARIUM;
const EXE = process.env.QUENTOR_EXE;
const RUNNER = process.env.QUENTOR_WINE_RUNNER;
const STUB = process.env.QUENTOR_WINE_STUB;
const NAME = 'OVT_Quentor.html';

let prefix;
let sandbox;
let page;
let companion;
const mounts = [];

const wine = (args, timeout = 120000) => prefix.wine(args, timeout);

test.before(() => {
  page = fs.readFileSync(PAGE);
  companion = fs.readFileSync(IONARIUM);
  prefix = createPrefix('wine');
  sandbox = prefix.sandbox;
  prefix.boot();
  // From here on our stub stands in the system folder, and Wine runs it rather than its built-in
  // rundll32 (which the prefix's own set-up needed until now).
  fs.copyFileSync(STUB, path.join(prefix.drive, 'windows', 'system32', 'rundll32.exe'));
  prefix.env.WINEDLLOVERRIDES += ';rundll32.exe=n';
});

test.after(() => {
  for (const m of mounts) spawnSync('umount', ['-l', m], { stdio: 'ignore' });
  if (prefix) prefix.close();
});

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Starts the launcher in a fresh case folder. LOCALAPPDATA as the case gives it (null: unset);
// TEMP and TMP point into the case folder unless the case gives them. Returns what happened.
async function launch(caseName, c) {
  const dir = path.join(sandbox, 'cases', caseName);
  const app = path.join(dir, 'app');
  const temp = path.join(dir, 'temp');
  fs.mkdirSync(app, { recursive: true });
  fs.mkdirSync(temp);
  fs.copyFileSync(EXE, path.join(app, 'quentor.exe'));
  fs.copyFileSync(STUB, path.join(app, 'rundll32.exe'));
  const ctx = { dir, temp, winDir: winPath(dir), winTemp: winPath(temp) };
  if (c.prepare) c.prepare(ctx);
  if (ctx.skip) return { ctx };

  const enc = encodeURIComponent;
  const ops = [enc(winPath(path.join(app, 'quentor.exe')))];
  if (c.local === null) ops.push('unset', 'LOCALAPPDATA');
  else ops.push('set', 'LOCALAPPDATA', enc(c.local(ctx)));
  ops.push('set', 'TEMP', enc(c.temp ? c.temp(ctx) : ctx.winTemp), 'set', 'TMP', enc(c.tmp ? c.tmp(ctx) : ctx.winTemp));
  ops.push('set', 'QUENTOR_STUB_DIR', enc(winPath(app)));
  for (const l of c.lock ? [c.lock].flat() : []) ops.push('lock', enc(winPath(l(ctx))));
  for (const a of c.args || []) ops.push('arg', enc(a));

  const r = wine([RUNNER, ...ops]);
  assert.equal(r.status, 0, 'runner: ' + r.stderr);

  // The launcher does not wait for the opener, so its record may come a little later; where no
  // opener may run, a few seconds show a wrongly started one.
  const record = path.join(app, 'opened.txt');
  const tries = c.opened === null ? 50 : 600;
  for (let i = 0; i < tries && !fs.existsSync(record); i++) await sleep(100);
  const lines = fs.existsSync(record) ? fs.readFileSync(record, 'utf8').split('\n') : null;
  return {
    ctx,
    status: r.stdout.trim(),
    ran: lines !== null,
    show: lines && lines[0],
    program: lines && lines[1],
    rawCommandLine: lines && lines[2],
    openerArgs: lines && lines.slice(4, -1), // after argv[0]; the record ends with a line feed
  };
}

const local = (rel) => (ctx) => ctx.winDir + '\\' + rel;
const inDataDir = (rel) => (ctx) => path.join(ctx.dir, rel, 'Orvanta', 'Quentor', NAME);
const companionIn = (rel) => (ctx) => path.join(ctx.dir, rel, 'Orvanta', 'ionarium', 'index.html');
const inTempTree = (ctx) => path.join(ctx.temp, 'Orvanta', 'Quentor', NAME);
const companionInTempTree = (ctx) => path.join(ctx.temp, 'Orvanta', 'ionarium', 'index.html');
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
const entries = (dir) => fs.readdirSync(dir).sort();
// Local\Orvanta is a file, so the lesson cannot go under LocalAppData.
const blockLocal = (ctx) => {
  fs.mkdirSync(path.join(ctx.dir, 'Local'));
  fs.writeFileSync(path.join(ctx.dir, 'Local', 'Orvanta'), 'a file, not a folder');
};
// A folder link below LocalAppData, pointing at an empty folder elsewhere.
const linkAt = (rel) => (ctx) => {
  fs.mkdirSync(path.join(ctx.dir, 'elsewhere'));
  fs.mkdirSync(path.dirname(path.join(ctx.dir, rel)), { recursive: true });
  fs.symlinkSync(path.join(ctx.dir, 'elsewhere'), path.join(ctx.dir, rel));
};
const elsewhereEmpty = (ctx) => assert.deepEqual(entries(path.join(ctx.dir, 'elsewhere')), []);

// A small filesystem holding an older copy, with less room left than the page needs. Needs root
// and a kernel that lets us mount; otherwise the case is skipped with a message.
const fullDisk = (ctx) => {
  const full = path.join(ctx.dir, 'full');
  fs.mkdirSync(full);
  const size = Math.ceil((page.length + 8192) / 4096) * 4096;
  const m = spawnSync('mount', ['-t', 'tmpfs', '-o', `size=${size}`, 'tmpfs', full], { encoding: 'utf8' });
  if (m.status !== 0) {
    ctx.skip = 'no tmpfs could be mounted here (' + (m.stderr || m.error || '').toString().trim() + ')';
    return;
  }
  mounts.push(full);
  const old = path.join(full, 'Orvanta', 'Quentor', NAME);
  fs.mkdirSync(path.dirname(old), { recursive: true });
  fs.writeFileSync(old, Buffer.alloc(page.length, 'x'));
};

const cases = [
  // Where the pages go.
  { name: 'LocalAppData set: both pages land under Orvanta; arguments are ignored', local: local('Local'),
    args: ['--help', 'two words'], opened: inDataDir('Local'), companion: companionIn('Local') },
  { name: 'LocalAppData with spaces and non-ASCII, trailing backslash', local: local('Zoë Müller\\App Data — ü\\'),
    opened: inDataDir('Zoë Müller/App Data — ü'), companion: companionIn('Zoë Müller/App Data — ü'), quoted: true },
  { name: 'LocalAppData unset: the temporary folder is the base', local: null, opened: inTempTree,
    companion: companionInTempTree },
  { name: 'LocalAppData empty: the temporary folder is the base', local: () => '', opened: inTempTree,
    companion: companionInTempTree },
  { name: 'LocalAppData relative: the temporary folder is the base', local: () => 'Local', opened: inTempTree,
    companion: companionInTempTree },
  { name: 'hand-edited copies are replaced', local: local('Local'), opened: inDataDir('Local'),
    companion: companionIn('Local'), prepare: editedAt(inDataDir('Local'), companionIn('Local')) },

  // The lesson cannot go under LocalAppData: straight into the temporary folder, no companion.
  { name: 'target locked by another process: the older copy stays, the page goes into the temporary folder',
    local: local('Local'), opened: inTemp, lock: inDataDir('Local'),
    prepare: editedAt(inDataDir('Local')), after: stillEdited(inDataDir('Local')) },
  { name: 'folder cannot be created: the page goes directly into the temporary folder',
    local: local('Local'), opened: inTemp, prepare: blockLocal },
  { name: 'Orvanta is a link: not written through', local: local('Local'), opened: inTemp,
    prepare: linkAt('Local/Orvanta'), after: elsewhereEmpty },
  { name: 'Quentor is a link: not written through', local: local('Local'), opened: inTemp,
    prepare: linkAt('Local/Orvanta/Quentor'), after: elsewhereEmpty },
  { name: 'full disk: the older copy stays whole and no partial file is left', local: local('full'), opened: inTemp,
    prepare: fullDisk,
    after: (ctx) => {
      const old = path.join(ctx.dir, 'full', 'Orvanta', 'Quentor');
      assert.ok(fs.readFileSync(path.join(old, NAME)).equals(Buffer.alloc(page.length, 'x')), 'older copy changed');
      assert.deepEqual(entries(old), [NAME]);
    } },
  { name: 'path over the limit: the page goes into the temporary folder', opened: inTemp,
    local: (ctx) => ctx.winDir + '\\' + 'L'.repeat(262 - ctx.winDir.length - '\\Orvanta\\Quentor\\'.length - NAME.length),
    after: (ctx) => {
      for (const e of fs.readdirSync(ctx.dir)) assert.ok(!fs.existsSync(path.join(ctx.dir, e, 'Orvanta')), 'wrote under ' + e);
    } },
  { name: 'relative TMP counts as unset: TEMP is used', local: local('Local'), prepare: blockLocal,
    tmp: () => 'temp', opened: inTemp },
  { name: 'TMP starting with a dash counts as unset: TEMP is used', local: local('Local'), prepare: blockLocal,
    tmp: () => '-temp', opened: inTemp },

  // Both writes fail: nothing is opened.
  { name: 'both writes fail: no opener starts and both older copies stay',
    local: local('Local'), opened: null, lock: [inDataDir('Local'), inTemp],
    prepare: editedAt(inDataDir('Local'), inTemp), after: stillEdited(inDataDir('Local'), inTemp) },

  // Leftovers of a killed run: those older than a minute go, a young one stays.
  { name: 'leftover temporary files are cleaned', local: local('Local'), opened: inDataDir('Local'),
    companion: companionIn('Local'),
    prepare: (ctx) => {
      const q = path.dirname(inDataDir('Local')(ctx));
      const i = path.dirname(companionIn('Local')(ctx));
      fs.mkdirSync(q, { recursive: true });
      fs.mkdirSync(i, { recursive: true });
      const old = new Date(Date.now() - 120000);
      for (const f of [path.join(q, '.' + NAME + '.12-34-0.tmp'), path.join(i, '.index.html.12-34-0.tmp')]) {
        fs.writeFileSync(f, 'half a page');
        fs.utimesSync(f, old, old);
      }
      fs.writeFileSync(path.join(q, '.' + NAME + '.young.tmp'), 'a run still writing');
    },
    after: (ctx) => {
      assert.deepEqual(entries(path.dirname(inDataDir('Local')(ctx))), ['.' + NAME + '.young.tmp', NAME]);
      assert.deepEqual(entries(path.dirname(companionIn('Local')(ctx))), ['index.html']);
    } },

  // The companion's failures leave the lesson as it would be without it.
  { name: 'companion locked: the lesson is placed and opened, the older companion stays',
    local: local('Local'), opened: inDataDir('Local'), lock: companionIn('Local'),
    prepare: editedAt(companionIn('Local')), after: stillEdited(companionIn('Local')) },
  { name: 'companion folder is a link: the lesson is placed and opened', local: local('Local'),
    opened: inDataDir('Local'), prepare: linkAt('Local/Orvanta/ionarium'), after: elsewhereEmpty },
  { name: 'companion folder is a file: the lesson is placed and opened', local: local('Local'),
    opened: inDataDir('Local'),
    prepare: (ctx) => {
      fs.mkdirSync(path.join(ctx.dir, 'Local', 'Orvanta'), { recursive: true });
      fs.writeFileSync(path.join(ctx.dir, 'Local', 'Orvanta', 'ionarium'), 'a file');
    } },
];

// Every temporary file the launcher names (".<name>.<pid>-<tick>-<n>.tmp") left anywhere in the case.
function strayTemps(dir) {
  const found = [];
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, e.name);
    if (e.isDirectory()) found.push(...strayTemps(p));
    else if (/^\..+\.\d+-\d+-\d+\.tmp$/.test(e.name)) found.push(p);
  }
  return found;
}

cases.forEach((c, i) => {
  test(c.name, async (t) => {
    const r = await launch('case' + i, c);
    if (r.ctx.skip) return t.skip(r.ctx.skip);
    assert.equal(r.status, 'exit 0');
    if (c.opened === null) {
      assert.equal(r.ran, false, 'an opener was started although no copy was written');
    } else {
      const target = c.opened(r.ctx);
      assert.ok(fs.readFileSync(target).equals(page), 'page differs from the assembled page');
      assert.ok(r.ran, 'the opener never ran');
      assert.deepEqual(r.openerArgs, ['url.dll,FileProtocolHandler', winPath(target)]);
      assert.equal(r.show, 'show 1 0', 'the opener was not asked to hide its window');
      // The handler from the system folder ran, never the copy planted beside the launcher.
      assert.equal(r.program.toLowerCase(), 'c:\\windows\\system32\\rundll32.exe');
      if (!target.startsWith(r.ctx.temp + path.sep)) {
        assert.deepEqual(fs.readdirSync(r.ctx.temp), [], 'wrote into the temporary folder too');
      } else if (target === inTemp(r.ctx)) {
        assert.deepEqual(entries(r.ctx.temp), [NAME], 'the temporary folder holds more than the lesson');
      }
      if (c.quoted) assert.ok(r.rawCommandLine.endsWith(' "' + winPath(target) + '"'), r.rawCommandLine);
    }
    if (c.companion) assert.ok(fs.readFileSync(c.companion(r.ctx)).equals(companion), 'companion differs');
    assert.deepEqual(strayTemps(r.ctx.dir), [], 'temporary files left behind');
    if (c.after) c.after(r.ctx);
  });
});
