'use strict';
// Printing: rendered for print media, each tab gives its open pane alone (no header, tab strip, Download
// menu or buttons), lesson tables and cards kept whole, right and wrong in their colours; the screen is untouched.
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const { launch, openPage } = require('./lib');

let b;
before(async () => { b = await launch(); });
after(async () => { await b.close(); });

// What each tab shows before printing, so that generated content is printed too.
const FILL = {
  builder: async () => {},
  rules: async () => {},
  valency: async () => {},
  other: async () => {},
  practice: async (page) => { await page.fill('#pIn', 'Al2SO43'); await page.click('#pCheck'); },
  mistakes: async () => {},
  // A wrong pick, so that both the right and the wrong marking are printed.
  quiz: async (page) => {
    await page.evaluate(() => {
      const q = { q: 'Which?', o: ['NaCl', 'NaCl<sub>2</sub>'], a: 'NaCl', why: 'One of each.' };
      for (let k = 0; k < 4; k++) QW._t.QG[k] = () => q;
    });
    await page.click('#quizNew');
    await page.click('#quizBody .qo >> nth=1');
  },
};

// Styles that printing decides, read from the document as rendered.
function rendered(page) {
  return page.evaluate(() => {
    const cs = (e) => getComputedStyle(e);
    const shown = (e) => e.getClientRects().length > 0;
    const all = (sel) => Array.from(document.querySelectorAll(sel));
    const pane = document.querySelector('.pane:not([hidden])');
    return {
      header: shown(document.querySelector('header.top')),
      tabs: all('.tab').some(shown),
      download: shown(document.getElementById('dlBtn')) || shown(document.getElementById('dlOffline')),
      buttons: all('button').filter(shown).map((e) => e.className),
      panes: all('.pane').filter(shown).map((e) => e.id),
      paneText: pane.querySelector('h2').textContent,
      whole: all('.pane:not([hidden]) :is(.kvt, .rule)').map((e) => cs(e).breakInside),
      rows: all('.pane:not([hidden]) .kvt tr').map((e) => cs(e).breakInside),
      colours: all('.pane:not([hidden]) :is(.qo.ok, .qo.bad, .okt, .badt, .mist td:first-child, .mist td:nth-child(2))')
        .map((e) => [e.className || e.cellIndex, cs(e).color, cs(e).backgroundColor, cs(e).printColorAdjust]),
    };
  });
}

test('printing any tab gives its pane alone, tables whole, right and wrong in colour', async () => {
  const page = await openPage(b.context);
  for (const [tab, fill] of Object.entries(FILL)) {
    await page.click(`.tab[data-tab="${tab}"]`);
    await fill(page);
    const screen = await rendered(page);
    assert.deepStrictEqual([screen.header, screen.tabs, screen.panes], [true, true, ['pane-' + tab]], tab);
    await page.emulateMedia({ media: 'print' });
    const p = await rendered(page);
    assert.deepStrictEqual([p.header, p.tabs, p.download], [false, false, false], tab);
    assert.deepStrictEqual(p.panes, ['pane-' + tab], tab);
    // No buttons but the quiz's options, which are the question's content.
    assert.ok(p.buttons.every((c) => c.split(' ')[0] === 'qo'), tab + ': ' + p.buttons);
    assert.ok(p.whole.every((v) => v === 'avoid') && p.rows.every((v) => v === 'avoid'), tab);
    for (const [what, color, bg, adjust] of p.colours) assert.strictEqual(adjust, 'exact', `${tab} ${what} ${color} ${bg}`);
    if (tab === 'rules' || tab === 'valency' || tab === 'mistakes') assert.ok(p.whole.length > 0 && p.rows.length > 0, tab);
    if (tab === 'quiz') {
      assert.deepStrictEqual(p.buttons, ['qo ok', 'qo bad']);
      assert.deepStrictEqual(p.colours.map((c) => c.slice(0, 3)), [
        ['qo ok', 'rgb(29, 35, 48)', 'rgb(227, 246, 232)'], ['qo bad', 'rgb(29, 35, 48)', 'rgb(253, 232, 230)'],
        ['badt', 'rgb(179, 38, 30)', 'rgba(0, 0, 0, 0)']]);
    }
    if (tab === 'mistakes') {
      assert.deepStrictEqual([...new Set(p.colours.map((c) => c[1]))], ['rgb(179, 38, 30)', 'rgb(30, 122, 67)']);
    }
    // Back on screen, everything is as it was.
    await page.emulateMedia({ media: 'screen' });
    assert.deepStrictEqual(await rendered(page), screen, tab);
  }
  // A real print rendering of the open pane runs through without a fault.
  const pdf = await page.pdf({ format: 'A4' });
  assert.ok(pdf.length > 1000 && pdf.subarray(0, 5).toString() === '%PDF-');
  assert.deepStrictEqual(page.errors, []);
  await page.close();
});
