'use strict';
// Ionarium's converter in Chromium: the page shows exactly what the engine answers, messages included;
// typed text stays text; the query lives in the fragment and comes back from it.
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const { launch, openIonarium, canonical, IONARIUM_URL } = require('./lib');

let b, page;
before(async () => { b = await launch(); page = await openIonarium(b.context, '#convert'); });
after(async () => { await page.close(); await b.close(); });

// What the converter pane shows.
function shown() {
  return page.evaluate(() => {
    const out = document.getElementById('cOut'), q = (s) => out.querySelector(s);
    return {
      typed: q('.typed') && q('.typed').textContent,
      reading: q('p') && q('p').textContent.split(':')[0],
      res: q('.res') && q('.res').innerHTML.replace(/<span role="img" aria-label="[^"]*">(.*?)<\/span>/g, '$1'),
      err: q('.err') && q('.err').innerHTML.replace(/<span role="img" aria-label="[^"]*">(.*?)<\/span>/g, '$1'),
      steps: Array.from(out.querySelectorAll('.steps li'), (li) => li.innerHTML.replace(/<span role="img" aria-label="[^"]*">(.*?)<\/span>/g, '$1')),
      text: out.textContent,
      elements: Array.from(out.querySelectorAll('*'), (e) => e.tagName.toLowerCase()),
    };
  });
}

// The engine's answer, through the converter the text calls for, as the page should show it.
async function expected(text, asName) {
  const r = await page.evaluate(([t, n]) => {
    const res = n ? ENG.nameToFormula(t) : ENG.formulaToName(t);
    return res && { err: res.err, res: res.err === undefined ? (n ? ENG.fHTML(res.f) : res.name) : undefined,
      steps: res.steps || [], alt: res.alt, alt2: res.alt2 };
  }, [text, asName]);
  if (r.err !== undefined) r.err = await canonical(page, r.err);
  r.steps = await Promise.all(r.steps.map((s) => canonical(page, s)));
  return r;
}

async function convert(text) {
  await page.fill('#cIn', text);
  await page.press('#cIn', 'Enter');
  return shown();
}

// Formulas and names, answers and messages: [text, read as a name].
const CASES = [
  ['Fe2(SO4)3', false], ['CuSO4·5H2O', false], ['CuSO₄ · 5H₂O', false], ['N2O5', false], ['HCl', false],
  ['K3[Fe(CN)6]', false], ['Hg2Cl2', false], ['H2O', false], ['Fe3O4', false], ['OsO4', false], ['NO3', false],
  ['HgCl', false], ['SO4 2-', false], ['Co', false], ['O2', false], ['CuSO4..H2O', false], ['CuSO4.5H2', false],
  ['CO2·H2O', false], ['C11O2', false], ['NaCl2', false], ['Kcl', false], ['CuSO4 5H2O', false],
  ['iron(III) sulfate', true], ['IRON(III)   SULPHATE', true], ['Copper(II) Sulphate Pentahydrate', true],
  ['ferric chloride', true], ['dinitrogen pentaoxide', true], ['sulfuric acid', true], ['hydrogen chloride', true],
  ['water', true], ['iron(II,III) oxide', true], ['manganese(IV) oxide', true], ['Iron (III) sulfate', true],
  ['iron sulfate', true], ['carbon monooxide', true], ['monocarbon dioxide', true], ['carbolic acid', true],
  ['sulfuric acid dihydrate', true], ['zinc(II) chloride', true], ['uranium(IV) oxide', true],
];

test('for formulas and names the page shows the engine answer, its steps, kind and other names, or its message', async () => {
  for (const [text, asName] of CASES) {
    const s = await convert(text), e = await expected(text, asName);
    assert.strictEqual(s.typed, text.trim(), text);
    assert.strictEqual(s.reading, asName ? 'Read as a name' : 'Read as a formula', text);
    if (e.err !== undefined) {
      assert.strictEqual(s.err, e.err, text);
      assert.strictEqual(s.res, null, text);
    } else {
      assert.strictEqual(s.res, e.res, text);
      assert.strictEqual(s.err, null, text);
      assert.deepStrictEqual(s.steps, e.steps, text);
      assert.match(s.text, /Kind: /, text);
      if (e.alt) assert.ok(s.text.includes(e.alt), `${text}: ${e.alt}`);
      if (e.alt2) assert.ok(s.text.includes(e.alt2), `${text}: ${e.alt2}`);
    }
  }
  // An empty text asks for one and shows no answer.
  const s = await convert('   ');
  assert.strictEqual(s.res, null);
  assert.strictEqual(s.err, null);
  assert.match(s.text, /Type a formula or a name/);
  assert.deepStrictEqual(page.errors, []);
});

test('typed markup is shown as the characters typed, never run or built', async () => {
  for (const text of ['<img src=x onerror="window.hit=1">', 'Na<u>Cl</u>2', 'a <script>window.hit=2</script> name',
    '"><svg onload="window.hit=3">', 'iron(III) <i>sulfate</i>', 'sodium(I) <img src=x onerror="window.hit=4">',
    'iron(III) <u>x</u>']) {
    const s = await convert(text);
    assert.strictEqual(s.typed, text.trim(), text);
    for (const tag of ['img', 'u', 'i', 'script', 'svg']) assert.ok(!s.elements.includes(tag), `${text}: <${tag}> built`);
  }
  assert.strictEqual(await page.evaluate(() => window.hit), undefined);
  assert.deepStrictEqual(page.errors, []);
});

test('a query goes into the fragment, and a link or reload with it shows the same answer', async () => {
  for (const text of ['Fe2(SO4)3', 'copper(II) sulfate pentahydrate', 'CuSO4·5H2O', '50% & #x=1', 'K3[Fe(CN)6]']) {
    const before = await convert(text);
    const hash = await page.evaluate(() => location.hash);
    assert.strictEqual(hash, '#convert=' + encodeURIComponent(text), text);
    const other = await openIonarium(b.context, hash);
    assert.strictEqual(await other.inputValue('#cIn'), text, text);
    assert.deepStrictEqual(await other.evaluate(() => Array.from(document.querySelectorAll('.pane:not([hidden])'), (p) => p.id)),
      ['pane-convert'], text);
    const after = await other.evaluate(() => document.getElementById('cOut').innerHTML);
    assert.strictEqual(after, await page.evaluate(() => document.getElementById('cOut').innerHTML), text);
    assert.ok(before.text.length > 0);
    await other.close();
  }
  // Converting adds no history entry.
  const n = await page.evaluate(() => history.length);
  await convert('NaCl');
  assert.strictEqual(await page.evaluate(() => history.length), n);
});

test('a changed fragment converts its query; a broken escape opens the converter and breaks nothing', async () => {
  const p = await openIonarium(b.context);
  await p.evaluate(() => { location.hash = '#convert=' + encodeURIComponent('sodium bicarbonate'); });
  await p.waitForFunction(() => document.getElementById('cIn').value === 'sodium bicarbonate');
  assert.strictEqual(await p.evaluate(() => document.querySelector('#cOut .res').innerHTML.replace(/<span role="img" aria-label="[^"]*">(.*?)<\/span>/g, '$1')),
    await p.evaluate(() => ENG.fHTML(ENG.nameToFormula('sodium bicarbonate').f)));
  for (const frag of ['#convert=%E0%A4%A', '#convert=%', '#convert=']) {
    const q = await openIonarium(b.context, frag);
    assert.deepStrictEqual(await q.evaluate(() => Array.from(document.querySelectorAll('.pane:not([hidden])'), (e) => e.id)),
      ['pane-convert'], frag);
    assert.deepStrictEqual(q.errors, [], frag);
    await q.close();
  }
  assert.deepStrictEqual(p.errors, []);
  await p.close();
});

test('every example can be clicked and shows its answer in the converter', async () => {
  const p = await openIonarium(b.context, '#convert');
  const links = await p.evaluate(() => Array.from(document.querySelectorAll('#cEx a.ex'), (a) => a.getAttribute('href')));
  assert.ok(links.length >= 10);
  for (let k = 0; k < links.length; k++) {
    const text = decodeURIComponent(links[k].replace(/^#convert=/, ''));
    await p.click(`#cEx a.ex >> nth=${k}`);
    await p.waitForFunction((t) => document.getElementById('cIn').value === t, text);
    const s = await p.evaluate(() => document.querySelector('#cOut .res') && document.querySelector('#cOut .res').innerHTML.replace(/<span role="img" aria-label="[^"]*">(.*?)<\/span>/g, '$1'));
    const want = await p.evaluate((t) => {
      const r = IW.convcore.run(t).res;
      return r.f !== undefined ? ENG.fHTML(r.f) : r.name;
    }, text);
    assert.strictEqual(s, want, text);
  }
  // Names and formulas both among them.
  const kinds = await p.evaluate((ls) => ls.map((l) => IW.convcore.isName(decodeURIComponent(l.slice(9)))), links);
  assert.ok(kinds.includes(true) && kinds.includes(false));
  assert.deepStrictEqual(p.errors, []);
  assert.ok(p.url().startsWith(IONARIUM_URL));
  await p.close();
});
