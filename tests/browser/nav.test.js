'use strict';
// Tabs, URL fragment and start-up: what a learner sees when opening, clicking and navigating.
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const { launch, openPage } = require('./lib');

let b;
before(async () => { b = await launch(); });
after(async () => { await b.close(); });

// Which pane is visible and which tab buttons are marked.
function state(page) {
  return page.evaluate(() => ({
    shown: Array.from(document.querySelectorAll('.pane')).filter((p) => !p.hidden).map((p) => p.id),
    marked: Array.from(document.querySelectorAll('.tab.on')).map((t) => t.dataset.tab),
    hash: location.hash,
    history: history.length,
    quizEmpty: document.getElementById('quizBody').innerHTML === '',
  }));
}

test('the page opens on the builder, its tab marked and no quiz built yet', async () => {
  const page = await openPage(b.context);
  const s = await state(page);
  assert.deepStrictEqual(s.shown, ['pane-builder']);
  assert.deepStrictEqual(s.marked, ['builder']);
  assert.strictEqual(s.quizEmpty, true);
  assert.deepStrictEqual(page.errors, []);
  await page.close();
});

test('a fragment naming a tab opens it at start-up, escaped or not', async () => {
  for (const [frag, tab] of [['#quiz', 'quiz'], ['#%71uiz', 'quiz'], ['#rules', 'rules'], ['#valency', 'valency'],
    ['#other', 'other'], ['#practice', 'practice'], ['#mistakes', 'mistakes'], ['#builder', 'builder']]) {
    const page = await openPage(b.context, frag);
    const s = await state(page);
    assert.deepStrictEqual(s.shown, ['pane-' + tab], frag);
    assert.deepStrictEqual(s.marked, [tab], frag);
    // Opening the quiz tab builds the first quiz; no other tab does.
    assert.strictEqual(s.quizEmpty, tab !== 'quiz', frag);
    assert.deepStrictEqual(page.errors, [], frag);
    await page.close();
  }
});

test('a fragment that names no tab, or cannot be decoded, leaves the builder and breaks nothing', async () => {
  for (const frag of ['#Quiz', '#nothing', '#', '#%', '#%E0%A4%A', '#pane-quiz', '#quiz%20', '#builder"]']) {
    const page = await openPage(b.context, frag);
    const s = await state(page);
    assert.deepStrictEqual(s.shown, ['pane-builder'], frag);
    assert.deepStrictEqual(s.marked, ['builder'], frag);
    // Start-up ran to its end: the hook is set and the Download menu answers.
    assert.strictEqual(await page.evaluate(() => typeof QW.open), 'function', frag);
    await page.click('#dlBtn');
    assert.strictEqual(await page.evaluate(() => document.getElementById('dlMenu').hidden), false, frag);
    assert.deepStrictEqual(page.errors, [], frag);
    await page.close();
  }
});

test('a tab click shows its pane, rewrites the fragment without a history entry and scrolls to the top', async () => {
  const page = await openPage(b.context, '', { viewport: { width: 800, height: 300 } });
  const before = await state(page);
  for (const tab of ['practice', 'practice', 'mistakes', 'builder']) {
    await page.evaluate(() => window.scrollTo(0, 400));
    await page.click(`.tab[data-tab="${tab}"]`);
    const s = await state(page);
    assert.deepStrictEqual(s.shown, ['pane-' + tab]);
    assert.deepStrictEqual(s.marked, [tab]);
    assert.strictEqual(s.hash, '#' + tab);
    assert.strictEqual(s.history, before.history);
    assert.strictEqual(await page.evaluate(() => window.scrollY), 0);
  }
  await page.close();
});

test('clicking the open tab again keeps the pane and its state', async () => {
  const page = await openPage(b.context, '#quiz');
  const quiz = await page.evaluate(() => document.getElementById('quizBody').innerHTML);
  await page.click('.tab[data-tab="quiz"]');
  assert.strictEqual(await page.evaluate(() => document.getElementById('quizBody').innerHTML), quiz);
  assert.strictEqual((await state(page)).hash, '#quiz');
  await page.close();
});

test('a reload reopens the tab that was clicked', async () => {
  const page = await openPage(b.context);
  await page.click('.tab[data-tab="mistakes"]');
  await page.reload();
  await page.waitForFunction(() => !!window.QW);
  assert.deepStrictEqual((await state(page)).shown, ['pane-mistakes']);
  await page.close();
});

test('a fragment typed into the address bar switches tabs, and back and forward follow it', async () => {
  const page = await openPage(b.context, '', { viewport: { width: 800, height: 300 } });
  await page.evaluate(() => window.scrollTo(0, 120));
  const y = await page.evaluate(() => window.scrollY);
  await page.goto(page.url() + '#valency');
  await page.waitForFunction(() => !document.getElementById('pane-valency').hidden);
  assert.deepStrictEqual((await state(page)).marked, ['valency']);
  assert.strictEqual(await page.evaluate(() => window.scrollY), y);

  await page.goto(page.url().replace(/#.*$/, '') + '#other');
  await page.waitForFunction(() => !document.getElementById('pane-other').hidden);
  await page.goBack();
  await page.waitForFunction(() => !document.getElementById('pane-valency').hidden);
  // The first entry has no fragment: going back to it leaves the open tab as it is.
  await page.goBack();
  await page.waitForFunction(() => location.hash === '');
  assert.deepStrictEqual((await state(page)).shown, ['pane-valency']);
  await page.goForward();
  await page.waitForFunction(() => location.hash === '#valency');
  await page.goForward();
  await page.waitForFunction(() => !document.getElementById('pane-other').hidden);
  assert.deepStrictEqual(page.errors, []);
  await page.close();
});

test('the hook opens a tab without touching the fragment; an unknown name hides every pane', async () => {
  const page = await openPage(b.context);
  await page.evaluate(() => QW.open('rules'));
  let s = await state(page);
  assert.deepStrictEqual(s.shown, ['pane-rules']);
  assert.deepStrictEqual(s.marked, ['rules']);
  assert.strictEqual(s.hash, '');
  await page.evaluate(() => QW.open('nowhere'));
  s = await state(page);
  assert.deepStrictEqual(s.shown, []);
  assert.deepStrictEqual(s.marked, []);
  await page.close();
});

test('the page makes no network request while it is used', async () => {
  const page = await openPage(b.context, '#quiz');
  for (const tab of ['builder', 'rules', 'valency', 'other', 'practice', 'mistakes', 'quiz']) {
    await page.click(`.tab[data-tab="${tab}"]`);
  }
  assert.deepStrictEqual(page.requests, []);
  await page.close();
});

test('the document has the fixed frame: seven tabs and panes in order, header, footer, two scripts', async () => {
  const page = await openPage(b.context);
  const frame = await page.evaluate(() => ({
    title: document.title,
    tabs: Array.from(document.querySelectorAll('nav.tabs .tab')).map((t) => [t.dataset.tab, t.textContent]),
    panes: Array.from(document.querySelectorAll('main > section.pane')).map((p) => [p.id, p.querySelector('h2').textContent]),
    mainChildren: document.querySelector('main').children.length,
    h1: document.querySelector('.hwrap h1').textContent,
    footer: document.querySelector('footer').textContent,
    scripts: Array.from(document.querySelectorAll('script')).map((s) => s.src === '' && !s.type),
    last: document.body.lastElementChild.tagName,
  }));
  assert.strictEqual(frame.title, 'Labrosa · Quentor | Orvanta Education');
  assert.deepStrictEqual(frame.tabs, [['builder', 'Formula builder'], ['rules', 'Step by step'],
    ['valency', 'Valency method'], ['other', 'Covalent, acids, hydrates'], ['practice', 'Practice'],
    ['mistakes', 'Mistakes'], ['quiz', 'Quiz']]);
  assert.deepStrictEqual(frame.panes, [['pane-builder', 'Criss-cross formula builder'],
    ['pane-rules', 'Writing an ionic formula, step by step'], ['pane-valency', 'The valency method'],
    ['pane-other', 'Covalent compounds, acids and hydrates'], ['pane-practice', 'Practice: write the formula'],
    ['pane-mistakes', 'Common mistakes'], ['pane-quiz', 'Self-check quiz']]);
  assert.strictEqual(frame.mainChildren, 7);
  assert.strictEqual(frame.h1, 'Labrosa · Quentor');
  assert.strictEqual(frame.footer.replace(/\s+/g, ' ').trim(),
    'Formulas follow current IUPAC conventions; "valency" wording follows common school usage. OVT Orvanta Education');
  assert.deepStrictEqual(frame.scripts, [true, true]);
  assert.strictEqual(frame.last, 'SCRIPT');
  await page.close();
});

test('the hook holds open and the nine internals; setCur swaps only the item under check', async () => {
  const page = await openPage(b.context, '#practice');
  assert.deepStrictEqual(await page.evaluate(() => [Object.keys(QW), Object.keys(QW._t)]), [['open', '_t'],
    ['build', 'item', 'QG', 'sameCounts', 'counts', 'normF', 'useC', 'useA', 'setCur']]);
  const view = () => page.evaluate(() => ({
    q: document.getElementById('pQ').innerHTML,
    typed: document.getElementById('pIn').value,
    fb: document.getElementById('pFb').innerHTML,
    verdict: (document.querySelector('#pFb p') || {}).className,
    score: (document.querySelector('#pFb p.muted.small') || {}).textContent,
  }));
  await page.fill('#pIn', 'XYZ');
  await page.click('#pCheck');
  const before = await view();
  assert.strictEqual(before.score, 'Score 0 / 1');
  await page.fill('#pIn', 'typed');
  const r = await page.evaluate(() => String(QW._t.setCur({ name: 'sodium chloride', f: 'NaCl' })));
  assert.strictEqual(r, 'undefined');
  assert.deepStrictEqual(await view(), { q: before.q, typed: 'typed', fb: '', verdict: undefined, score: undefined });
  await page.fill('#pIn', 'NaCl');
  await page.click('#pCheck');
  const after = await view();
  assert.deepStrictEqual([after.q, after.verdict, after.score], [before.q, 'okt', 'Score 1 / 2']);
  assert.deepStrictEqual(page.errors, []);
  await page.close();
});
