'use strict';
// Opens the built Ionarium page in headless Chromium from its file:// URL, as a learner opens it.
const path = require('path');
const { pathToFileURL } = require('url');
const { launch } = require('./lib');

const IONARIUM = process.env.QUENTOR_IONARIUM || path.join(__dirname, '..', '..', 'build', 'ionarium', 'index.html');
const IONARIUM_URL = pathToFileURL(IONARIUM).href;

// Opens the page (optionally with a fragment such as '#rules') in a new tab and waits for its hook.
// Records page errors and every request that is not the page itself.
async function openIonarium(context, fragment = '', opts = {}) {
  const page = await context.newPage();
  if (opts.viewport) await page.setViewportSize(opts.viewport);
  page.errors = [];
  page.requests = [];
  page.on('pageerror', (e) => page.errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  page.on('request', (r) => { if (r.url().split('#')[0] !== IONARIUM_URL) page.requests.push(r.url()); });
  await page.goto(IONARIUM_URL + fragment);
  await page.waitForFunction(() => !!window.IW);
  return page;
}

// The HTML text as the browser writes it back, so that an expected fragment compares with innerHTML.
function canonical(page, html) {
  return page.evaluate((h) => { const d = document.createElement('div'); d.innerHTML = h; return d.innerHTML; }, html);
}

module.exports = { IONARIUM, IONARIUM_URL, launch, openIonarium, canonical };
