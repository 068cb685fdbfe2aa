'use strict';
// Opens the built page in real headless Chromium from a file:// URL, as a learner opens it.
const fs = require('fs');
const os = require('os');
const path = require('path');
const { pathToFileURL } = require('url');
const { chromium } = require('playwright-core');

const PAGE = process.env.QUENTOR_PAGE || path.join(__dirname, '..', '..', 'build', 'OVT_Quentor.html');
const PAGE_URL = pathToFileURL(PAGE).href;
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';

// Flags that keep Chromium quiet on a closed network.
const ARGS = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

// Starts one browser with a fresh profile; returns { browser, close }.
async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quentor-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM, headless: true, args: ARGS, acceptDownloads: true,
    viewport: { width: 1200, height: 800 },
  });
  return {
    context,
    async close() {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Opens the page (optionally with a fragment such as '#quiz') in a new tab.
// Records page errors and every request that is not the page itself.
async function openPage(context, fragment = '', opts = {}) {
  const page = await context.newPage();
  if (opts.viewport) await page.setViewportSize(opts.viewport);
  page.errors = [];
  page.requests = [];
  page.on('pageerror', (e) => page.errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  page.on('request', (r) => { if (!r.url().startsWith(PAGE_URL)) page.requests.push(r.url()); });
  await page.goto((opts.url || PAGE_URL) + fragment);
  await page.waitForFunction(() => !!window.QW);
  return page;
}

module.exports = { PAGE, PAGE_URL, launch, openPage };
