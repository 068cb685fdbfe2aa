'use strict';
// The Debian package: made by the documented target, checked by lintian, installed with dpkg into a
// scratch root (its own package database, holding this machine's records of the packages it depends
// on, so dpkg checks the dependencies for real and the machine's own packages stay untouched), used
// by a scratch learner, then removed with dpkg -r. dpkg needs root (CI runs as root).
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');

const BUILD = process.env.QUENTOR_BUILD;
const VERSION = process.env.QUENTOR_VERSION;
const PAGE = process.env.QUENTOR_PAGE;
const IONARIUM = process.env.QUENTOR_IONARIUM;
const isRoot = process.getuid && process.getuid() === 0;
const PATH = '/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin';

function run(cmd, args, opts = {}) {
  const r = spawnSync(cmd, args, { encoding: 'utf8', env: { ...process.env, PATH }, ...opts });
  if (r.error) throw r.error;
  return r;
}
const ok = (r, what) => {
  assert.equal(r.status, 0, `${what}: ${r.stdout}${r.stderr}`);
  return r.stdout;
};
const have = (cmd) => run('sh', ['-c', 'command -v "$1"', 'sh', cmd]).status === 0;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

let deb;
let root;
let installed = [];

const dpkg = (...args) => run('dpkg', ['--root=' + root, ...args]);
const inRoot = (p) => path.join(root, p);

test.before(() => {
  const tmp = fs.existsSync(os.tmpdir()) ? os.tmpdir() : '/tmp';
  root = fs.mkdtempSync(path.join(tmp, 'quentor-deb-'));
});

test.after(() => {
  if (root) fs.rmSync(root, { recursive: true, force: true });
});

test('cmake --build --target deb makes quentor_<version>_<arch>.deb with its dependencies and a description', () => {
  ok(run(process.env.CMAKE || 'cmake', ['--build', BUILD, '--target', 'deb']), 'building the package');
  const arch = ok(run('dpkg', ['--print-architecture']), 'dpkg --print-architecture').trim();
  deb = path.join(BUILD, `quentor_${VERSION}_${arch}.deb`);
  assert.ok(fs.existsSync(deb), 'missing ' + deb);

  const field = (name) => ok(run('dpkg-deb', ['-f', deb, name]), 'dpkg-deb -f ' + name).trim();
  assert.equal(field('Package'), 'quentor');
  assert.equal(field('Version'), VERSION);
  assert.equal(field('Architecture'), arch);
  assert.equal(field('Section'), 'education');
  const depends = field('Depends').split(/,\s*/).map((d) => d.split(' ')[0]);
  for (const d of ['xdg-utils', 'libc6', 'libstdc++6']) assert.ok(depends.includes(d), 'Depends lacks ' + d);
  const description = field('Description').split('\n');
  assert.match(description[0], /\S/, 'synopsis');
  assert.ok(description.length > 2, 'no extended description');
  assert.match(field('Maintainer'), /^[^<>]+ <[^@<>\s]+@[^@<>\s]+\.[^@<>\s]+>$/);
});

test('lintian reports no error', { skip: !have('lintian') && 'lintian is not installed' }, () => {
  const r = run('lintian', ['--fail-on', 'error', '--tag-display-limit', '0', deb]);
  const errors = r.stdout.split('\n').filter((l) => l.startsWith('E:'));
  assert.deepEqual(errors, []);
  assert.equal(r.status, 0, r.stdout + r.stderr);
});

test('dpkg installs the launcher, both pages, the desktop entries and the icon', { skip: !isRoot && 'dpkg needs root' }, () => {
  // The scratch package database knows the dependencies as this machine has them installed.
  const admin = inRoot('var/lib/dpkg');
  for (const d of ['info', 'updates', 'triggers']) fs.mkdirSync(path.join(admin, d), { recursive: true });
  const depends = ok(run('dpkg-deb', ['-f', deb, 'Depends']), 'Depends').split(/,\s*/).map((d) => d.trim().split(' ')[0]);
  const records = ok(run('dpkg-query', ['-s', ...depends]), 'the machine lacks a dependency of the package');
  fs.writeFileSync(path.join(admin, 'status'), records.trim() + '\n\n');
  fs.writeFileSync(path.join(admin, 'available'), '');

  ok(dpkg('-i', deb), 'dpkg -i');
  assert.match(ok(dpkg('-s', 'quentor'), 'dpkg -s'), /^Status: install ok installed$/m);
  installed = ok(dpkg('-L', 'quentor'), 'dpkg -L').split('\n').filter((p) => p.startsWith('/'));

  const files = {
    '/usr/bin/quentor': null,
    '/usr/share/quentor/Quentor/OVT_Quentor.html': PAGE,
    '/usr/share/quentor/ionarium/index.html': IONARIUM,
    '/usr/share/applications/quentor.desktop': null,
    '/usr/share/applications/quentor-ionarium.desktop': null,
    '/usr/share/icons/hicolor/scalable/apps/quentor.svg': null,
    '/usr/share/doc/quentor/copyright': null,
    '/usr/share/doc/quentor/changelog.gz': null,
    '/usr/share/man/man1/quentor.1.gz': null,
  };
  for (const [file, source] of Object.entries(files)) {
    assert.ok(installed.includes(file), file + ' not listed by dpkg -L');
    assert.ok(fs.statSync(inRoot(file)).isFile(), file + ' not installed');
    if (source) assert.ok(fs.readFileSync(inRoot(file)).equals(fs.readFileSync(source)), file + ' differs from the build');
  }
  assert.ok(fs.statSync(inRoot('/usr/bin/quentor')).mode & 0o111, 'the launcher is not executable');

  const entry = (name) => fs.readFileSync(inRoot('/usr/share/applications/' + name), 'utf8');
  const key = (text, k) => (text.match(new RegExp(`^${k}=(.*)$`, 'm')) || [])[1];
  const cases = [
    { file: 'quentor.desktop', name: 'Quentor', exec: '"/usr/bin/quentor"' },
    { file: 'quentor-ionarium.desktop', name: 'Ionarium', exec: 'xdg-open "/usr/share/quentor/ionarium/index.html"' },
  ];
  for (const c of cases) {
    const text = entry(c.file);
    assert.equal(key(text, 'Name'), c.name, c.file);
    assert.equal(key(text, 'Exec'), c.exec, c.file);
    assert.equal(key(text, 'Icon'), 'quentor', c.file);
    assert.ok(key(text, 'Categories').split(';').includes('Education'), c.file + ' is not under Education');
    if (have('desktop-file-validate')) ok(run('desktop-file-validate', [inRoot('/usr/share/applications/' + c.file)]), c.file);
  }
});

test('the installed launcher places the page for a learner and opens it', { skip: !isRoot && 'dpkg needs root' }, async () => {
  const home = inRoot('home/learner');
  const stub = inRoot('stub');
  fs.mkdirSync(home, { recursive: true });
  fs.mkdirSync(stub);
  const record = path.join(root, 'opened.txt');
  fs.writeFileSync(path.join(stub, 'xdg-open'), `#!/bin/sh\nprintf '%s\\n' "$@" > '${record}.part' && mv '${record}.part' '${record}'\n`,
    { mode: 0o755 });
  const env = { PATH: stub + ':/usr/bin:/bin', HOME: home, TMPDIR: root, LANG: 'C.UTF-8' };
  const r = spawnSync(inRoot('/usr/bin/quentor'), [], { env, encoding: 'utf8' });
  assert.equal(r.status, 0);
  assert.equal(r.stdout + r.stderr, '', 'the launcher printed something');

  const placed = path.join(home, '.local/share/Orvanta/Quentor/OVT_Quentor.html');
  assert.ok(fs.readFileSync(placed).equals(fs.readFileSync(PAGE)), 'placed page differs from the assembled page');
  for (let i = 0; i < 100 && !fs.existsSync(record); i++) await sleep(100);
  assert.equal(fs.readFileSync(record, 'utf8'), placed + '\n');
});

test('dpkg -r removes every file it installed; the learner\'s page stays', { skip: !isRoot && 'dpkg needs root' }, () => {
  assert.ok(installed.length > 0, 'nothing was installed');
  ok(dpkg('-r', 'quentor'), 'dpkg -r');
  assert.doesNotMatch(dpkg('-s', 'quentor').stdout, /^Status: install ok installed$/m);
  const left = installed.filter((p) => {
    const st = fs.lstatSync(inRoot(p), { throwIfNoEntry: false });
    // Shared folders such as /usr/share/applications may stay; ours and every file must go.
    return st && (!st.isDirectory() || /\/quentor(\/|$)/.test(p));
  });
  assert.deepEqual(left, []);
  assert.ok(fs.existsSync(inRoot('home/learner/.local/share/Orvanta/Quentor/OVT_Quentor.html')));
});
