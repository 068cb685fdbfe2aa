'use strict';
// Opens the built Ionarium page in headless Chromium from a file:// URL, with a profile of its own that
// can carry browser settings (for example cookies and site storage blocked).
const fs = require('fs');
const os = require('os');
const path = require('path');
const { pathToFileURL } = require('url');
const { chromium } = require('playwright-core');

const PAGE = process.env.QUENTOR_IONARIUM || path.join(__dirname, '..', '..', 'build', 'ionarium', 'index.html');
const URL = pathToFileURL(PAGE).href;
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
const ARGS = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

async function launch(prefs) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ionarium-chromium-'));
  if (prefs) {
    fs.mkdirSync(path.join(profile, 'Default'), { recursive: true });
    fs.writeFileSync(path.join(profile, 'Default', 'Preferences'), JSON.stringify(prefs));
  }
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM, headless: true, args: ARGS, viewport: { width: 1200, height: 800 },
  });
  return {
    context,
    async close() {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Opens the page and its tab by the tab button, as a learner does; records page errors and requests.
async function open(context, tab) {
  const page = await context.newPage();
  page.errors = [];
  page.requests = [];
  page.on('pageerror', (e) => page.errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  page.on('request', (r) => { if (!r.url().startsWith(URL)) page.requests.push(r.url()); });
  page.on('dialog', (d) => d.accept());
  await page.goto(URL);
  await page.click(`.tab[data-tab="${tab}"]`);
  return page;
}

module.exports = { PAGE, URL, launch, open };
