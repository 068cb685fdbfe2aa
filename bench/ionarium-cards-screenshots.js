'use strict';
// Screenshots of Ionarium's flashcards and worksheets for the README, and the first page of a printed
// worksheet (Chromium's print to PDF, then pdftoppm from poppler-utils), from the built page.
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
    if (page.errors.length) throw new Error(page.errors.join('; '));
    for (const f of ['ionarium-cards.png', 'ionarium-sheet.png', 'ionarium-sheet-print.png']) {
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
