'use strict';
// quentor.msi under Wine, in one fresh prefix, in the order a school's IT department meets it:
// a quiet install, the installed launcher at work, a newer version over it (and an older one
// refused), then a quiet uninstall. Our stub stands in for rundll32 in the system folder.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { spawnSync } = require('child_process');
const { createPrefix, winPath } = require('./prefix');

const env = process.env;
const MSI = env.QUENTOR_MSI;
const VERSION = env.QUENTOR_VERSION;
const NAME = 'OVT_Quentor.html';
const UNINSTALL_KEY = 'HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall';

// The next patch version: what a newer package of the same product carries.
const NEWER = VERSION.replace(/\d+$/, (n) => String(Number(n) + 1));

let wp;
let programFiles;
let orvanta;
let startMenus;

const readIf = (f) => (fs.existsSync(f) ? fs.readFileSync(f) : null);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function msiexec(...args) {
  return wp.wine(['msiexec', ...args], 300000);
}

// Builds a package of the same product from the same .wxs with another version number.
function buildMsi(version) {
  const dir = path.join(wp.sandbox, 'msi-' + version);
  fs.mkdirSync(dir);
  const inputs = { Exe: env.QUENTOR_EXE, Icon: env.QUENTOR_ICO, Lesson: env.QUENTOR_PAGE, Ionarium: env.QUENTOR_IONARIUM };
  const defines = ['-D', 'Version=' + version];
  for (const [key, file] of Object.entries(inputs)) {
    fs.copyFileSync(file, path.join(dir, key));
    defines.push('-D', `${key}=${key}`);
  }
  const out = path.join(dir, 'quentor.msi');
  const r = spawnSync(env.WIXL, ['-a', 'x64', ...defines, '-o', out, env.QUENTOR_WXS], { cwd: dir, encoding: 'utf8' });
  assert.equal(r.status, 0, 'wixl: ' + r.stderr);
  return out;
}

// The installed-programs entries of our product: name, publisher, version, and the key they sit under.
function entries() {
  const r = wp.wine(['reg', 'query', UNINSTALL_KEY, '/s']);
  assert.equal(r.status, 0, 'reg query: ' + r.stderr);
  const found = [];
  let cur = null;
  for (const line of r.stdout.split(/\r?\n/)) {
    if (/^HKEY_/.test(line)) {
      cur = { key: line.trim() };
      found.push(cur);
    } else if (cur) {
      const m = line.match(/^\s+(\S+)\s+REG_\w+\s+(.*)$/);
      if (m) cur[m[1]] = m[2].trim();
    }
  }
  return found.filter((e) => e.DisplayName === 'Quentor');
}

// The Start-menu shortcuts of ours, wherever they are. A per-machine package's shortcuts go to the
// all-users Start menu on Windows; Wine's installer resolves that folder per user.
function shortcuts() {
  const found = {};
  for (const dir of startMenus) {
    for (const name of fs.existsSync(dir) ? fs.readdirSync(dir) : []) {
      if (/^(quentor|ionarium)/i.test(name)) found[name] = fs.readFileSync(path.join(dir, name));
    }
  }
  return found;
}

// Every file left under Program Files\Orvanta.
function ourFiles() {
  if (!fs.existsSync(orvanta)) return [];
  return fs.readdirSync(orvanta, { recursive: true }).map((f) => path.join('Orvanta', f));
}

test.before(() => {
  wp = createPrefix('msi');
  wp.boot();
  programFiles = path.join(wp.drive, 'Program Files');
  orvanta = path.join(programFiles, 'Orvanta');
  startMenus = [
    path.join(wp.drive, 'ProgramData', 'Microsoft', 'Windows', 'Start Menu', 'Programs'),
    ...fs.readdirSync(path.join(wp.drive, 'users')).map((u) =>
      path.join(wp.drive, 'users', u, 'AppData', 'Roaming', 'Microsoft', 'Windows', 'Start Menu', 'Programs')),
  ];
  fs.copyFileSync(env.QUENTOR_WINE_STUB, path.join(wp.drive, 'windows', 'system32', 'rundll32.exe'));
  wp.env.WINEDLLOVERRIDES += ';rundll32.exe=n';
});

test.after(() => {
  if (wp) wp.close();
});

test('a quiet install puts the launcher, both pages and two Start-menu shortcuts in place', () => {
  const r = msiexec('/i', winPath(MSI), '/qn');
  assert.equal(r.status, 0, 'msiexec /i: ' + r.stderr);

  const want = {
    'Quentor/quentor.exe': env.QUENTOR_EXE,
    ['Quentor/Quentor/' + NAME]: env.QUENTOR_PAGE,
    'Quentor/ionarium/index.html': env.QUENTOR_IONARIUM,
  };
  assert.deepEqual(ourFiles().filter((f) => path.extname(f)).sort(),
    Object.keys(want).map((f) => path.join('Orvanta', f)).sort());
  for (const [rel, src] of Object.entries(want)) {
    assert.ok(fs.readFileSync(path.join(orvanta, rel)).equals(fs.readFileSync(src)), rel + ' differs from the build');
  }

  const links = shortcuts();
  assert.deepEqual(Object.keys(links).sort(), ['Ionarium.lnk', 'Quentor.lnk']);
  // A shortcut names its target's full path, as text.
  assert.ok(links['Quentor.lnk'].includes('C:\\Program Files\\Orvanta\\Quentor\\quentor.exe'), 'Quentor.lnk target');
  assert.ok(links['Ionarium.lnk'].includes('C:\\Program Files\\Orvanta\\Quentor\\ionarium\\index.html'), 'Ionarium.lnk target');

  const e = entries();
  assert.equal(e.length, 1, 'one entry in the installed programs');
  assert.equal(e[0].Publisher, 'Orvanta');
  assert.equal(e[0].DisplayVersion, VERSION);
  assert.match(e[0].UninstallString, /^MsiExec\.exe \/X\{[0-9A-F-]{36}\}$/i);
});

test('the installed programs list shows our icon', () => {
  // Windows Installer keeps the package's icon and names it as the product's icon.
  const products = wp.wine(['reg', 'query', 'HKLM\\Software\\Classes\\Installer\\Products', '/s', '/v', 'ProductIcon']);
  const icons = [...products.stdout.matchAll(/ProductIcon\s+REG_SZ\s+(.+?)\s*$/gm)].map((m) => m[1]);
  assert.equal(icons.length, 1, products.stdout);
  const file = path.join(wp.drive, ...icons[0].replace(/^C:\\/i, '').split('\\'));
  assert.ok(fs.readFileSync(file).equals(fs.readFileSync(env.QUENTOR_ICO)), 'registered icon differs from quentor.ico');
});

test('the installed quentor.exe places the page for the user and opens it', async () => {
  const dir = path.join(wp.sandbox, 'user');
  const local = path.join(dir, 'Local');
  fs.mkdirSync(path.join(dir, 'temp'), { recursive: true });
  const enc = encodeURIComponent;
  const r = wp.wine([env.QUENTOR_WINE_RUNNER, enc('C:\\Program Files\\Orvanta\\Quentor\\quentor.exe'),
    'set', 'LOCALAPPDATA', enc(winPath(local)), 'set', 'TEMP', enc(winPath(path.join(dir, 'temp'))),
    'set', 'QUENTOR_STUB_DIR', enc(winPath(dir))]);
  assert.equal(r.status, 0, 'runner: ' + r.stderr);
  assert.equal(r.stdout.trim(), 'exit 0');

  const placed = path.join(local, 'Orvanta', 'Quentor', NAME);
  assert.ok(fs.readFileSync(placed).equals(fs.readFileSync(env.QUENTOR_PAGE)), 'page differs from the assembled page');
  const record = path.join(dir, 'opened.txt');
  for (let i = 0; i < 600 && !fs.existsSync(record); i++) await sleep(100);
  const lines = fs.readFileSync(record, 'utf8').split('\n');
  assert.deepEqual(lines.slice(4, -1), ['url.dll,FileProtocolHandler', winPath(placed)]);
});

test('a newer version replaces the installed one: one entry, the newer version', () => {
  const before = entries();
  const r = msiexec('/i', winPath(buildMsi(NEWER)), '/qn');
  assert.equal(r.status, 0, 'msiexec /i (newer): ' + r.stderr);
  const after = entries();
  assert.equal(after.length, 1, 'entries: ' + after.map((e) => e.DisplayVersion).join(', '));
  assert.equal(after[0].DisplayVersion, NEWER);
  assert.notEqual(after[0].key, before[0].key, 'a new product code replaces the old one');
  assert.ok(fs.readFileSync(path.join(orvanta, 'Quentor', 'quentor.exe')).equals(fs.readFileSync(env.QUENTOR_EXE)));
  assert.deepEqual(Object.keys(shortcuts()).sort(), ['Ionarium.lnk', 'Quentor.lnk']);
});

test('an older version is refused over the newer one and changes nothing', () => {
  const before = entries();
  const r = msiexec('/i', winPath(MSI), '/qn');
  assert.notEqual(r.status, 0, 'msiexec installed an older version over a newer one');
  assert.deepEqual(entries(), before);
});

test('a quiet uninstall leaves no file of ours in Program Files or the Start menu; the user\'s page stays', () => {
  const r = msiexec('/x', entries()[0].key.split('\\').pop(), '/qn');
  assert.equal(r.status, 0, 'msiexec /x: ' + r.stderr);
  assert.deepEqual(ourFiles(), []);
  assert.ok(!fs.existsSync(orvanta), 'Program Files\\Orvanta is left behind');
  assert.deepEqual(Object.keys(shortcuts()), []);
  assert.deepEqual(entries(), []);
  assert.ok(readIf(path.join(wp.sandbox, 'user', 'Local', 'Orvanta', 'Quentor', NAME)), 'the user\'s page was removed');
});
