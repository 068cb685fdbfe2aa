'use strict';
// The practice drill through its real input, Enter key and buttons.
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const { launch, openPage } = require('./lib');

let b;
before(async () => { b = await launch(); });
after(async () => { await b.close(); });

const { HINT, charges } = require('../lesson-texts');

// Makes an item current through the hook: an ionic pair [cation f, q, anion f, q] or a fixed [name, f].
function setItem(page, which) {
  return page.evaluate((s) => {
    const { useC, useA, setCur } = QW._t;
    let it;
    if (s.length === 4) {
      const c = useC.find((i) => i.f === s[0] && i.q === s[1]), a = useA.find((i) => i.f === s[2] && i.q === s[3]);
      it = { name: c.n.replace(/ ion$/, '') + ' ' + a.n.replace(/ ion$/, ''), f: ENG.ionicFormula(c, a).f, c, a };
    } else {
      it = { name: s[0], f: s[1] };
    }
    return setCur(it);
  }, which);
}

function fb(page) {
  return page.evaluate(() => {
    const f = document.getElementById('pFb'), p = f.querySelector('p');
    return {
      cls: p ? p.className : null, text: p ? p.textContent : null, html: f.innerHTML,
      score: f.querySelector('p.muted.small') ? f.querySelector('p.muted.small').textContent : null,
    };
  });
}

async function answer(page, which, typed) {
  await setItem(page, which);
  await page.fill('#pIn', typed);
  await page.press('#pIn', 'Enter');
  return fb(page);
}

const AL2SO43 = ['Al', 3, 'SO4', -2];
const HG2CL2 = ['Hg2', 2, 'Cl', -1];
const NACL = ['Na', 1, 'Cl', -1];
const CUSO4 = ['copper(II) sulfate pentahydrate', 'CuSO4·5H2O'];
const HCLO = ['hypochlorous acid', 'HClO'], N2O4 = ['dinitrogen tetroxide', 'N2O4'];

// [item, typed answer, 'ok' or the hint expected]. The whole cascade is checked in Node
// (tests/engine/practice-hints.test.js); these take the real input, Enter and the feedback area.
const CASES = [
  [AL2SO43, 'Al₂(SO₄)₃', 'ok'], [AL2SO43, ' Al 2 ( SO4 )\u00a03 ', 'ok'], [AL2SO43, 'al2(so4)3', 1],
  [AL2SO43, 'Al2SO43', 4], [AL2SO43, 'AlSO4', charges('Al3+', 'SO42−')], [HG2CL2, 'HgCl', 2],
  [CUSO4, 'CuSO4 . 5 H2O', 'ok'], [CUSO4, 'CuSO4', 3], [HCLO, 'HOCl', 'ok'], [N2O4, 'NO2', 10],
];

test('answers through the real input and Enter: the verdict, the hint and the counted score', async () => {
  const page = await openPage(b.context, '#practice');
  const q = await page.evaluate(() => document.getElementById('pQ').innerHTML);
  for (const [which, typed, want] of CASES) {
    const r = await answer(page, which, typed);
    const tag = `${which.join(' ')} <- ${typed}`;
    if (want === 'ok') {
      assert.strictEqual(r.cls, 'okt', tag);
      assert.ok(r.text.startsWith('Correct: '), tag);
    } else {
      const hint = typeof want === 'string' && !(want in HINT) ? want : HINT[want];
      assert.strictEqual(r.cls, 'badt', tag);
      assert.strictEqual(r.text.replace(/ Answer: .*$/, ''), 'Not quite. ' + hint, tag);
    }
  }
  // setCur changes neither the question nor the counters' meaning: every check above was counted.
  assert.strictEqual(await page.evaluate(() => document.getElementById('pQ').innerHTML), q);
  const last = await fb(page);
  assert.strictEqual(last.score, `Score ${CASES.filter((c) => c[2] === 'ok').length} / ${CASES.length}`);
  assert.deepStrictEqual(page.errors, []);
  await page.close();
});

test('feedback markup: bold verdict, the answer with subscripts, the score line', async () => {
  const page = await openPage(b.context, '#practice');
  let r = await answer(page, AL2SO43, 'AlSO4');
  assert.strictEqual(r.html, '<p class="badt"><b>Not quite.</b> Check the charges: Al<sup>3+</sup> and SO<sub>4</sub><sup>2−</sup> ' +
    'must add up to zero. Answer: <b>Al<sub>2</sub>(SO<sub>4</sub>)<sub>3</sub></b></p><p class="muted small">Score 0 / 1</p>');
  r = await answer(page, CUSO4, 'CuSO4.5H2O');
  assert.strictEqual(r.html, '<p class="okt"><b>Correct:</b> CuSO<sub>4</sub>·5H<sub>2</sub>O</p>' +
    '<p class="muted small">Score 1 / 2</p>');
  await page.close();
});

test('Enter, Check and Next follow the state table; the score counts checks', async () => {
  const page = await openPage(b.context, '#practice');
  const st = () => page.evaluate(() => ({
    q: document.getElementById('pQ').innerHTML, typed: document.getElementById('pIn').value,
    fb: document.getElementById('pFb').innerHTML, focus: document.activeElement && document.activeElement.id,
  }));
  const first = await st();
  assert.match(first.q, /^Write the formula of <b>[^<]+<\/b>\.$/);
  assert.strictEqual(first.fb, '');

  // An empty answer, or one of spaces only, counts nothing with either Enter or Check.
  await setItem(page, NACL);
  for (const typed of ['', '   ', '\u00a0']) {
    await page.fill('#pIn', typed);
    await page.press('#pIn', 'Enter');
    await page.click('#pCheck');
    assert.strictEqual((await st()).fb, '', JSON.stringify(typed));
  }

  // Check twice on a right answer counts twice; an empty Check after a feedback changes nothing.
  await page.fill('#pIn', 'NaCl');
  await page.click('#pCheck');
  assert.strictEqual((await fb(page)).score, 'Score 1 / 1');
  await page.click('#pCheck');
  assert.strictEqual((await fb(page)).score, 'Score 2 / 2');
  await page.fill('#pIn', ' ');
  await page.click('#pCheck');
  assert.strictEqual((await fb(page)).score, 'Score 2 / 2');

  // With a feedback shown, Enter moves on and never examines the (edited) answer.
  await page.fill('#pIn', 'NaCl2');
  await page.press('#pIn', 'Enter');
  let s = await st();
  assert.strictEqual(s.typed, '');
  assert.strictEqual(s.fb, '');
  assert.strictEqual(s.focus, 'pIn');
  assert.match(s.q, /^Write the formula of <b>[^<]+<\/b>\.$/);

  // A wrong answer, corrected and sent again with Check: one right out of two more checks.
  await setItem(page, NACL);
  await page.fill('#pIn', 'Na2Cl');
  await page.press('#pIn', 'Enter');
  assert.strictEqual((await fb(page)).cls, 'badt');
  assert.strictEqual((await fb(page)).score, 'Score 2 / 3');
  await page.fill('#pIn', 'NaCl');
  await page.press('#pIn', 'Enter');
  assert.strictEqual((await st()).fb, '', 'Enter after a feedback moves on');
  await setItem(page, NACL);
  await page.fill('#pIn', 'Na2Cl');
  await page.press('#pIn', 'Enter');
  await page.fill('#pIn', 'NaCl');
  await page.click('#pCheck');
  assert.strictEqual((await fb(page)).cls, 'okt');
  assert.strictEqual((await fb(page)).score, 'Score 3 / 5');

  // Next skips without counting, from either state.
  await page.click('#pNext');
  s = await st();
  assert.strictEqual(s.fb, '');
  assert.strictEqual(s.typed, '');
  assert.strictEqual(s.focus, 'pIn');
  await page.fill('#pIn', 'X');
  await page.click('#pNext');
  await setItem(page, NACL);
  await page.fill('#pIn', 'NaCl');
  await page.press('#pIn', 'Enter');
  assert.strictEqual((await fb(page)).score, 'Score 4 / 6');

  // A held-down Enter checks once and leaves the feedback in view.
  await setItem(page, NACL);
  await page.fill('#pIn', 'NaCl');
  await page.keyboard.down('Enter');
  await page.keyboard.down('Enter');
  await page.keyboard.down('Enter');
  await page.keyboard.up('Enter');
  assert.strictEqual((await fb(page)).score, 'Score 5 / 7');

  // Switching tabs keeps the task, the typed answer and the feedback.
  await page.fill('#pIn', 'typed');
  const kept = await st();
  await page.click('.tab[data-tab="builder"]');
  await page.click('.tab[data-tab="practice"]');
  const back = await st();
  assert.deepStrictEqual([back.q, back.typed, back.fb], [kept.q, kept.typed, kept.fb]);
  assert.deepStrictEqual(page.errors, []);
  await page.close();
});
