'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { launch, openPage } = require('./lib');

test('the page opens from disk with its hook and no page error', async () => {
  const b = await launch();
  try {
    const page = await openPage(b.context);
    assert.strictEqual(await page.evaluate(() => typeof window.QW.open), 'function');
    assert.deepStrictEqual(page.errors, []);
  } finally {
    await b.close();
  }
});
