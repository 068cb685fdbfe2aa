'use strict';
// Screenshots of the built Ionarium page for the README: the ion table (with a search), the naming
// rules and the converter (with an answer), at a wide and a narrow window, in headless Chromium from
// the file:// URL a learner opens.
// Usage: node bench/ionarium-screenshots.js [page] [out-dir]
//   page defaults to $QUENTOR_IONARIUM, else build/ionarium/index.html; out-dir to docs/screenshots.
const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');
const { launch, IONARIUM } = require('../tests/browser/ionarium-lib');

const pagePath = path.resolve(process.argv[2] || IONARIUM);
const outDir = path.resolve(process.argv[3] || path.join(__dirname, '..', 'docs', 'screenshots'));
if (!fs.existsSync(pagePath)) {
  console.error(`ionarium-screenshots: no page at ${pagePath}; build first (cmake --build build)`);
  process.exit(1);
}

const SIZES = { wide: { width: 1280, height: 800 }, narrow: { width: 390, height: 844 } };

// Each shot: file stem, fragment to open, what to do before taking it.
const SHOTS = [
  ['ionarium-ions', '#ions', async (page) => { await page.fill('#ionQ', 'sulfate'); }],
  ['ionarium-rules', '#rules', async () => {}],
  ['ionarium-convert', '#convert=' + encodeURIComponent('iron(III) sulfate'), async () => {}],
];

(async () => {
  fs.mkdirSync(outDir, { recursive: true });
  const b = await launch();
  try {
    const url = pathToFileURL(pagePath).href;
    for (const [size, viewport] of Object.entries(SIZES)) {
      for (const [stem, fragment, prepare] of SHOTS) {
        const page = await b.context.newPage();
        await page.setViewportSize(viewport);
        const errors = [];
        page.on('pageerror', (e) => errors.push(String(e)));
        await page.goto(url + fragment);
        await page.waitForFunction(() => !!window.IW);
        await prepare(page);
        await page.evaluate(() => document.querySelector('.tab.on').scrollIntoView({ block: 'nearest', inline: 'nearest' }));
        const file = path.join(outDir, `${stem}-${size}.png`);
        await page.screenshot({ path: file });
        if (errors.length) throw new Error(`${stem}-${size}: ${errors.join('; ')}`);
        console.log(path.relative(process.cwd(), file));
        await page.close();
      }
    }
  } finally {
    await b.close();
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
