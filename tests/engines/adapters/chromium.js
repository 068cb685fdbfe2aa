'use strict';
// Chromium (Debian's build) driven by playwright-core, headless, with a fresh profile: the same walk
// as the other engines, beside the Chromium tier's own detailed tests.
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');
const { LOCAL, scratch } = require('./common');

const ARGS = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

module.exports = function chromiumAdapter() {
  let context, page, profile, issues = [];
  return {
    name: 'Chromium',
    minWidth: 0,
    async start() {
      profile = scratch('chromium');
      context = await chromium.launchPersistentContext(profile, {
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args: ARGS,
        acceptDownloads: true, viewport: { width: 1280, height: 800 },
      });
      page = context.pages()[0] || await context.newPage();
      page.on('pageerror', (e) => issues.push('script error: ' + e));
      page.on('console', (m) => { if (m.type() === 'error') issues.push('console error: ' + m.text()); });
      page.on('request', (r) => { if (!LOCAL.test(r.url())) issues.push('request: ' + r.url()); });
    },
    async stop() {
      if (context) await context.close();
      if (profile) fs.rmSync(profile, { recursive: true, force: true });
    },
    async open(url, ready) {
      await page.goto(url);
      await page.waitForFunction(ready, null, { timeout: 15000 });
    },
    async reload(ready) {
      await page.reload();
      await page.waitForFunction(ready, null, { timeout: 15000 });
    },
    async follow(sel, ready) {
      await Promise.all([page.waitForNavigation(), page.click(sel)]);
      await page.waitForFunction(ready, null, { timeout: 15000 });
    },
    eval: (fn, arg) => page.evaluate(fn, arg),
    click: (sel) => page.click(sel),
    async fill(sel, text) {
      await page.$eval(sel, (e) => { e.value = ''; });
      await page.type(sel, text);
    },
    key: (sel, key) => page.press(sel, key),
    async select(sel, value) { await page.selectOption(sel, value); },
    async download(sel) {
      const [d] = await Promise.all([page.waitForEvent('download'), page.click(sel)]);
      // Kept under its suggested name, so that the copy opens as an HTML document.
      const file = path.join(profile, d.suggestedFilename());
      await d.saveAs(file);
      return { name: d.suggestedFilename(), text: fs.readFileSync(file, 'utf8'), path: file };
    },
    print: (on) => page.emulateMedia({ media: on ? 'print' : 'screen' }),
    size: (width, height) => page.setViewportSize({ width, height }),
    issues() { const x = issues; issues = []; return x; },
  };
};
