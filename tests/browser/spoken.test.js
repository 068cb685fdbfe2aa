'use strict';
// Formulas in the accessibility tree (Chromium): each shown formula and ion is read by its spoken form,
// so that ions which print alike (nitride and azide, oxide and superoxide) read apart; copied text
// keeps the sub- and superscripts as Unicode characters.
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const { launch, openPage, openIonarium } = require('./lib');

let b;
before(async () => { b = await launch(); });
after(async () => { await b.close(); });

// The names of the formula images in the accessibility tree under a selector, in order.
async function formulaNames(page, sel) {
  const tree = await page.locator(sel).ariaSnapshot();
  return Array.from(tree.matchAll(/img "([^"]*)"/g), (m) => m[1]);
}

test('the ion table reads every ion by its spoken form, no two alike', async () => {
  const page = await openIonarium(b.context);
  const names = await page.evaluate(() => Array.from(document.querySelectorAll('#ionTable tr[data-i] td:first-child'),
    (td) => td.textContent));
  const spoken = await formulaNames(page, '#ionTable');
  // The first cell of each row, and each acid beside an anion, is one image; the row's ion is the first.
  const rows = await page.locator('#ionTable tr[data-i]').count();
  const ions = [];
  for (let i = 0; i < rows; i++) ions.push((await formulaNames(page, `#ionTable tr[data-i="${i}"] td:first-child`))[0]);
  assert.strictEqual(ions.length, names.length);
  assert.strictEqual(new Set(ions).size, ions.length, 'two ions read alike');
  for (const want of ['N, charge 3 minus', 'N 3, charge 1 minus', 'O, charge 2 minus', 'O 2, charge 1 minus',
    'O 2, charge 2 minus', 'C O 3, charge 2 minus', 'Hg 2, charge 2 plus', 'N H 4, charge 1 plus']) {
    assert.ok(ions.includes(want), want);
  }
  assert.ok(spoken.includes('H 2 C O 3'), 'the acid of carbonate');
  // Nothing read as bare digits beside a sign, as "N3−" would be.
  assert.deepStrictEqual(spoken.filter((s) => /[0-9][+−-]/.test(s)), []);
  assert.deepStrictEqual(page.errors, []);
  await page.close();
});

test('a flashcard asks for an ion by its spoken form, and the rules read a hydrate with its dot', async () => {
  const page = await openIonarium(b.context, '#cards');
  await page.selectOption('#fcKind', 'fn');
  for (let k = 0; k < 5; k++) {
    const q = await page.locator('#fcQ').ariaSnapshot();
    assert.match(q, /Name the ion.*img "[A-Z][^"]*, charge [0-9]+ (plus|minus)"/s, q);
    // The texts read besides the image's name: none is a bare digit beside a sign.
    assert.doesNotMatch(q.split('\n').filter((l) => /- text:/.test(l)).join('\n'), /[0-9][+−]/, q);
    await page.click('#fcNext');
  }
  await page.click('.tab[data-tab="rules"]');
  assert.ok((await formulaNames(page, '#rulesBody')).includes('Cu S O 4, dot, 5 H 2 O'));
  assert.deepStrictEqual(page.errors, []);
  await page.close();
});

test('the lesson\'s builder result, steps and practice answer read by their spoken forms', async () => {
  const page = await openPage(b.context);
  assert.deepStrictEqual(await formulaNames(page, '#bOut .res'), ['Al 2, open bracket, S O 4, close bracket, 3']);
  assert.deepStrictEqual((await formulaNames(page, '#bOut ol.steps > li:first-child')), ['Al, charge 3 plus', 'S O 4, charge 2 minus']);
  await page.click('.tab[data-tab="practice"]');
  await page.evaluate(() => QW._t.setCur({ name: 'copper(II) sulfate pentahydrate', f: 'CuSO4·5H2O' }));
  await page.fill('#pIn', 'CuSO4');
  await page.click('#pCheck');
  assert.deepStrictEqual(await formulaNames(page, '#pFb'), ['Cu S O 4, dot, 5 H 2 O']);
  assert.deepStrictEqual(page.errors, []);
  await page.close();
});

test('copied text keeps subscripts and charges as Unicode characters', async () => {
  const page = await openIonarium(b.context);
  // Nitride's cell, and sulfate's whole row, selected and copied.
  const copied = await page.evaluate(() => {
    const cells = Array.from(document.querySelectorAll('#ionTable tr[data-i] td:first-child'));
    const pick = (t) => cells.find((td) => td.textContent === t);
    const copy = (node) => {
      const r = document.createRange();
      r.selectNodeContents(node);
      getSelection().removeAllRanges();
      getSelection().addRange(r);
      const data = new DataTransfer();
      document.dispatchEvent(new ClipboardEvent('copy', { clipboardData: data, bubbles: true, cancelable: true }));
      return [data.getData('text/plain'), data.getData('text/html')];
    };
    return [copy(pick('N3−')), copy(pick('SO42−').parentNode)];
  });
  assert.strictEqual(copied[0][0], 'N³⁻');
  assert.match(copied[0][1], /N<sup>3−<\/sup>/);
  // The row copies as its cells, the formula with Unicode marks.
  assert.match(copied[1][0], /^SO₄²⁻\s+sulfate ion/);
  const azide = await page.evaluate(() => {
    const td = Array.from(document.querySelectorAll('#ionTable tr[data-i] td:first-child')).find((c) => c.innerHTML.includes('N<sub>3</sub>'));
    const r = document.createRange();
    r.selectNodeContents(td);
    getSelection().removeAllRanges();
    getSelection().addRange(r);
    const data = new DataTransfer();
    document.dispatchEvent(new ClipboardEvent('copy', { clipboardData: data, bubbles: true, cancelable: true }));
    return data.getData('text/plain');
  });
  assert.strictEqual(azide, 'N₃⁻');
  assert.deepStrictEqual(page.errors, []);
  await page.close();
});
