'use strict';
// WCAG 2.2 AA on both pages at four widths (axe-core's rules of that level, every impact), with two rules
// of our own over every element: text at a contrast of 4.5:1 (3:1 when large) and nothing cut off or
// scrolling sideways but the tab strip (tests/layout-rules.js); targets of at least 24 × 24 px, tab
// strips that show that they scroll, keep the open tab in view and leave room under their labels for a
// scrollbar, and the Download menu's keyboard pattern.
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const { launch, openPage, openIonarium, audit, WCAG22AA } = require('./lib');
const { cutOff, lowContrast } = require('../layout-rules');
const { loadCards } = require('../engine/ionarium-cards-lib');

let b;
before(async () => { b = await launch(); });
after(async () => { await b.close(); });

const PAGES = [
  ['lesson', openPage, ['builder', 'rules', 'valency', 'other', 'practice', 'mistakes', 'quiz']],
  ['Ionarium', openIonarium, ['ions', 'rules', 'convert', 'cards', 'sheet']],
];
const WIDTHS = [1280, 768, 390, 320];

// Controls of the open pane and the header smaller than 24 × 24 px, where a check box counts with its
// label; links inside a sentence are excepted, as the criterion excepts them.
function smallTargets() {
  const seen = (e) => e.getClientRects().length > 0;
  const inText = (e) => e.tagName === 'A' && e.parentElement.tagName === 'P' && e.parentElement.childNodes.length > 1;
  return Array.from(document.querySelectorAll('a[href], button, input, select, textarea')).filter(seen)
    .filter((e) => !inText(e)).map((e) => {
      const box = (e.type === 'checkbox' && e.closest('label')) || e, r = box.getBoundingClientRect();
      return [e.id || e.className || e.tagName, (e.textContent || e.value || '').slice(0, 24), r.width, r.height];
    }).filter(([, , w, h]) => w < 24 || h < 24).map(([id, t, w, h]) => `${id} "${t}": ${Math.round(w)} × ${Math.round(h)}`);
}

for (const [name, open, tabs] of PAGES) {
  for (const width of WIDTHS) {
    test(`${name} at ${width}px: every section passes WCAG 2.2 AA, its targets at least 24 × 24 px`, async () => {
      const page = await open(b.context, '', { viewport: { width, height: 800 } });
      for (const t of tabs) {
        await page.click(`.tab[data-tab="${t}"]`);
        assert.deepStrictEqual(await audit(page, undefined, WCAG22AA), [], t);
        assert.deepStrictEqual(await page.evaluate(smallTargets), [], t);
        assert.deepStrictEqual(await page.evaluate(lowContrast), [], `${t}: contrast`);
        assert.deepStrictEqual(await page.evaluate(cutOff), [], `${t}: cut off`);
      }
      if (name === 'lesson') {
        await page.click('#dlBtn');
        assert.deepStrictEqual(await audit(page, undefined, WCAG22AA), [], 'open menu');
      }
      assert.deepStrictEqual(page.errors, []);
      await page.close();
    });
  }
}

// The strip's state: whether it scrolls, its shades, and whether the open tab lies wholly inside it.
function strip() {
  const nav = document.querySelector('nav.tabs'), on = document.querySelector('.tab.on');
  const n = nav.getBoundingClientRect(), r = on.getBoundingClientRect();
  const low = Math.max(...Array.from(document.querySelectorAll('.tab'), (t) => t.getBoundingClientRect().bottom));
  return {
    scrolls: nav.scrollWidth > nav.clientWidth,
    shades: (getComputedStyle(nav).backgroundImage.match(/gradient/g) || []).length,
    inView: r.left >= n.left - 0.5 && r.right <= n.right + 0.5,
    // Room under the labels inside the strip, where a scrollbar drawn over the strip lies.
    room: n.top + nav.clientTop + nav.clientHeight - low >= 6,
  };
}

// The strip as it stands once a scroll that brings a tab into view has ended (it may still be moving
// just after the page opens or a tab is chosen).
async function stripNow(page) {
  let got = await page.evaluate(strip);
  for (let i = 0; i < 30 && !got.inView; i++) {
    await new Promise((r) => setTimeout(r, 100));
    got = await page.evaluate(strip);
  }
  return got;
}

test('narrow tab strips show that they scroll and keep the open tab in view, by fragment and by keyboard', async () => {
  for (const [name, open, tabs] of PAGES) {
    for (const width of [390, 320]) {
      const last = tabs[tabs.length - 1];
      const page = await open(b.context, '#' + last, { viewport: { width, height: 700 } });
      assert.deepStrictEqual(await stripNow(page), { scrolls: true, shades: 4, inView: true, room: true }, `${name} ${width} #${last}`);
      await page.click(`.tab[data-tab="${tabs[0]}"]`);
      assert.deepStrictEqual(await stripNow(page), { scrolls: true, shades: 4, inView: true, room: true }, `${name} ${width} ${tabs[0]}`);
      if (name === 'Ionarium') {
        // The tab pattern's End key opens the last tab, brought into view.
        await page.focus('.tab.on');
        await page.keyboard.press('End');
        assert.deepStrictEqual(await stripNow(page), { scrolls: true, shades: 4, inView: true, room: true }, `${name} ${width} End`);
      }
      await page.close();
    }
  }
});

// Progress files of learners, made by the page's own modules: a long name, a short one, and a day each.
function classFiles() {
  const { cardFile, cardStore } = loadCards();
  const t = Date.now();
  return ['Anastasia Papadopoulou-Smith', 'Ben', 'Cleo'].map((name, k) => [name + '.json', cardFile.make({
    ...cardStore.fresh(), name, rev: [['nf:SO4:-2', t - 86400000 * (k + 1), 'SO4 2-', 1], ['mq:Fe', t - 3600000, '2+ 3+', 0]],
  }, t)]);
}

test('the ion table, the flashcards with the class view and the worksheets fit their cards at every width', async () => {
  const files = classFiles();
  for (const width of WIDTHS) {
    const page = await openIonarium(b.context, '#ions', { viewport: { width, height: 800 } });
    // Every table of ions and the search narrowed to a few rows, which must stay hidden.
    assert.deepStrictEqual(await page.evaluate(cutOff), [], `${width}px: ion table`);
    await page.fill('#ionQ', 'sulfate');
    assert.deepStrictEqual(await page.evaluate(() => Array.from(document.querySelectorAll('#ionTable tr[data-i]'))
      .filter((r) => r.hidden && r.getClientRects().length).length), 0, `${width}px: rows the search hides are shown`);
    assert.deepStrictEqual(await page.evaluate(cutOff), [], `${width}px: ion table searched`);
    // The class view with three learners, then a worksheet each way.
    await page.click('.tab[data-tab="cards"]');
    await page.click('#fcClass summary');
    await page.evaluate((texts) => {
      const dt = new DataTransfer();
      texts.forEach(([name, text]) => dt.items.add(new File([text], name, { type: 'application/json' })));
      document.getElementById('cvDrop').dispatchEvent(new DragEvent('drop', { dataTransfer: dt, bubbles: true, cancelable: true }));
    }, files);
    await page.waitForSelector('#cvOut table');
    assert.deepStrictEqual(await page.evaluate(cutOff), [], `${width}px: class view`);
    assert.deepStrictEqual(await page.evaluate(lowContrast), [], `${width}px: class view contrast`);
    for (const dir of ['nf', 'fn', 'mix']) {
      await page.evaluate((d) => { location.hash = `#sheet=31337&topics=fixed,tm,poly,cov,acid,hyd&dir=${d}&n=40&spell=uk`; }, dir);
      await page.waitForFunction((d) => document.querySelectorAll('#shOut .wsitems li').length === 40 &&
        document.querySelector('#shDir').value === d, dir);
      assert.deepStrictEqual(await page.evaluate(cutOff), [], `${width}px: worksheet ${dir}`);
    }
    assert.deepStrictEqual(page.errors, []);
    await page.close();
  }
});

test('the Download menu follows the menu-button keyboard pattern', async () => {
  const page = await openPage(b.context);
  const state = () => page.evaluate(() => ({ open: !document.getElementById('dlMenu').hidden, focus: document.activeElement.id,
    expanded: document.getElementById('dlBtn').getAttribute('aria-expanded') }));
  const roles = await page.evaluate(() => ['dlBtn', 'dlMenu', 'dlOffline'].map((id) => {
    const e = document.getElementById(id);
    return e.getAttribute('aria-haspopup') || e.getAttribute('role');
  }));
  assert.deepStrictEqual(roles, ['menu', 'menu', 'menuitem']);
  await page.focus('#dlBtn');
  for (const [key, want] of [
    ['ArrowDown', { open: true, focus: 'dlOffline', expanded: 'true' }],
    ['ArrowDown', { open: true, focus: 'dlOffline', expanded: 'true' }],
    ['End', { open: true, focus: 'dlOffline', expanded: 'true' }],
    ['Home', { open: true, focus: 'dlOffline', expanded: 'true' }],
    ['ArrowUp', { open: true, focus: 'dlOffline', expanded: 'true' }],
    ['Escape', { open: false, focus: 'dlBtn', expanded: 'false' }],
    ['ArrowUp', { open: true, focus: 'dlOffline', expanded: 'true' }],
    ['Escape', { open: false, focus: 'dlBtn', expanded: 'false' }],
  ]) {
    await page.keyboard.press(key);
    assert.deepStrictEqual(await state(), want, key);
  }
  // The page itself does not scroll under the arrow keys.
  assert.strictEqual(await page.evaluate(() => window.scrollY), 0);
  assert.deepStrictEqual(page.errors, []);
  await page.close();
});
