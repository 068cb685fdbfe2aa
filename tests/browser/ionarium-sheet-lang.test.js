'use strict';
// A worksheet in Spanish, in Chromium: chosen through the test hook as the language menu chooses it,
// the pane shows only the Spanish catalogue's words and the names of chemistry (the items named as the
// Spanish chemistry names them, the same items as in English), and its export is the same sheet with
// Spanish questions and the key's names. Back in English the pane is what it was.
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const gift = require('gift-pegjs');
const { launch, openIonarium } = require('./lib');
const { loadSheet } = require('../engine/ionarium-cards-lib');

const { sheetSet: S } = loadSheet();
const C = { no: 4821, topics: ['fixed', 'tm', 'poly', 'cov', 'acid', 'hyd'], dir: 'mix', count: 12 };
const ADDRESS = '#sheet=4821&topics=fixed,tm,poly,cov,acid,hyd&dir=mix&n=12&ver=B';
const ITEMS = S.sheet(C, 1, []).items;
const plain = (s) => s.replace(/[₀-₉]/g, (c) => '₀₁₂₃₄₅₆₇₈₉'.indexOf(c));

let b, page;
before(async () => {
  b = await launch();
  page = await openIonarium(b.context, ADDRESS);
  await page.waitForSelector('.wsitems li');
});
after(async () => { await b.close(); });

// The test hook's lang: the language setting's choose, or a record that holds the language setting.
const choose = (id) => page.evaluate((l) => {
  const L = window.IW.lang;
  return typeof L === 'function' ? L(l) : L.language.choose(l);
}, id);

// Every text the pane shows or says: what is drawn, the options of its menus, its buttons' titles and
// accessible names (but the spoken forms of formulas, which are the spoken texts' and tested with them).
function shown() {
  return page.evaluate(() => {
    const pane = document.querySelector('#pane-sheet');
    const attrs = Array.from(pane.querySelectorAll('[title], [aria-label]:not([role="img"])'), (e) => [e.getAttribute('title'), e.getAttribute('aria-label')]).flat();
    return [pane.innerText, ...Array.from(pane.querySelectorAll('option'), (o) => o.textContent), ...attrs].filter(Boolean).join('\n');
  });
}

// What is left of a text once every piece of the catalogue's values (parameters cut out) and every name
// of chemistry given is taken away; a run of two letters left is a word from somewhere else.
function leftover(text, lang, names) {
  let rest = text;
  for (const n of [...names].sort((x, y) => y.length - x.length)) rest = rest.split(n).join(' ');
  for (const p of catalogue[lang]) rest = rest.split(p).join(' ');
  return rest.match(/\p{L}{2,}/gu) || [];
}

let catalogue, chem;
before(async () => {
  chem = await import('../../page/lang/chem.js');
  const { CATALOGUES } = await import('../../page/ionarium/text/catalogues.js');
  catalogue = {};
  for (const [l, cat] of Object.entries(CATALOGUES)) {
    const pieces = Object.values(cat).flatMap((v) => (typeof v === 'string' ? [v] : Object.values(v)))
      .flatMap((v) => v.replace(/<[^>]*>/g, '').split(/\{\w+\}/)).map((p) => p.trim()).filter((p) => p.length > 1);
    catalogue[l] = [...new Set(pieces)].sort((x, y) => y.length - x.length);
  }
});

// The names of the items in a language, as the chemistry interface gives them from the page's sources,
// with the items' formulas.
function chemistry(lang) {
  return ITEMS.flatMap((it) => chem.accepts(lang, it.f)).concat(ITEMS.map((it) => it.f), ['Hg₂²⁺']);
}
const preferred = (lang) => ITEMS.map((it) => chem.accepts(lang, it.f)[0]);

test('in Spanish the pane shows only the Spanish catalogue\'s words and the items\' names; the same items; back in English as it was', async () => {
  const english = await shown();
  const inEnglish = plain(english);
  // The check bites: the English pane has words the Spanish catalogue does not hold.
  assert.ok((leftover(inEnglish, 'es', chemistry('es'))).length > 5, 'English words are found');
  assert.deepStrictEqual(leftover(inEnglish, 'en', chemistry('en')), [], 'in English: the English catalogue and names');

  await choose('es');
  const es = await shown();
  assert.notStrictEqual(es, english);
  assert.deepStrictEqual(leftover(plain(es), 'es', chemistry('es')), [], 'in Spanish: the Spanish catalogue and names, no other word');
  // The same items, each asked in its direction and named as the Spanish chemistry names it.
  const asked = await page.$$eval('.wsitems li .wsq', (l) => l.map((e) => e.textContent));
  const keyed = await page.$$eval('.wskey li', (l) => l.map((e) => e.textContent));
  const names = preferred('es');
  assert.strictEqual(asked.length, ITEMS.length);
  ITEMS.forEach((it, i) => {
    assert.strictEqual(plain(asked[i]), it.dir === 'nf' ? 'Fórmula de ' + names[i] : 'Nombre de ' + it.f, `item ${i + 1}`);
    assert.ok(plain(keyed[i]).startsWith(it.dir === 'nf' ? it.f : names[i]), `key ${i + 1}: ${keyed[i]}`);
  });
  assert.strictEqual(await page.textContent('.wsheet .wsno'), 'Hoja n.º 4821');
  assert.strictEqual(await page.textContent('.wsheet .wsver'), 'Versión B');
  assert.strictEqual(await page.textContent('label[for="shCount"]'), 'Ejercicios (de 5 a 40)');
  assert.match(page.url(), /#sheet=4821&topics=fixed,tm,poly,cov,acid,hyd&dir=mix&n=12&ver=B/);

  await choose('en');
  assert.strictEqual(await shown(), english, 'back in English, the pane as it was');
  assert.deepStrictEqual(page.errors, []);
});

test('a sheet exported in Spanish: Spanish questions, the key\'s names, the Spanish note', async () => {
  await choose('es');
  const [dl] = await Promise.all([page.waitForEvent('download'), page.click('[data-export="gift"]')]);
  assert.strictEqual(dl.suggestedFilename(), 'ionarium-sheet-4821-B-gift.txt');
  assert.strictEqual(await page.textContent('#shMsg'),
    'GIFT no puede distinguir mayúsculas y minúsculas en una respuesta, así que Moodle aceptaría Co por CO. Para fórmulas, importa el archivo Moodle XML, que sí las distingue.');
  const text = fs.readFileSync(await dl.path(), 'utf8');
  assert.doesNotMatch(text, /\{[A-Za-z_]\w*\}/, 'no parameter left unfilled');
  const read = gift.parse(text), qs = read.filter((q) => q.type !== 'Category');
  assert.deepStrictEqual(read.filter((q) => q.type === 'Category').map((q) => q.title), ['$course$/Ionarium/Hoja 4821B']);
  const names = preferred('es');
  const keyed = await page.$$eval('.wskey li', (l) => l.map((e) => e.textContent));
  assert.deepStrictEqual(qs.map((q) => q.title), ITEMS.map((it, i) => `Hoja 4821B, ejercicio ${i + 1}`));
  qs.forEach((q, i) => {
    const it = ITEMS[i];
    assert.strictEqual(plain(q.stem.text), it.dir === 'nf' ? `Escribe la fórmula de este compuesto: ${names[i]}.` : `Escribe el nombre de ${it.f}.`, `item ${i + 1}`);
    const first = q.choices[0].text.text;
    assert.strictEqual(first, it.dir === 'nf' ? it.f : names[i], `item ${i + 1}: the key's answer`);
    assert.ok(plain(keyed[i]).startsWith(first), `item ${i + 1}: the key on the page gives ${first}`);
  });
  await choose('en');
  assert.deepStrictEqual(page.errors, []);
});

test('printed in Spanish: the sheet\'s pages and then the key\'s, each headed in Spanish, no English heading', async () => {
  await choose('es');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'ionarium-sheet-es-')), file = path.join(dir, 'es.pdf');
  try {
    await page.pdf({ path: file, format: 'A4' });
    const n = Number(/Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [file], { encoding: 'utf8' }))[1]);
    const pages = [];
    for (let i = 1; i <= n; i++) {
      pages.push(execFileSync('pdftotext', ['-f', String(i), '-l', String(i), file, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ').trim());
    }
    const k = pages.findIndex((p) => p.startsWith('Soluciones'));
    assert.ok(k >= 1, `the key from a new page: ${pages.map((p) => p.slice(0, 40))}`);
    pages.slice(0, k).forEach((p, i) => assert.ok(p.startsWith('Fórmulas y nombres químicos Hoja n.º 4821 Versión B'), `page ${i + 1}: ${p.slice(0, 80)}`));
    pages.slice(k).forEach((p, i) => assert.ok(p.startsWith('Soluciones Hoja n.º 4821 Versión B'), `key page ${i + 1}: ${p.slice(0, 80)}`));
    assert.ok(pages[0].includes('Escribe la fórmula de cada compuesto nombrado y el nombre de cada fórmula.'), pages[0]);
    for (const w of ['Answer key', 'Chemical formulas', 'Sheet no.', 'Write the']) assert.ok(!pages.some((p) => p.includes(w)), `"${w}" printed`);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
    await choose('en');
  }
  assert.deepStrictEqual(page.errors, []);
});
