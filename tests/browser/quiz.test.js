'use strict';
// The quiz in the page: a learner clicking through; its generators in the page.
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const { launch, openPage } = require('./lib');

let b, page;
before(async () => {
  b = await launch();
  page = await openPage(b.context);
});
after(async () => { await b.close(); });

// The generators' rules are checked in Node (tests/engine/quiz-questions.test.js) with a seeded random
// source; here they run in the page on the platform's own.
test('the page\'s four generators draw on the platform\'s random source and give whole questions', async () => {
  const qs = await page.evaluate(() => {
    const out = [];
    for (let n = 0; n < 40; n++) out.push(QW._t.QG[n % 4]());
    return out;
  });
  for (const x of qs) {
    assert.match(x.q, /^(Which is the correct formula of <b>.+<\/b>\?|In .+, what is the charge on each [a-z]+ ion\?|What is the formula of <b>.+<\/b>\?)$/);
    assert.ok(x.o.length >= 3 && x.o.filter((o) => o === x.a).length === 1, x.q);
    assert.ok(x.why.length > 0, x.q);
  }
  assert.ok(new Set(qs.map((x) => x.q)).size > 4, 'the questions vary');
});

// The visible state of the quiz body.
function view(p) {
  return p.evaluate(() => {
    const body = document.getElementById('quizBody'), t = (s) => { const e = body.querySelector(s); return e ? e.textContent : null; };
    const opts = Array.from(body.querySelectorAll('.qopts > button.qo'));
    return {
      head: t('p.muted'), q: t('h3.qq'), score: body.querySelector('h3:not(.qq)') ? t('h3') : null,
      opts: opts.map((o) => ({ text: o.textContent, disabled: o.disabled, cls: o.className })),
      fb: t('.qfb > p'), fbCls: body.querySelector('.qfb > p') ? body.querySelector('.qfb > p').className : null,
      next: t('.qfb > button'), nextCls: body.querySelector('.qfb > button') ? body.querySelector('.qfb > button').className : null,
      html: body.innerHTML,
    };
  });
}

test('a full quiz clicked through to the score screen, and a new one from there', async () => {
  const p = await openPage(b.context);
  assert.strictEqual(await p.evaluate(() => document.getElementById('quizBody').innerHTML), '');
  await p.click('.tab[data-tab="quiz"]');
  let score = 0;
  const kinds = { ionic: 0, charge: 0, cov: 0 };
  for (let n = 1; n <= 10; n++) {
    let v = await view(p);
    assert.strictEqual(v.head, `Question ${n} of 10 · Score ${score}`);
    if (v.q.startsWith('Which is the correct formula of ')) kinds.ionic++;
    else if (v.q.startsWith('In ')) kinds.charge++;
    else if (v.q.startsWith('What is the formula of ')) kinds.cov++;
    assert.ok(v.opts.length === 3 || v.opts.length === 4);
    assert.ok(v.opts.every((o) => !o.disabled && o.cls === 'qo'));
    assert.strictEqual(v.fb, null);
    // Alternate between the first and the last option.
    const pickAt = n % 2 ? 0 : v.opts.length - 1;
    await p.click(`#quizBody .qo >> nth=${pickAt}`);
    v = await view(p);
    assert.ok(v.opts.every((o) => o.disabled));
    const ok = v.opts.filter((o) => o.cls.split(' ').includes('ok'));
    assert.strictEqual(ok.length, 1);
    const right = v.opts[pickAt].cls.split(' ').includes('ok');
    if (right) {
      score++;
      assert.strictEqual(v.fbCls, 'okt');
      assert.ok(v.fb.startsWith('Correct. '));
      assert.ok(v.opts.every((o) => !o.cls.includes('bad')));
    } else {
      assert.strictEqual(v.fbCls, 'badt');
      assert.ok(v.fb.startsWith('Not quite. '));
      assert.deepStrictEqual(v.opts.map((o, i) => o.cls.includes('bad')), v.opts.map((o, i) => i === pickAt));
    }
    assert.strictEqual(v.next, n < 10 ? 'Next question →' : 'See score');
    assert.strictEqual(v.nextCls, 'btn pri');
    await p.click('#quizBody .qfb > button');
  }
  assert.deepStrictEqual(kinds, { ionic: 6, charge: 2, cov: 2 });
  let v = await view(p);
  assert.strictEqual(v.score, `Score: ${score} / 10`);
  assert.strictEqual(await p.evaluate(() => document.getElementById('qAgain').className), 'btn pri');
  assert.strictEqual(await p.evaluate(() => document.getElementById('qAgain').textContent), 'New quiz');
  // Opening the tab again keeps the score screen.
  await p.click('.tab[data-tab="rules"]');
  await p.click('.tab[data-tab="quiz"]');
  assert.strictEqual((await view(p)).score, `Score: ${score} / 10`);
  await p.click('#qAgain');
  v = await view(p);
  assert.strictEqual(v.head, 'Question 1 of 10 · Score 0');
  assert.deepStrictEqual(p.errors, []);
  await p.close();
});

test('"New quiz" mid-quiz starts over; tab switches keep the quiz as it was', async () => {
  const p = await openPage(b.context, '#quiz');
  for (let n = 0; n < 3; n++) {
    await p.click('#quizBody .qo >> nth=0');
    await p.click('#quizBody .qfb > button');
  }
  await p.click('#quizBody .qo >> nth=1');
  const answered = await view(p);
  assert.ok(answered.head.startsWith('Question 4 of 10 · Score '));
  for (const tab of ['builder', 'practice', 'quiz']) await p.click(`.tab[data-tab="${tab}"]`);
  await p.evaluate(() => QW.open('mistakes'));
  await p.evaluate(() => QW.open('quiz'));
  const back = await view(p);
  assert.strictEqual(back.html, answered.html);
  // The restored question still works.
  await p.click('#quizBody .qfb > button');
  assert.ok((await view(p)).head.startsWith('Question 5 of 10 · '));

  await p.click('#quizNew');
  const v = await view(p);
  assert.strictEqual(v.head, 'Question 1 of 10 · Score 0');
  assert.ok(v.opts.every((o) => !o.disabled && o.cls === 'qo'));
  assert.strictEqual(v.fb, null);
  assert.deepStrictEqual(p.errors, []);
  await p.close();
});
