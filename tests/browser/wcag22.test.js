'use strict';
// WCAG 2.2 AA on both pages at four widths (axe-core's rules of that level, every impact), targets of at
// least 24 × 24 px, tab strips that show that they scroll and keep the open tab in view, ion tables whose
// first column stays in view while they scroll sideways, and the Download menu's keyboard pattern.
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const { launch, openPage, openIonarium, audit, WCAG22AA } = require('./lib');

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
  return {
    scrolls: nav.scrollWidth > nav.clientWidth,
    shades: (getComputedStyle(nav).backgroundImage.match(/gradient/g) || []).length,
    inView: r.left >= n.left - 0.5 && r.right <= n.right + 0.5,
  };
}

test('narrow tab strips show that they scroll and keep the open tab in view, by fragment and by keyboard', async () => {
  for (const [name, open, tabs] of PAGES) {
    for (const width of [390, 320]) {
      const last = tabs[tabs.length - 1];
      const page = await open(b.context, '#' + last, { viewport: { width, height: 700 } });
      assert.deepStrictEqual(await page.evaluate(strip), { scrolls: true, shades: 4, inView: true }, `${name} ${width} #${last}`);
      await page.click(`.tab[data-tab="${tabs[0]}"]`);
      assert.deepStrictEqual(await page.evaluate(strip), { scrolls: true, shades: 4, inView: true }, `${name} ${width} ${tabs[0]}`);
      if (name === 'Ionarium') {
        // The tab pattern's End key opens the last tab, brought into view.
        await page.focus('.tab.on');
        await page.keyboard.press('End');
        assert.deepStrictEqual(await page.evaluate(strip), { scrolls: true, shades: 4, inView: true }, `${name} ${width} End`);
      }
      await page.close();
    }
  }
});

test('the ion tables keep their first column in view while they scroll sideways', async () => {
  // At 320 px and below long names break and the tables fit; at 390 px the polyatomic anions' does not.
  for (const width of [390, 414]) {
    const page = await openIonarium(b.context, '', { viewport: { width, height: 800 } });
    const got = await page.evaluate(() => {
      const card = document.querySelector('#pane-ions .sec');
      const table = Array.from(card.querySelectorAll('table')).find((t) => t.getBoundingClientRect().width > card.clientWidth);
      if (!table) return 'no table wider than its card';
      card.scrollLeft = card.scrollWidth;
      const c = card.getBoundingClientRect(), cells = Array.from(table.querySelectorAll('td:first-child'));
      const left = (e) => e.getBoundingClientRect().left - c.left;
      return { scrolled: card.scrollLeft > 0, firstInView: cells.every((td) => left(td) >= 0 && left(td) < 30) };
    });
    assert.deepStrictEqual(got, { scrolled: true, firstInView: true }, `${width}px`);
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
