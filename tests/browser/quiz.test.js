'use strict';
// The quiz: its three question generators, sampled and forced, and a learner clicking through.
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const { launch, openPage } = require('./lib');

let b, page;
before(async () => {
  b = await launch();
  page = await openPage(b.context);
});
after(async () => { await b.close(); });

// Runs generator QG[g] n times inside the page. `force` lists the first random numbers it draws
// (to pick a given pair or entry); the rest stay random. Options come back as plain text.
function gen(g, n, force = []) {
  return page.evaluate(([g, n, force]) => {
    const plain = (h) => h.replace(/<\/?sub>/g, '');
    const real = Math.random, out = [];
    try {
      for (let k = 0; k < n; k++) {
        const q = force.slice();
        Math.random = () => (q.length ? q.shift() : real());
        const x = QW._t.QG[g]();
        out.push({ q: x.q, o: x.o.map(plain), a: plain(x.a), why: x.why, oHTML: x.o, aHTML: x.a });
      }
    } finally { Math.random = real; }
    return out;
  }, [g, n, force]);
}

// The pools, as the lists of the tools define them.
function pools() {
  return page.evaluate(() => {
    const { useC, useA } = QW._t;
    const coreC = useC.filter((c) => c.core), coreA = useA.filter((a) => a.core && a.f !== 'O2');
    return {
      coreC: coreC.map((c) => c.n), coreA: coreA.map((a) => a.n),
      tm: coreC.filter((c) => c.k === 'tm' && c.f !== 'Hg2').map((c) => c.n),
      mono: coreA.filter((a) => a.k === 'mono').map((a) => a.n),
    };
  });
}
const pos = (list, name) => { const i = list.indexOf(name + ' ion'); assert.ok(i >= 0, name); return (i + 0.5) / list.length; };

test('ionic questions: 3 or 4 distinct options, one right, the wrong ones from the typical errors', async () => {
  const res = await page.evaluate(() => {
    const { useC, useA, QG, build } = QW._t, bare = (n) => n.replace(/ ion$/, '');
    const coreC = useC.filter((c) => c.core), coreA = useA.filter((a) => a.core && a.f !== 'O2');
    const pair = {};
    for (const c of coreC) for (const a of coreA) pair[bare(c.n) + ' ' + bare(a.n)] = [c, a];
    const plain = (h) => h.replace(/<\/?sub>/g, '');
    const bad = [];
    for (let n = 0; n < 1500; n++) {
      const x = QG[n % 2](), m = /^Which is the correct formula of <b>(.+)<\/b>\?$/.exec(x.q);
      if (!m || !pair[m[1]]) { bad.push('question ' + x.q); continue; }
      const [c, a] = pair[m[1]], r = ENG.ionicFormula(c, a), qc = c.q, qa = -a.q, u = ENG.unit;
      const o = x.o.map(plain), right = plain(x.a), tag = m[1];
      // The typical errors of this pair: brackets dropped, one of each, counts swapped,
      // ratio doubled, mercury(I) split.
      const typical = new Set([r.f.replace(/[()]/g, ''), u(c, 1) + u(a, 1), u(c, r.na) + u(a, r.nc),
        u(c, 2 * r.nc) + u(a, 2 * r.na), 'Hg' + u(a, 1)]);
      if (qc === qa) bad.push('equal charges asked: ' + tag);
      if (c.f === 'Hg2' && qa === 2) bad.push('mercury(I) with a 2− anion asked: ' + tag);
      if (right !== r.f) bad.push('answer ' + tag);
      if (o.length < 3 || o.length > 4 || new Set(o).size !== o.length) bad.push('options ' + tag + ' ' + o);
      if (o.filter((f) => f === right).length !== 1) bad.push('right option ' + tag);
      if (o.some((f) => f !== right && !typical.has(f))) bad.push('untypical option ' + tag + ' ' + o);
      if (c.f !== 'Hg2' && c.f !== 'Hg' && o.some((f) => f === 'Hg' + u(a, 1))) bad.push('split form for ' + tag);
      if (x.why !== build(c, a).steps.join(' ')) bad.push('explanation ' + tag);
      if (bad.length > 20) break;
    }
    return bad;
  });
  assert.deepStrictEqual(res, []);
});

// Pairs with their complete wrong-option sets, and how many options they show.
const IONIC = [
  ['aluminum', 'sulfate', 'Al2(SO4)3', ['Al2SO43', 'AlSO4', 'Al3(SO4)2', 'Al4(SO4)6'], 4],
  ['calcium', 'hydroxide', 'Ca(OH)2', ['CaOH2', 'CaOH', 'Ca2OH', 'Ca2(OH)4'], 4],
  ['ammonium', 'phosphate', '(NH4)3PO4', ['NH43PO4', 'NH4PO4', 'NH4(PO4)3', '(NH4)6(PO4)2'], 4],
  ['iron(III)', 'oxide', 'Fe2O3', ['FeO', 'Fe3O2', 'Fe4O6'], 4],
  ['tin(IV)', 'oxide', 'SnO2', ['SnO', 'Sn2O'], 3],
  ['mercury(I)', 'chloride', 'Hg2Cl2', ['(Hg2)2Cl', 'HgCl'], 3],
  ['mercury(I)', 'nitrate', 'Hg2(NO3)2', ['Hg2NO32', '(Hg2)2NO3', 'HgNO3'], 4],
  ['mercury(I)', 'nitride', '(Hg2)3N2', ['(Hg2)2N3', 'HgN'], 3],
  ['mercury(I)', 'phosphate', '(Hg2)3(PO4)2', ['Hg23PO42', '(Hg2)2(PO4)3', 'HgPO4'], 4],
];

test('ionic questions of known pairs: exact wrong options, question and answer texts', async () => {
  const p = await pools();
  for (const [cn, an, f, wrong, count] of IONIC) {
    const qs = await gen(0, 40, [pos(p.coreC, cn), pos(p.coreA, an)]);
    const seen = new Set();
    for (const x of qs) {
      assert.strictEqual(x.q, `Which is the correct formula of <b>${cn} ${an}</b>?`);
      assert.strictEqual(x.a, f);
      assert.strictEqual(x.o.length, count, cn + ' ' + an);
      x.o.filter((o) => o !== f).forEach((o) => seen.add(o));
    }
    assert.deepStrictEqual([...seen].sort(), wrong.slice().sort(), cn + ' ' + an);
  }
  const [al] = await gen(0, 1, [pos(p.coreC, 'aluminum'), pos(p.coreA, 'sulfate')]);
  assert.strictEqual(al.aHTML, 'Al<sub>2</sub>(SO<sub>4</sub>)<sub>3</sub>');
  assert.ok(al.why.startsWith('Write the ions with their charges: <b>Al<sup>3+</sup></b> and '));
  assert.ok(al.why.endsWith(' Check: 2 × (+3) + 3 × (−2) = 6 − 6 = 0 ✓'));
});

test('pairs that make no question are drawn again', async () => {
  const p = await pools();
  for (const [cn, an] of [['sodium', 'chloride'], ['calcium', 'oxide'], ['calcium', 'sulfate'], ['aluminum', 'phosphate'],
    ['mercury(I)', 'sulfate']]) {
    const [x] = await gen(0, 1, [pos(p.coreC, cn), pos(p.coreA, an), pos(p.coreC, 'iron(III)'), pos(p.coreA, 'oxide')]);
    assert.strictEqual(x.q, 'Which is the correct formula of <b>iron(III) oxide</b>?', cn + ' ' + an);
  }
});

test('fifty unusable draws in a row still give an ionic question', async () => {
  // A random source stuck at 0 draws lithium fluoride (equal charges) every time.
  const x = await page.evaluate(() => {
    const real = Math.random;
    Math.random = () => 0;
    try { return QW._t.QG[0](); } finally { Math.random = real; }
  });
  assert.match(x.q, /^Which is the correct formula of <b>.+<\/b>\?$/);
  assert.ok(!x.q.includes('lithium fluoride'));
  assert.ok(x.o.length >= 3 && x.o.filter((o) => o === x.a).length === 1);
});

test('charge questions: always +1 to +4, the right charge, the worked explanation', async () => {
  const p = await pools();
  const [fe] = await gen(2, 1, [pos(p.tm, 'iron(III)'), pos(p.mono, 'oxide')]);
  assert.strictEqual(fe.q, 'In Fe<sub>2</sub>O<sub>3</sub>, what is the charge on each iron ion?');
  assert.strictEqual(fe.a, '+3');
  assert.strictEqual(fe.why, 'Total negative charge = 3 × (−2) = −6; shared by 2 iron ions → +3 each, so the name is iron(III) oxide.');
  const [cu] = await gen(2, 1, [pos(p.tm, 'copper(II)'), pos(p.mono, 'chloride')]);
  assert.strictEqual(cu.why, 'Total negative charge = 2 × (−1) = −2; shared by 1 copper ion → +2 each, so the name is copper(II) chloride.');

  const names = new Set(p.tm.map((n) => n.replace(/ ion$/, '')));
  const anions = new Set(p.mono.map((n) => n.replace(/ ion$/, '')));
  for (const x of await gen(2, 400)) {
    assert.deepStrictEqual(x.o.slice().sort(), ['+1', '+2', '+3', '+4']);
    assert.match(x.q, /^In .+, what is the charge on each [a-z]+ ion\?$/);
    const m = /so the name is (\S+) (\S+)\.$/.exec(x.why);
    assert.ok(m && names.has(m[1]) && anions.has(m[2]), x.why);
    // The charge asked for is the one the name carries.
    const roman = { I: '+1', II: '+2', III: '+3', IV: '+4' }[/\(([IV]+)\)/.exec(m[1])[1]];
    assert.strictEqual(x.a, roman, x.why);
    assert.ok(!x.q.includes('Hg<sub>2</sub>'));
  }
});

const COVQ = [
  ['carbon dioxide', 'CO2', ['C2O', 'CO3', 'C2O2']],
  ['dinitrogen pentoxide', 'N2O5', ['N5O2', 'NO5', 'N2O6', 'N3O5']],
  ['sulfur trioxide', 'SO3', ['S3O', 'SO4', 'S2O3']],
  ['phosphorus pentachloride', 'PCl5', ['P5Cl', 'PCl6', 'P2Cl5']],
  ['carbon tetrachloride', 'CCl4', ['C4Cl', 'CCl5', 'C2Cl4']],
  ['dinitrogen tetroxide', 'N2O4', ['N4O2', 'NO4', 'N2O5', 'N3O4', 'NO2']],
  ['sulfur hexafluoride', 'SF6', ['S6F', 'SF7', 'S2F6']],
  ['tetraphosphorus decoxide', 'P4O10', ['P10O4', 'PO10', 'P4O11', 'P5O10', 'P2O5']],
  ['nitrogen trifluoride', 'NF3', ['N3F', 'NF4', 'N2F3']],
  ['dichlorine heptoxide', 'Cl2O7', ['Cl7O2', 'ClO7', 'Cl2O8', 'Cl3O7']],
  ['carbon monoxide', 'CO', ['CO2', 'C2O']],
  ['silicon tetrachloride', 'SiCl4', ['Si4Cl', 'SiCl5', 'Si2Cl4']],
];

test('covalent questions: the misread prefixes and the reduced formula as wrong options', async () => {
  for (let k = 0; k < COVQ.length; k++) {
    const [name, f, wrong] = COVQ[k];
    const qs = await gen(3, 40, [(k + 0.5) / COVQ.length]);
    const seen = new Set();
    for (const x of qs) {
      assert.strictEqual(x.q, `What is the formula of <b>${name}</b>?`);
      assert.strictEqual(x.a, f);
      assert.strictEqual(x.o.length, f === 'CO' ? 3 : 4, name);
      assert.strictEqual(x.o.filter((o) => o === f).length, 1, name);
      x.o.filter((o) => o !== f).forEach((o) => seen.add(o));
    }
    assert.deepStrictEqual([...seen].sort(), wrong.slice().sort(), name);
  }
  const [n2o4] = await gen(3, 1, [5.5 / 12]);
  assert.strictEqual(n2o4.why, 'Covalent: the prefixes give the subscripts directly — dinitrogen tetroxide = N<sub>2</sub>O<sub>4</sub>. Never reduce.');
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
