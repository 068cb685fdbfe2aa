'use strict';
// WebKitGTK's MiniBrowser driven by selenium-webdriver through Debian's WebKitWebDriver, which this
// adapter starts itself on a free port (so no driver is ever downloaded). Run under xvfb-run.
//
// Classic WebDriver reports neither script errors nor requests, so the adapter records them itself:
// - a recorder put into the page after every load collects uncaught errors, rejected promises and
//   console.error calls (an error thrown while the page is still loading shows only through its
//   effect: the page never becomes ready);
// - the browser's proxy is a local listener that notes every request reaching it;
// - the shared walk's scan of fetched resources and named addresses covers what bypasses a proxy.
// MiniBrowser's window cannot be narrower than about 450 px, so narrower layouts are left to the
// other engines.
const { spawn } = require('child_process');
const fs = require('fs');
const http = require('http');
const net = require('net');
const path = require('path');
const { Builder, By, Key } = require('selenium-webdriver');
const { scratch, expectDownload, source } = require('./common');

const MINIBROWSER = process.env.MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const DRIVER = process.env.WEBKIT_DRIVER || 'WebKitWebDriver';
const KEYS = { Enter: Key.ENTER };

function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.on('error', reject);
    s.listen(0, '127.0.0.1', () => { const { port } = s.address(); s.close(() => resolve(port)); });
  });
}

// Waits until the driver answers on its port.
async function driverUp(port, child, ms = 15000) {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    if (child.exitCode !== null) throw new Error(`${DRIVER} ended with status ${child.exitCode}`);
    const up = await new Promise((r) => {
      http.get({ host: '127.0.0.1', port, path: '/status' }, (res) => { res.resume(); r(res.statusCode === 200); })
        .on('error', () => r(false));
    });
    if (up) return;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`${DRIVER} did not answer on port ${port}`);
}

// Puts the error recorder into the page once per document.
function record() {
  if (window.__walkIssues) return;
  const seen = window.__walkIssues = [];
  window.addEventListener('error', (e) => seen.push('script error: ' + e.message));
  window.addEventListener('unhandledrejection', (e) => seen.push('unhandled rejection: ' + e.reason));
  const original = console.error;
  console.error = function (...a) { seen.push('console error: ' + a.join(' ')); return original.apply(console, a); };
}

module.exports = function webkit() {
  let child, driver, proxy, home, issues = [];
  const script = (fn, arg) => driver.executeScript(`return (${source(fn)}).apply(null, arguments);`, arg);
  const el = (sel) => driver.findElement(By.css(sel));
  // While the next page loads, a script may find no document to run in: that counts as not ready yet.
  async function ready(fn) {
    await driver.wait(async () => (await script(fn, null).catch(() => false)) === true, 15000, 'the page never became ready');
    await script(record, null);
  }
  return {
    name: 'WebKit',
    minWidth: 450,
    async start() {
      proxy = http.createServer((req, res) => { issues.push('request: ' + req.url); res.writeHead(403); res.end(); });
      proxy.on('connect', (req, sock) => { issues.push('request: CONNECT ' + req.url); sock.destroy(); });
      await new Promise((r) => proxy.listen(0, '127.0.0.1', r));
      const at = '127.0.0.1:' + proxy.address().port;
      // MiniBrowser saves downloads into the home folder: a scratch one.
      home = scratch('webkit-home');
      const port = await freePort();
      child = spawn(DRIVER, ['--port=' + port], { stdio: ['ignore', 'ignore', 'pipe'], env: { ...process.env, HOME: home } });
      let log = '';
      child.stderr.on('data', (d) => { log += d; });
      await driverUp(port, child).catch((e) => { throw new Error(e.message + '\n' + log); });
      driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
        browserName: 'MiniBrowser',
        proxy: { proxyType: 'manual', httpProxy: at, sslProxy: at },
        'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] },
      }).build();
      await driver.manage().window().setRect({ width: 1280, height: 800 });
    },
    async stop() {
      try { if (driver) await driver.quit(); } finally {
        if (child && child.exitCode === null) child.kill();
        if (proxy) proxy.close();
        if (home) fs.rmSync(home, { recursive: true, force: true });
      }
    },
    async open(url, fn) {
      await driver.get(url);
      await ready(fn);
    },
    async reload(fn) {
      await driver.navigate().refresh();
      await ready(fn);
    },
    async follow(sel, fn) {
      await el(sel).click();
      await ready(fn);
    },
    eval: script,
    click: (sel) => el(sel).click(),
    async fill(sel, text) {
      await script((s) => { document.querySelector(s).value = ''; }, sel);
      await el(sel).sendKeys(text);
    },
    key: (sel, key) => el(sel).sendKeys(KEYS[key] || key),
    select: (sel, value) => el(`${sel} option[value="${value}"]`).click(),
    async download(sel) {
      const saved = expectDownload(home);
      await el(sel).click();
      return saved();
    },
    // The window takes its new size a little after the driver answers: wait until the page sees it.
    async size(width, height) {
      await driver.manage().window().setRect({ width, height });
      await driver.wait(async () => (await script((w) => window.innerWidth === w, width)) === true, 5000)
        .catch(() => {});
    },
    async issues() {
      const inPage = await script(() => {
        const x = window.__walkIssues ? window.__walkIssues.splice(0) : ['the error recorder is gone'];
        return x;
      }, null);
      const x = issues.concat(inPage);
      issues = [];
      return x;
    },
  };
};
