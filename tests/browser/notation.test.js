'use strict';
// The UI's counter, comparison and normaliser as the page's hook hands them out, and the tools' lists.
// Their rules are checked in Node (tests/engine/counts.test.js, tests/engine/notation.test.js).
const test = require('node:test');
const assert = require('node:assert');
const { launch, openPage } = require('./lib');

let b, page;
test.before(async () => {
  b = await launch();
  page = await openPage(b.context);
});
test.after(async () => { if (b) await b.close(); });

test('the hook\'s counter, comparison and normaliser work in the page', async () => {
  const r = await page.evaluate(() => [Object.entries(QW._t.counts('K₄[Fe(CN)₆]')), QW._t.sameCounts('Al2(SO4)3', 'Al2S3O12'),
    QW._t.sameCounts('Ca(OH)2', 'CaOH2'), QW._t.normF('CuSO₄ · 5H₂O [x]')]);
  assert.deepStrictEqual(r, [[['K', 4], ['Fe', 1], ['C', 6], ['N', 6]], true, false, 'CuSO4.5H2O(x)']);
});

test('the tools\' lists are the engine\'s own records', async () => {
  const r = await page.evaluate(() => ({
    sameC: QW._t.useC.length === ENG.CATS.length && QW._t.useC.every((x, i) => x === ENG.CATS[i]),
    inA: QW._t.useA.every((x) => ENG.ANS.includes(x)),
    left: ENG.ANS.filter((x) => QW._t.useA.indexOf(x) < 0).map((x) => x.n),
  }));
  assert.deepStrictEqual(r, { sameC: true, inA: true,
    left: ['hydride ion', 'disulfide ion', 'carbide ion', 'carbide (acetylide) ion'] });
});
