'use strict';
// Screenshots of a built page for the README, at a wide and a narrow window, in headless Chromium from
// the file:// URL a learner opens. The lesson: the builder, one lesson and the quiz. Ionarium: the ion
// table (with a search), the naming rules and the converter (with an answer).
// Usage: node bench/screenshots.js <lesson|ionarium> [page] [out-dir]
//   page defaults to $QUENTOR_PAGE (lesson) or $QUENTOR_IONARIUM (Ionarium), else the built file
//   (build/OVT_Quentor.html, build/ionarium/index.html); out-dir to docs/screenshots.
// The page's random source is replaced by a fixed sequence, so that a rerun on an unchanged page gives
// the same quiz and the same pictures (and no churn in the repository).
const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');
const { launch, openPage, openIonarium, PAGE, IONARIUM } = require('../tests/browser/lib');

// Each page: its default file, how to open it, and its shots as [file stem, fragment, what to do first].
const PAGES = {
  lesson: {
    file: PAGE, open: openPage, shots: [
      ['builder', '#builder', async () => {}],
      ['lesson', '#rules', async () => {}],
      // An answered question shows the marking of the options and the explanation.
      ['quiz', '#quiz', async (page) => { await page.click('#quizBody .qo >> nth=1'); }],
    ],
  },
  ionarium: {
    file: IONARIUM, open: openIonarium, shots: [
      ['ionarium-ions', '#ions', async (page) => { await page.fill('#ionQ', 'sulfate'); }],
      ['ionarium-rules', '#rules', async () => {}],
      ['ionarium-convert', '#convert=' + encodeURIComponent('iron(III) sulfate'), async () => {}],
    ],
  },
};

const which = PAGES[process.argv[2]];
if (!which) {
  console.error('usage: node bench/screenshots.js <lesson|ionarium> [page] [out-dir]');
  process.exit(2);
}
const pagePath = path.resolve(process.argv[3] || which.file);
const outDir = path.resolve(process.argv[4] || path.join(__dirname, '..', 'docs', 'screenshots'));
if (!fs.existsSync(pagePath)) {
  console.error(`screenshots: no page at ${pagePath}; build first (cmake --build build)`);
  process.exit(1);
}

const SIZES = { wide: { width: 1280, height: 800 }, narrow: { width: 390, height: 844 } };

// A small linear congruential generator in place of Math.random, seeded the same for every page.
const SEEDED = `(() => {
  let s = 20240611;
  Math.random = () => { s = (Math.imul(s, 1103515245) + 12345) >>> 0; return s / 4294967296; };
})();`;

(async () => {
  fs.mkdirSync(outDir, { recursive: true });
  const b = await launch();
  try {
    await b.context.addInitScript(SEEDED);
    const url = pathToFileURL(pagePath).href;
    for (const [size, viewport] of Object.entries(SIZES)) {
      for (const [stem, fragment, prepare] of which.shots) {
        const page = await which.open(b.context, fragment, { viewport, url });
        await prepare(page);
        // As after tapping it: the open tab is in view in a tab strip that scrolls sideways.
        await page.evaluate(() => document.querySelector('.tab.on').scrollIntoView({ block: 'nearest', inline: 'nearest' }));
        const file = path.join(outDir, `${stem}-${size}.png`);
        await page.screenshot({ path: file });
        if (page.errors.length) throw new Error(`${stem}-${size}: ${page.errors.join('; ')}`);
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
