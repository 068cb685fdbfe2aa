'use strict';
// The language setting in Chromium: the menu in the footer switches every fixed text of the page to the
// catalogue of the language chosen, the page's lang attribute follows, the choice is kept across a
// reload beside the page's other settings, an address with lang= opens the page in that language for the
// visit, a first visit takes the browser's preferred language, and the converter answers in the language.
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const { launch, openIonarium } = require('./lib');

let b;
before(async () => { b = await launch(); });
after(async () => { await b.close(); });

// Every keyed text of the page against the catalogue of the language shown: [key, shown, catalogue's].
function keyedTexts() {
  const { t } = window.IW.lang, out = [];
  const ATTRS = [['data-t-aria', 'aria-label'], ['data-t-title', 'title'], ['data-t-placeholder', 'placeholder'], ['data-t-content', 'content']];
  document.querySelectorAll('[data-t]').forEach((el) => out.push([el.getAttribute('data-t'), el.textContent, t.text(el.getAttribute('data-t'))]));
  document.querySelectorAll('[data-t-html]').forEach((el) => {
    const d = document.createElement('div');
    d.innerHTML = t.html(el.getAttribute('data-t-html'));
    out.push([el.getAttribute('data-t-html'), el.innerHTML, d.innerHTML]);
  });
  for (const [a, attr] of ATTRS) {
    document.querySelectorAll(`[${a}]`).forEach((el) => out.push([el.getAttribute(a), el.getAttribute(attr), t.text(el.getAttribute(a))]));
  }
  return out;
}
async function allKeyed(page, lang) {
  assert.strictEqual(await page.evaluate(() => document.documentElement.lang), lang);
  assert.strictEqual(await page.evaluate(() => window.IW.lang.language.current()), lang);
  const texts = await page.evaluate(keyedTexts);
  assert.ok(texts.length >= 20, `${texts.length} keyed texts`);
  assert.deepStrictEqual(texts.filter(([, shown, want]) => shown !== want), [], lang);
}
// The page's markup once it has settled: timers a start leaves behind (the store's folds, the sections
// drawn when first needed) may still redraw a part just after the test hook is set, more so on a loaded
// machine, so the markup is read until two readings half a second apart agree.
async function settled(page) {
  let was = await page.evaluate(() => document.body.innerHTML);
  for (let i = 0; i < 20; i++) {
    await new Promise((r) => setTimeout(r, 500));
    const now = await page.evaluate(() => document.body.innerHTML);
    if (now === was) return now;
    was = now;
  }
  return was;
}
const stored = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('ionarium') || '{}'));

async function convert(page, text) {
  await page.fill('#cIn', text);
  await page.press('#cIn', 'Enter');
  return page.evaluate(() => ({ res: document.querySelector('#cOut .res') && document.querySelector('#cOut .res').textContent,
    text: document.getElementById('cOut').textContent,
    said: Array.from(document.querySelectorAll('#cOut .res [role="img"]'), (e) => e.getAttribute('aria-label')) }));
}

test('the menu switches every fixed text and the lang attribute; the choice is kept across a reload; English comes back as it was', async () => {
  const page = await openIonarium(b.context, '#ions');
  await page.evaluate(() => localStorage.clear());
  await page.reload();
  await page.waitForFunction(() => !!window.IW);
  const english = await settled(page);
  assert.deepStrictEqual(await page.$$eval('#lgSel option', (o) => o.map((x) => [x.value, x.textContent])),
    [['en', 'English'], ['es', 'Español'], ['fr', 'Français'], ['de', 'Deutsch']]);
  assert.strictEqual(await page.isVisible('#lgEnBox'), false);
  await allKeyed(page, 'en');
  for (const lang of ['es', 'fr', 'de']) {
    await page.selectOption('#lgSel', lang);
    await allKeyed(page, lang);
    assert.strictEqual(await page.isVisible('#lgEnBox'), true, lang);
    assert.strictEqual(await page.title(), await page.evaluate(() => window.IW.lang.t.text('app.title')));
    assert.strictEqual((await stored(page)).lang, lang);
  }
  await page.selectOption('#lgSel', 'es');
  await page.check('#lgEn');
  assert.deepStrictEqual([(await stored(page)).lang, (await stored(page)).english], ['es', true]);
  await page.reload();
  await page.waitForFunction(() => !!window.IW);
  assert.deepStrictEqual([await page.inputValue('#lgSel'), await page.isChecked('#lgEn')], ['es', true]);
  await allKeyed(page, 'es');
  assert.strictEqual(await page.textContent('#tab-ions'), await page.evaluate(() => window.IW.lang.t.text('app.tab.ions', {}, 'es')));
  // Back to English: the page shows exactly what it showed before.
  await page.selectOption('#lgSel', 'en');
  assert.strictEqual(await page.isVisible('#lgEnBox'), false);
  await allKeyed(page, 'en');
  await page.reload();
  await page.waitForFunction(() => !!window.IW);
  assert.strictEqual(await settled(page), english);
  assert.deepStrictEqual(page.errors, []);
  await page.close();
});

test('an address with lang= opens the page in that language for the visit, and the addresses it writes carry it', async () => {
  const page = await openIonarium(b.context, '#rules');
  await page.evaluate(() => { localStorage.clear(); localStorage.setItem('ionarium', JSON.stringify({ v: 4, at: {}, lang: 'es' })); });
  for (const [hash, lang, pane] of [['#lang=de', 'de', 'pane-ions'], ['#rules&lang=fr', 'fr', 'pane-rules'], ['#convert=NaCl&lang=de', 'de', 'pane-convert'],
    ['#cards&lang=xx', 'es', 'pane-cards'], ['#rules', 'es', 'pane-rules']]) {
    const p = await openIonarium(b.context, hash);
    await allKeyed(p, lang);
    assert.deepStrictEqual(await p.evaluate(() => Array.from(document.querySelectorAll('.pane:not([hidden])'), (x) => x.id)), [pane], hash);
    // The stored choice stays the learner's.
    assert.strictEqual((await stored(p)).lang, 'es', hash);
    assert.deepStrictEqual(p.errors, [], hash);
    await p.close();
  }
  const p = await openIonarium(b.context, '#lang=de');
  await p.click('#tab-convert');
  assert.strictEqual(new URL(p.url()).hash, '#convert&lang=de');
  await convert(p, 'NaCl');
  assert.strictEqual(new URL(p.url()).hash, '#convert=NaCl&lang=de');
  // Reloaded, the address still opens it in German; chosen in the menu, the language is the learner's.
  await p.reload();
  await p.waitForFunction(() => !!window.IW);
  await allKeyed(p, 'de');
  await p.selectOption('#lgSel', 'fr');
  assert.strictEqual(new URL(p.url()).hash, '#convert=NaCl&lang=fr');
  assert.strictEqual((await stored(p)).lang, 'fr');
  // A fragment pasted into the address bar with another language.
  await p.evaluate(() => { location.hash = '#convert=KCl&lang=es'; });
  await p.waitForFunction(() => document.documentElement.lang === 'es' && document.getElementById('cIn').value === 'KCl');
  await allKeyed(p, 'es');
  assert.strictEqual((await stored(p)).lang, 'fr');
  // A shared worksheet's address carries the language.
  await p.click('#tab-sheet');
  await p.waitForFunction(() => /^#sheet=.*&lang=es$/.test(location.hash));
  // Another language chosen while the sheet shows: its address takes it at once, the sheet stays the same.
  const sheet = new URL(p.url()).hash.replace(/&lang=es$/, '');
  await p.selectOption('#lgSel', 'de');
  await p.waitForFunction(() => document.documentElement.lang === 'de');
  assert.strictEqual(new URL(p.url()).hash, sheet + '&lang=de');
  assert.deepStrictEqual(p.errors, []);
  await p.close();
  await page.close();
});

test('a first visit takes the first of the browser\'s preferred languages that Ionarium speaks, else English', async () => {
  for (const [locale, lang] of [['es-MX', 'es'], ['de-AT', 'de'], ['fr-CA', 'fr'], ['pt-BR', 'en'], ['en-GB', 'en']]) {
    const other = await launch({ locale });
    try {
      const p = await openIonarium(other.context, '#ions');
      assert.strictEqual(await p.evaluate(() => navigator.languages[0]), locale);
      await allKeyed(p, lang);
      assert.strictEqual(await p.inputValue('#lgSel'), lang);
      // Nothing is stored until the learner chooses.
      assert.strictEqual((await stored(p)).lang, undefined, locale);
      assert.deepStrictEqual(p.errors, []);
    } finally {
      await other.close();
    }
  }
});

test('the converter answers in the language, its steps and examples too, with the English name beside it on request', async () => {
  const page = await openIonarium(b.context, '#convert&lang=es');
  const cases = ['Fe2(SO4)3', 'CuSO4·5H2O', 'iron(III) sulfate', 'HgCl', 'Kcl'];
  for (const english of [false, true]) {
    await page.evaluate((e) => window.IW.lang.language.setWithEnglish(e, false), english);
    for (const text of cases) {
      const s = await convert(page, text);
      const want = await page.evaluate(([x, e]) => {
        const { chem, t } = window.IW.lang, r = window.IW.convcore.run(x);
        const d = document.createElement('div');
        return { read: t.text(r.name ? 'convert.readName' : 'convert.readFormula', { typed: x }), err: r.res.err !== undefined,
          res: r.name ? r.res.f : r.res.name, kind: r.res.type && t.text('convert.kind', { kind: t.text('convert.kind.' + r.res.type) }),
          steps: (r.res.steps || []).map((h) => { d.innerHTML = h; return d.textContent; }),
          en: e && r.res.en ? t.text('convert.english', { name: r.res.en }) : null, same: chem.convert('es', x, window.IW.convcore.isName).res.f === r.res.f };
      }, [text, english]);
      assert.ok(want.same, text);
      assert.ok(s.text.startsWith(want.read), `${text}: ${s.text}`);
      if (want.err) continue;
      assert.strictEqual(s.res, want.res, text);
      assert.ok(s.text.includes(want.kind), `${text}: ${want.kind}`);
      for (const step of want.steps) assert.ok(s.text.includes(step), `${text}: ${step}`);
      if (want.en) assert.ok(s.text.includes(want.en), `${text}: ${want.en}`);
      assert.strictEqual(s.text.includes(await page.evaluate(() => window.IW.lang.t.text('convert.english', { name: '' }))), !!want.en, text);
    }
  }
  // Formulas are spoken in the language.
  const s = await convert(page, 'iron(III) sulfate');
  assert.deepStrictEqual(s.said, ['Fe 2, abre paréntesis, S O 4, cierra paréntesis, 3']);
  // The examples: the formulas as they are, the names the language gives them.
  const ex = await page.evaluate(() => ({ shown: Array.from(document.querySelectorAll('#cEx p:last-child a'), (a) => a.textContent),
    want: window.IW.convcore.exampleNames('es'), label: document.querySelector('#cEx p:last-child .muted').textContent,
    labelWant: window.IW.lang.t.text('convert.exNames') }));
  assert.deepStrictEqual(ex.shown, ex.want);
  assert.strictEqual(ex.label, ex.labelWant);
  // A new language redraws the answer and the examples.
  await convert(page, 'NaCl');
  await page.selectOption('#lgSel', 'de');
  assert.match(await page.textContent('#cOut'), /^Gelesen als Formel: NaCl/);
  assert.strictEqual(await page.textContent('#cEx .muted'), 'Formeln:');
  // A full field says what it keeps in the language, and again in a new one.
  await page.fill('#cIn', 'x'.repeat(250));
  const note = () => page.evaluate(() => [document.querySelector('[data-note="cut"]:not([hidden])').textContent,
    window.IW.lang.t.text('app.cut', { n: 200 })]);
  const [deNote, deWant] = await note();
  assert.strictEqual(deNote, deWant);
  assert.match(deNote, /Zeichen/);
  await page.selectOption('#lgSel', 'es');
  const [esNote, esWant] = await note();
  assert.strictEqual(esNote, esWant);
  assert.match(esNote, /caracteres/);
  await page.fill('#cIn', '');
  // A link too long to read says so in the language.
  const long = await openIonarium(b.context, '#convert=' + 'x'.repeat(300) + '&lang=fr');
  assert.strictEqual(await long.textContent('#cOut .err'), await long.evaluate(() => window.IW.lang.t.text('app.link', { n: 200 })));
  assert.match(await long.textContent('#cOut .err'), /caractères/);
  await long.close();
  assert.deepStrictEqual(page.errors, []);
  await page.close();
});

test('an offline copy saved in a language says so in its lang attribute; in English it is the page as delivered', async () => {
  const page = await openIonarium(b.context, '#ions&lang=de');
  const save = async () => {
    const [d] = await Promise.all([page.waitForEvent('download'), page.click('#dlCopy')]);
    return { name: d.suggestedFilename(), text: fs.readFileSync(await d.path(), 'utf8') };
  };
  const de = await save();
  assert.strictEqual(de.name, 'OVT_Ionarium_Offline.html');
  assert.match(de.text, /^<!DOCTYPE html>\n<html lang="de">/);
  // The copy is the page as parsed, not as drawn: its texts are the English ones the catalogue replaces.
  assert.ok(de.text.includes('data-t="app.tab.ions">Ion table</button>'));
  await page.selectOption('#lgSel', 'en');
  const en = await save();
  assert.strictEqual(en.text, de.text.replace('<html lang="de">', '<html lang="en">'));
  assert.deepStrictEqual(page.errors, []);
  await page.close();
});
