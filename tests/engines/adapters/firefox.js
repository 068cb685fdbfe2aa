'use strict';
// Firefox ESR driven by puppeteer-core over WebDriver BiDi, headless, with a fresh profile.
// Keys sent over BiDi to a focused <button> do not click it, so the walk never uses the keyboard on
// buttons (the Chromium tier covers that path); keys in text fields work as typed.
const fs = require('fs');
const puppeteer = require('puppeteer-core');
const { LOCAL, scratch, expectDownload } = require('./common');

module.exports = function firefox() {
  let browser, page, dir, issues = [];
  return {
    name: 'Firefox',
    minWidth: 0,
    async start() {
      dir = scratch('firefox-dl');
      browser = await puppeteer.launch({
        browser: 'firefox', executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr', headless: true,
        extraPrefsFirefox: {
          // Downloads go straight into the scratch folder, without a question.
          'browser.download.dir': dir, 'browser.download.folderList': 2, 'browser.download.useDownloadDir': true,
          'browser.download.always_ask_before_handling_new_types': false,
          'browser.download.start_downloads_in_tmp_dir': false,
        },
      });
      page = await browser.newPage();
      page.on('pageerror', (e) => issues.push('script error: ' + e));
      page.on('console', (m) => { if (m.type() === 'error') issues.push('console error: ' + m.text()); });
      page.on('request', (r) => { if (!LOCAL.test(r.url())) issues.push('request: ' + r.url()); });
      await page.setViewport({ width: 1280, height: 800 });
    },
    async stop() {
      if (browser) await browser.close();
      if (dir) fs.rmSync(dir, { recursive: true, force: true });
    },
    async open(url, ready) {
      await page.goto(url);
      await page.waitForFunction(ready, { timeout: 15000 });
    },
    async reload(ready) {
      await page.reload();
      await page.waitForFunction(ready, { timeout: 15000 });
    },
    async follow(sel, ready) {
      await Promise.all([page.waitForNavigation(), page.click(sel)]);
      await page.waitForFunction(ready, { timeout: 15000 });
    },
    eval: (fn, arg) => page.evaluate(fn, arg),
    click: (sel) => page.click(sel),
    async fill(sel, text) {
      await page.$eval(sel, (e) => { e.value = ''; });
      await page.type(sel, text);
    },
    async key(sel, key) {
      await page.focus(sel);
      await page.keyboard.press(key);
    },
    async select(sel, value) { await page.select(sel, value); },
    async download(sel) {
      const saved = expectDownload(dir);
      await page.click(sel);
      return saved();
    },
    size: (width, height) => page.setViewport({ width, height }),
    issues() { const x = issues; issues = []; return x; },
  };
};
