'use strict';
// Screenshots of Ionarium's flashcards, its class view and worksheets for the README, and the first page of a printed
// worksheet (Chromium's print to PDF, then pdftoppm from poppler-utils), and the same sheet in Spanish, from the
// built page.
// Usage: node bench/ionarium-cards-screenshots.js [page] [out-dir]
//   page defaults to $QUENTOR_IONARIUM, else build/ionarium/index.html; out-dir to docs/screenshots.
// The shots are fixed: a fresh profile, the same answers, sheet number 4821.
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { launch, open, PAGE } = require('../tests/browser/ionarium-cards-lib');

const pagePath = path.resolve(process.argv[2] || PAGE);
const outDir = path.resolve(process.argv[3] || path.join(__dirname, '..', 'docs', 'screenshots'));
if (!fs.existsSync(pagePath)) {
  console.error(`screenshots: no page at ${pagePath}; build first (cmake --build build)`);
  process.exit(1);
}
process.env.QUENTOR_IONARIUM = pagePath;

// Progress files of four learners: each answers a fixed list of ions over the two weeks before now.
function classFiles() {
  const { cardFile, cardStore } = require('../tests/engine/ionarium-cards-lib');
  const day = 86400000, t0 = Date.now() - 14 * day;
  const ions = ['SO4:-2', 'NO3:-1', 'CO3:-2', 'PO4:-3', 'NH4:1', 'OH:-1', 'ClO3:-1', 'MnO4:-1'];
  const learners = [['Ana', 0.9], ['Ben', 0.6], ['Cleo', 0.75], ['Dev', 0.45]];
  let seed = 7;
  const rnd = () => { seed = (seed * 1103515245 + 12345) % 2147483648; return seed / 2147483648; };
  const files = learners.map(([name, skill], k) => {
    const rev = [];
    for (let d = 0; d < 14; d += 1 + k % 2) {
      ions.forEach((ion, i) => {
        const ok = rnd() < skill - i * 0.04 ? 1 : 0;
        rev.push(['nf:' + ion, t0 + d * day + i * 60000, ok ? 'right' : 'wrong', ok]);
      });
    }
    return { name: name.toLowerCase() + '.json', text: cardFile.make({ ...cardStore.fresh(), name, rev }, Date.now()) };
  });
  return files.concat([{ name: 'ana (1).json', text: files[0].text }]);
}

async function type(page, text) {
  await page.fill('#fcIn', text);
  await page.press('#fcIn', 'Enter');
}

(async () => {
  fs.mkdirSync(outDir, { recursive: true });
  const b = await launch();
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'ionarium-shots-'));
  try {
    await b.context.pages()[0].setViewportSize({ width: 1280, height: 800 });
    const page = await open(b.context, 'cards');
    await page.setViewportSize({ width: 1280, height: 900 });
    await page.selectOption('#fcKind', 'fn');
    await page.selectOption('#fcSet', 'poly');
    // Ammonium, hydronium, hydroxide right; cyanide answered with the wrong ending.
    for (const a of ['ammonium', 'hydronium', 'hydroxide']) {
      await type(page, a);
      await page.press('#fcIn', 'Enter');
    }
    await type(page, 'cyanate');
    await page.screenshot({ path: path.join(outDir, 'ionarium-cards.png') });

    // The class view over four learners' progress files (made by the page's own sources, two weeks of
    // answers before today), a duplicate among them.
    await page.click('#fcClass summary');
    await page.setInputFiles('#cvFiles', classFiles().map((f) => ({ name: f.name, mimeType: 'application/json', buffer: Buffer.from(f.text) })));
    await page.waitForSelector('#cvOut table');
    // From the top of the page, so that the sticky header stays above the view, not over it.
    await page.evaluate(() => window.scrollTo(0, 0));
    const box = await (await page.$('#fcClass')).boundingBox();
    await page.screenshot({ path: path.join(outDir, 'ionarium-class.png'), fullPage: true,
      clip: { x: box.x - 8, y: box.y - 8, width: box.width + 16, height: box.height + 16 } });

    await page.click('.tab[data-tab="sheet"]');
    for (const t of ['fixed', 'tm', 'poly', 'acid']) await page.setChecked(`#shTopics input[value="${t}"]`, true);
    await page.selectOption('#shDir', 'mix');
    await page.fill('#shCount', '16');
    await page.fill('#shNo', '4821');
    await page.screenshot({ path: path.join(outDir, 'ionarium-sheet.png') });

    const pdf = path.join(tmp, 'sheet.pdf');
    await page.pdf({ path: pdf, format: 'A4' });
    execFileSync('pdftoppm', ['-png', '-r', '60', '-f', '1', '-l', '1', '-singlefile', pdf,
      path.join(outDir, 'ionarium-sheet-print')]);
    // The same sheet in Spanish, chosen in the footer's language menu: on screen and printed.
    await page.selectOption('#lgSel', 'es');
    await page.waitForFunction(() => document.documentElement.lang === 'es');
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.screenshot({ path: path.join(outDir, 'ionarium-sheet-es.png') });
    const pdfEs = path.join(tmp, 'sheet-es.pdf');
    await page.pdf({ path: pdfEs, format: 'A4' });
    execFileSync('pdftoppm', ['-png', '-r', '60', '-f', '1', '-l', '1', '-singlefile', pdfEs,
      path.join(outDir, 'ionarium-sheet-es-print')]);
    if (page.errors.length) throw new Error(page.errors.join('; '));
    for (const f of ['ionarium-cards.png', 'ionarium-class.png', 'ionarium-sheet.png', 'ionarium-sheet-print.png',
      'ionarium-sheet-es.png', 'ionarium-sheet-es-print.png']) {
      console.log(path.relative(process.cwd(), path.join(outDir, f)));
    }
  } finally {
    await b.close();
    fs.rmSync(tmp, { recursive: true, force: true });
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
