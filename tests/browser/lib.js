'use strict';
// Opens the built pages, the lesson and Ionarium, in real headless Chromium from their file:// URLs, as a
// learner opens them; and audits what a page shows with axe-core.
const fs = require('fs');
const os = require('os');
const path = require('path');
const { pathToFileURL } = require('url');
const { chromium } = require('playwright-core');

const BUILD = path.join(__dirname, '..', '..', 'build');
const PAGE = process.env.QUENTOR_PAGE || path.join(BUILD, 'OVT_Quentor.html');
const PAGE_URL = pathToFileURL(PAGE).href;
const IONARIUM = process.env.QUENTOR_IONARIUM || path.join(BUILD, 'ionarium', 'index.html');
const IONARIUM_URL = pathToFileURL(IONARIUM).href;
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
const AXE = require.resolve('axe-core/axe.min.js');

// Flags that keep Chromium quiet on a closed network.
const ARGS = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

// Starts one browser with a fresh profile; returns { context, close }. opts: more options of the
// browser's context (a locale, for the languages the browser prefers).
async function launch(opts = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quentor-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM, headless: true, args: ARGS, acceptDownloads: true,
    viewport: { width: 1200, height: 800 }, ...opts,
  });
  return {
    context,
    async close() {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Opens url + fragment in a new tab and waits until the page has set its test hook (window[hook]).
// Records page errors and every request for anything but the opened document.
async function open(context, url, fragment, opts, hook) {
  const page = await context.newPage();
  if (opts.viewport) await page.setViewportSize(opts.viewport);
  page.errors = [];
  page.requests = [];
  page.on('pageerror', (e) => page.errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  page.on('request', (r) => { if (r.url().split('#')[0] !== url) page.requests.push(r.url()); });
  await page.goto(url + fragment);
  await page.waitForFunction((h) => !!window[h], hook);
  return page;
}

// Opens the lesson (optionally with a fragment such as '#quiz'; opts.url opens a copy of it instead).
function openPage(context, fragment = '', opts = {}) {
  return open(context, opts.url || PAGE_URL, fragment, opts, 'QW');
}

// Opens Ionarium (optionally with a fragment such as '#rules'; opts.url opens a copy of it instead).
function openIonarium(context, fragment = '', opts = {}) {
  return open(context, opts.url || IONARIUM_URL, fragment, opts, 'IW');
}

// The HTML text as the browser writes it back, so that an expected fragment compares with innerHTML.
function canonical(page, html) {
  return page.evaluate((h) => { const d = document.createElement('div'); d.innerHTML = h; return d.innerHTML; }, html);
}

// Findings that both pages' fixed look imposes, each with the reason it stays: none.
const ACCEPTED = [];

// The WCAG 2.2 level A and AA rules of axe-core, each of any impact (target size included).
const WCAG22AA = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];

// Serious and critical axe violations of the document as shown, minus the accepted ones, as
// "rule (impact): target" lines; with `tags`, every violation of the rules of those tags. Loads
// axe-core into the page the first time.
async function audit(page, accepted = ACCEPTED, tags = null) {
  if (!await page.evaluate(() => !!window.axe)) await page.addScriptTag({ path: AXE });
  return page.evaluate(async ([acc, only]) => {
    const res = await window.axe.run(document, only ? { resultTypes: ['violations'], runOnly: { type: 'tag', values: only } }
      : { resultTypes: ['violations'] });
    const out = [];
    for (const v of res.violations) {
      if (!only && v.impact !== 'serious' && v.impact !== 'critical') continue;
      for (const n of v.nodes) {
        const el = document.querySelector(n.target[0]);
        if (acc.some((a) => a.rule === v.id && el && el.closest(a.inside))) continue;
        out.push(`${v.id} (${v.impact}): ${n.target.join(' ')}`);
      }
    }
    return out;
  }, [accepted, tags]);
}

module.exports = { PAGE, PAGE_URL, IONARIUM, IONARIUM_URL, launch, openPage, openIonarium, canonical, audit, WCAG22AA };
