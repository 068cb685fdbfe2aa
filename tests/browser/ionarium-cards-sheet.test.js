'use strict';
// Ionarium worksheets in Chromium: the sheet the page shows is the generator's, and printed to PDF it
// gives the sheet on its pages and the key from a new page, sheet number on both, no controls.
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { launch, open, URL } = require('./ionarium-cards-lib');
const { loadSheet } = require('../engine/ionarium-cards-lib');

const G = loadSheet().sheetGen;
const ALL = G.TOPICS.map((t) => t.id);
const flat = (s) => s.replace(/\s+/g, ' ').trim();

let b, page, dir;
before(async () => {
  b = await launch();
  page = await open(b.context, 'sheet');
  dir = fs.mkdtempSync(path.join(os.tmpdir(), 'ionarium-pdf-'));
});
after(async () => {
  await b.close();
  fs.rmSync(dir, { recursive: true, force: true });
});

async function choose({ topics, dirn, count, no }) {
  for (const t of ALL) await page.setChecked(`#shTopics input[value="${t}"]`, topics.includes(t));
  await page.selectOption('#shDir', dirn);
  await page.fill('#shCount', String(count));
  await page.fill('#shNo', String(no));
}

// Prints the page to PDF; returns the text of each page.
async function printed(name, format) {
  const file = path.join(dir, name + '.pdf');
  await page.pdf({ path: file, format });
  const n = Number(/Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [file], { encoding: 'utf8' }))[1]);
  const pages = [];
  for (let i = 1; i <= n; i++) pages.push(flat(execFileSync('pdftotext', ['-f', String(i), '-l', String(i), file, '-'], { encoding: 'utf8' })));
  return pages;
}

const CONTROLS = ['New sheet', 'Print the answer key only', 'Sheet number', 'Topics', 'Flashcards', 'Back to the lesson', 'Ion table'];

test('the page shows the generator\'s sheet for the chosen number, and a new number is one click', async () => {
  const opts = { topics: ['tm', 'acid', 'hyd'], dirn: 'mix', count: 17, no: 4821 };
  await choose(opts);
  const want = G.make({ no: 4821, topics: opts.topics, dir: 'mix', count: 17 }).items;
  const shown = await page.$$eval('.wsitems li .wsq', (l) => l.map((e) => e.textContent));
  const keyed = await page.$$eval('.wskey li', (l) => l.map((e) => e.textContent));
  assert.strictEqual(shown.length, 17);
  const plain = (s) => s.replace(/[₀-₉]/g, (c) => '₀₁₂₃₄₅₆₇₈₉'.indexOf(c));
  want.forEach((it, i) => {
    assert.strictEqual(plain(shown[i]), it.dir === 'nf' ? 'Formula of ' + it.name : 'Name of ' + it.f, `item ${i + 1}`);
    assert.ok(plain(keyed[i]).startsWith(it.dir === 'nf' ? it.f : it.name), `key ${i + 1}: ${keyed[i]}`);
  });
  assert.match(await page.textContent('.wsheet .wsno'), /^Sheet no\. 4821$/);
  await page.click('#shNew');
  const no = await page.inputValue('#shNo');
  assert.match(no, /^[0-9]+$/);
  assert.match(await page.textContent('.wkey .wsno'), new RegExp(`^Sheet no\\. ${no}$`));
  await page.fill('#shNo', '0');
  assert.match(await page.textContent('#shOut'), /^The sheet number is a whole number from 1 to 99999\.$/);
  await page.setChecked('#shTopics input[value="tm"]', false);
  await page.setChecked('#shTopics input[value="acid"]', false);
  await page.setChecked('#shTopics input[value="hyd"]', false);
  await page.fill('#shNo', '12');
  assert.match(await page.textContent('#shOut'), /^Choose at least one topic\.$/);
  assert.deepStrictEqual(page.errors, []);
});

test('the item field shows the generator\'s limits; practice combinations only when ticked, each marked on sheet and key', async () => {
  assert.strictEqual(await page.textContent('label[for="shCount"]'), `Items (${G.MIN} to ${G.MAX})`);
  assert.deepStrictEqual(await page.$eval('#shCount', (e) => [e.min, e.max]), [String(G.MIN), String(G.MAX)]);
  assert.deepStrictEqual(await page.$eval('#shNo', (e) => [e.min, e.max]), ['1', String(G.TOPNO)]);
  await choose({ topics: ['tm'], dirn: 'fn', count: 40, no: 1 });
  assert.strictEqual(await page.$$eval('.wsmaybe', (l) => l.length), 0);
  await page.setChecked('#shMaybe', true);
  const want = G.make({ no: 1, topics: ['tm'], dir: 'fn', count: 40, maybe: true }).items;
  const marked = (sel) => page.$$eval(sel, (l) => l.map((e) => /\(practice combination: may not exist\)$/.test(e.textContent)));
  const expect = want.map((it) => !!it.why);
  assert.ok(expect.includes(true) && expect.includes(false));
  assert.deepStrictEqual(await marked('.wsitems li .wsq'), expect);
  assert.deepStrictEqual(await marked('.wskey li'), expect);
  await page.setChecked('#shMaybe', false);
  assert.deepStrictEqual(page.errors, []);
});

test('printed: the sheet on its pages, the key from a new page, the sheet number on both, no controls; "key only" prints the key', async () => {
  for (const format of ['A4', 'Letter']) {
    await choose({ topics: ALL, dirn: 'mix', count: 40, no: 31337 });
    await page.setChecked('#shKeyOnly', false);
    const items = G.make({ no: 31337, topics: ALL, dir: 'mix', count: 40 }).items;
    const pages = await printed('both-' + format, format);
    const k = pages.findIndex((p) => p.startsWith('Answer key'));
    assert.ok(k >= 1, `${format}: the key starts a page after the sheet: ${pages.map((p) => p.slice(0, 40))}`);
    assert.ok(pages.length > k, format);
    const sheet = pages.slice(0, k).join(' '), key = pages.slice(k).join(' ');
    assert.ok(pages[0].startsWith('Chemical formulas and names Sheet no. 31337'), pages[0].slice(0, 80));
    assert.match(pages[k], /^Answer key Sheet no\. 31337 /);
    assert.ok(!/Answer key/.test(sheet), `${format}: nothing of the key on the sheet's pages`);
    assert.ok(!/Write the formula|Class|Date/.test(key), `${format}: nothing of the sheet on the key's pages`);
    for (const it of items) {
      if (it.dir === 'nf') assert.ok(sheet.includes(it.name), `${format}: ${it.name} asked on the sheet`);
      else assert.ok(key.includes(it.name), `${format}: ${it.name} in the key`);
    }
    for (const c of CONTROLS) assert.ok(!pages.some((p) => p.includes(c)), `${format}: the control "${c}" is printed`);

    await page.setChecked('#shKeyOnly', true);
    const keyOnly = await printed('key-' + format, format);
    assert.strictEqual(keyOnly.length, pages.length - k, `${format}: the key alone takes the key's pages`);
    assert.match(keyOnly[0], /^Answer key Sheet no\. 31337 /);
    assert.ok(!keyOnly.some((p) => /Chemical formulas and names|Write the formula/.test(p)));
    await page.setChecked('#shKeyOnly', false);
  }
});

test('the first sheet is made when its tab first shows, also when a link opens the page on it', async () => {
  const other = await open(b.context, 'ions');
  assert.strictEqual(await other.innerHTML('#shOut'), '');
  await other.click('.tab[data-tab="sheet"]');
  await other.waitForSelector('#shOut .wsheet .wsitems li');
  assert.deepStrictEqual(other.errors, []);
  await other.close();
  const linked = await b.context.newPage();
  await linked.goto(URL + '#sheet');
  await linked.waitForSelector('#shOut .wsheet .wsitems li');
  assert.match(await linked.inputValue('#shNo'), /^[1-9][0-9]*$/);
  await linked.close();
});

test('printed from another tab, nothing of the worksheet comes out', async () => {
  await page.click('.tab[data-tab="cards"]');
  const pages = await printed('cards', 'A4');
  assert.ok(!pages.some((p) => /Answer key|Sheet no\./.test(p)));
  await page.click('.tab[data-tab="sheet"]');
  assert.deepStrictEqual(page.errors, []);
  assert.deepStrictEqual(page.requests, []);
});
