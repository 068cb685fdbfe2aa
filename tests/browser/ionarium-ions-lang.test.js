'use strict';
// Ionarium's ion table and naming rules in each language, in Chromium: switched through the page's own
// language module, both are drawn again in the language, every interface word from its catalogue and
// every name from its chemistry; switched back, English is exactly the page the build wrote.
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const path = require('path');
const { pathToFileURL } = require('url');
const { launch, openIonarium } = require('./lib');

const ROOT = path.join(__dirname, '..', '..');
const load = (rel) => import(pathToFileURL(path.join(ROOT, rel)).href);
const LANGS = ['es', 'fr', 'de'];

let b, page, eng, chem, CATS, isName;
before(async () => {
  eng = await load('tests/engine/lib.js');
  chem = await load('page/lang/chem.js');
  CATS = (await load('page/ionarium/text/catalogues.js')).CATALOGUES;
  isName = (await load('page/ionarium/convert/convert.js')).isName;
  b = await launch();
  page = await openIonarium(b.context);
});
after(async () => { await page.close(); await b.close(); });

// Words as a reader sees them: runs of letters, lower case.
const words = (s) => (String(s).toLowerCase().match(/\p{L}+/gu) || []);
const plain = (v) => (typeof v === 'string' ? [v] : Object.values(v)).map((s) => s.replace(/<[^>]*>/g, ' ').replace(/\{[A-Za-z0-9_]+\}/g, ' '));
const catWords = (lang, sections) => new Set(Object.entries(CATS[lang])
  .filter(([k]) => !sections || sections.includes(k.split('.')[0])).flatMap(([, v]) => plain(v)).flatMap(words));
const ALL = () => eng.IONS.concat(eng.ENG.ANS.filter((a) => !eng.IONS.includes(a)));

// Every word the language's chemistry may show: element, ion and acid names and notes, and the
// converter's answers (names, other names, messages) for every text given.
function chemWords(lang, texts) {
  const out = new Set();
  const add = (s) => { if (s) words(s).forEach((w) => out.add(w)); };
  Object.keys(eng.ENG.EL).forEach((s) => add(chem.elementName(lang, s)));
  for (const ion of ALL()) {
    const n = chem.ionName(lang, ion);
    [n.name, n.bare, ...n.others, chem.ionNote(lang, ion)].forEach(add);
    if (ion.t === 'anion') add(chem.acidName(lang, ion));
  }
  for (const q of texts) {
    const r = chem.convert(lang, q, isName).res;
    if (!r) continue;
    [r.name, r.alt, r.alt2, r.err && r.err.replace(/<[^>]*>/g, ' ')].forEach(add);
    // A name's formula is shown as the answer: a formula, no word.
    if (r.f) { const n = chem.nameOf(lang, r.f); if (n) [r.f, n.name, ...n.alts].forEach(add); }
  }
  return out;
}

// What the two panes show: their texts (hidden rows included), the search box's placeholder and
// label, the examples' texts as typed; the rules drawn first.
async function shown() {
  return page.evaluate(() => {
    IW.open('rules');
    IW.open('ions');
    // Every text node, hidden or not, apart from formulas (drawn as images with a spoken label).
    const text = (sel) => {
      const out = [], walk = document.createTreeWalker(document.querySelector(sel), NodeFilter.SHOW_TEXT);
      for (let n = walk.nextNode(); n; n = walk.nextNode()) if (!n.parentElement.closest('[role="img"]')) out.push(n.data);
      return out.join(' ');
    };
    return {
      ions: text('#pane-ions'), rules: text('#pane-rules'),
      placeholder: document.getElementById('ionQ').placeholder,
      heads: Array.from(document.querySelectorAll('#ionTable h3'), (h) => h.textContent),
      cols: Array.from(document.querySelectorAll('#grp-monoan thead th'), (h) => h.textContent),
      rows: Array.from(document.querySelectorAll('#ionTable tr[data-i]'), (tr) => ({
        ion: tr.cells[0].innerHTML.replace(/<span role="img" aria-label="[^"]*">(.*?)<\/span>/g, '$1'),
        name: tr.cells[1].textContent, other: tr.cells[2].textContent, acid: tr.cells[4] ? tr.cells[4].textContent : null,
      })),
      examples: Array.from(document.querySelectorAll('#rulesBody li[data-q]'), (li) => li.getAttribute('data-q')),
      formulas: Array.from(document.querySelectorAll('#rulesBody [role="img"]'), (f) => f.textContent),
      cards: document.querySelectorAll('#rulesBody .rule').length,
    };
  });
}

test('each language redraws the ion table and the rules with no English word the language does not share', async () => {
  const en = await shown();
  const html = await page.evaluate(() => ({ table: document.getElementById('ionTable').innerHTML, rules: document.getElementById('rulesBody').innerHTML }));
  // Interface words of the two sections in English, and the English chemistry the pages name.
  const english = new Set([...catWords('en', ['ions', 'rules']), ...words(en.ions), ...words(en.rules)]);
  const engChem = chemWords('en', en.examples.concat(en.formulas));
  for (const lang of LANGS) {
    assert.strictEqual(await page.evaluate((l) => IW.lang.language.choose(l), lang), true, lang);
    const s = await shown();
    // The language's own words: its catalogue, and its chemistry for every example and every formula
    // the rules draw; a formula typed as an example is no word of any language.
    const own = new Set([...catWords(lang), ...chemWords(lang, s.examples.concat(s.formulas)),
      ...s.examples.filter((q) => !isName(q)).flatMap(words)]);
    // A word left over is English when English shows it and the language's catalogue and chemistry
    // do not: the English interface words and every English name the pages drew.
    const left = [...new Set(words(s.ions + ' ' + s.rules + ' ' + s.placeholder))]
      .filter((w) => (english.has(w) || engChem.has(w)) && !own.has(w));
    assert.deepStrictEqual(left, [], `${lang}: English words left`);
    // Every title and column head is the catalogue's.
    const cat = CATS[lang];
    assert.deepStrictEqual(s.heads, ['fixed', 'variable', 'polycat', 'monoan', 'polyan'].map((k) => cat['ions.sec.' + k]), lang);
    assert.deepStrictEqual(s.cols, ['ion', 'name', 'other', 'charge', 'acid'].map((k) => cat['ions.col.' + k]), lang);
    assert.strictEqual(s.placeholder, cat['ions.placeholder'], lang);
    assert.ok(s.ions.includes(cat['ions.title']) && s.rules.includes(cat['rules.title']), lang);
    for (const k of ['group', 'stock', 'prefix', 'acid', 'family', 'hydrate', 'whole']) {
      assert.ok(s.rules.includes(cat[`rules.${k}.title`]), `${lang}: rules card ${k}`);
    }
    assert.strictEqual(s.cards, en.cards, lang);
    // Every card keeps its examples, each once (two English ones the language writes alike are one).
    assert.ok(s.examples.length > en.examples.length / 2 && s.examples.length <= en.examples.length, `${lang}: ${s.examples.length} examples`);
    assert.strictEqual(new Set(s.examples).size, s.examples.length, lang);
  }
  // Back in English, both panes are again exactly what the build and the first drawing wrote.
  await page.evaluate(() => IW.lang.language.choose('en'));
  const back = await page.evaluate(() => ({ table: document.getElementById('ionTable').innerHTML, rules: document.getElementById('rulesBody').innerHTML }));
  assert.strictEqual(back.table, html.table);
  assert.strictEqual(back.rules, html.rules);
  assert.deepStrictEqual(page.errors, []);
});

test('every row shows the language\'s names of its ion and acid, and with English on the English name beside', async () => {
  const ionHTML = new Map(ALL().map((ion) => [eng.ENG.ionHTML(ion), ion]));
  for (const lang of LANGS) {
    for (const withEnglish of [false, true]) {
      const s = await page.evaluate(([l, w]) => { IW.lang.language.choose(l); IW.lang.language.setWithEnglish(w); return null; }, [lang, withEnglish]).then(shown);
      assert.strictEqual(s.rows.length, ionHTML.size, lang);
      const problems = [];
      for (const r of s.rows) {
        const ion = ionHTML.get(r.ion);
        if (!ion) { problems.push(`no ion drawn as ${r.ion}`); continue; }
        const n = chem.ionName(lang, ion);
        const other = n.others.concat(withEnglish && ion.n !== n.name ? [CATS[lang]['ions.english'].replace('{name}', ion.n)] : []);
        if (r.name !== n.name) problems.push(`${r.ion}: name ${r.name}`);
        if (r.other !== other.join('; ')) problems.push(`${r.ion}: other names ${r.other}`);
        const acid = ion.t === 'anion' ? eng.ENG.acidOf(ion) : null;
        // The acid's formula, then its name where the language names it.
        if (acid) {
          const name = chem.acidName(lang, ion), want = eng.ENG.fHTML(acid.f).replace(/<[^>]*>/g, '') + (name ? ' ' + name : '');
          if (r.acid !== want) problems.push(`${r.ion}: acid ${r.acid}, not ${want}`);
        } else if (ion.t === 'anion' && r.acid !== '—') problems.push(`${r.ion}: acid ${r.acid}`);
      }
      assert.deepStrictEqual(problems, [], `${lang}${withEnglish ? ' with English' : ''}`);
    }
  }
  await page.evaluate(() => { IW.lang.language.setWithEnglish(false); IW.lang.language.choose('en'); });
  assert.deepStrictEqual(page.errors, []);
});

test('the search reads names in the language and in English, and answers in the language', async () => {
  const sulfate = ALL().find((i) => i.f === 'SO4' && i.q === -2);
  const count = (v, n) => (typeof v === 'string' ? v : v[new Intl.PluralRules(lang).select(n)] || v.other);
  let lang;
  for (lang of LANGS) {
    await page.evaluate((l) => IW.lang.language.choose(l), lang);
    const cat = CATS[lang];
    for (const q of [chem.ionName(lang, sulfate).bare, chem.ionName(lang, sulfate).name, eng.ENG.bare(sulfate.n)]) {
      await page.fill('#ionQ', q);
      const r = await page.evaluate(() => ({
        shown: Array.from(document.querySelectorAll('#ionTable tr[data-i]:not([hidden])'),
          (tr) => tr.cells[0].innerHTML.replace(/<span role="img" aria-label="[^"]*">(.*?)<\/span>/g, '$1')),
        count: document.getElementById('ionCount').textContent,
      }));
      assert.ok(r.shown.includes(eng.ENG.ionHTML(sulfate)), `${lang}: ${q} finds sulfate`);
      assert.strictEqual(r.count, count(cat['ions.found'], r.shown.length).replace('{n}', r.shown.length).replace('{q}', q), `${lang} ${q}`);
    }
    await page.fill('#ionQ', 'xyz');
    const none = await page.evaluate(() => document.getElementById('ionCount').textContent);
    assert.strictEqual(none, cat['ions.none'].replace('{q}', 'xyz') + ' ' + cat['ions.tryThis'].replace('{name}', chem.ionName(lang, sulfate).bare), lang);
    await page.fill('#ionQ', '');
    const all = await page.evaluate(() => [document.getElementById('ionCount').textContent, document.querySelectorAll('#ionTable tr[data-i]').length]);
    assert.strictEqual(all[0], count(cat['ions.count'], all[1]).replace('{n}', all[1]), lang);
  }
  await page.evaluate(() => IW.lang.language.choose('en'));
  assert.deepStrictEqual(page.errors, []);
});
