'use strict';
// A fresh Wine prefix of a test file's own, inside a sandbox folder that is removed afterwards.
// Wine keeps its server socket under TMPDIR and its menus under HOME: both inside the sandbox.
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');

const WINE = process.env.WINE || 'wine';
const WINESERVER = process.env.WINESERVER || 'wineserver';

// Drive Z: is the Unix root.
const winPath = (p) => 'Z:' + p.replace(/\//g, '\\');

function createPrefix(name) {
  const tmp = fs.existsSync(os.tmpdir()) ? os.tmpdir() : '/tmp';
  const sandbox = fs.mkdtempSync(path.join(tmp, 'quentor-' + name + '-'));
  for (const d of ['home', 'tmp']) fs.mkdirSync(path.join(sandbox, d));
  const env = {
    PATH: process.env.PATH,
    HOME: path.join(sandbox, 'home'),
    TMPDIR: path.join(sandbox, 'tmp'),
    WINEPREFIX: path.join(sandbox, 'prefix'),
    WINEDEBUG: '-all',
    WINEDLLOVERRIDES: 'mscoree,mshtml=;winemenubuilder.exe=d',
    LANG: 'C.UTF-8',
  };

  // Output goes through files, not pipes: Wine's background services inherit the handles and
  // would otherwise hold a pipe open long after the program itself has ended.
  function wine(args, timeout = 180000) {
    const out = path.join(sandbox, 'wine.out');
    const err = path.join(sandbox, 'wine.err');
    const fds = [fs.openSync(out, 'w'), fs.openSync(err, 'w')];
    let r;
    try {
      r = spawnSync(WINE, args, { env, stdio: ['ignore', fds[0], fds[1]], timeout });
    } finally {
      fds.forEach((fd) => fs.closeSync(fd));
    }
    if (r.error) throw r.error;
    return { status: r.status, stdout: fs.readFileSync(out, 'utf8'), stderr: fs.readFileSync(err, 'utf8') };
  }

  const wineserver = (flag) => spawnSync(WINESERVER, [flag], { env, stdio: 'ignore', timeout: 60000 });

  return {
    sandbox,
    env,
    wine,
    drive: path.join(env.WINEPREFIX, 'drive_c'),
    // Creates the prefix; one server serves every later call and ends itself half a minute
    // after the last Windows process, should close() never run.
    boot() {
      const r = wine(['wineboot', '--init'], 300000);
      if (r.status !== 0) throw new Error('wineboot failed: ' + r.stderr);
      wineserver('-p30');
    },
    close() {
      wineserver('-k');
      wineserver('-w');
      fs.rmSync(sandbox, { recursive: true, force: true });
    },
  };
}

module.exports = { createPrefix, winPath };
