'use strict';
// Accessibility audit of every pane with axe-core in Chromium: no serious or critical violation.
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const { launch, openPage, audit } = require('./lib');

// What to do in each pane before the audit, so that its generated content is audited too.
const PANES = {
  builder: async (page) => { await page.check('#bCustom'); },
  rules: async () => {},
  valency: async () => {},
  other: async () => {},
  practice: async (page) => { await page.fill('#pIn', 'NaCl2'); await page.click('#pCheck'); },
  mistakes: async () => {},
  quiz: async (page) => { await page.click('#quizBody .qo >> nth=0'); },
};

let b;
before(async () => { b = await launch(); });
after(async () => { await b.close(); });

for (const width of [1280, 768, 390, 320]) {
  test(`every pane at ${width}px passes the audit, the Download menu open included`, async () => {
    const page = await openPage(b.context, '', { viewport: { width, height: 800 } });
    for (const [tab, act] of Object.entries(PANES)) {
      await page.click(`.tab[data-tab="${tab}"]`);
      await act(page);
      assert.deepStrictEqual(await audit(page), [], tab);
    }
    await page.click('#dlBtn');
    assert.deepStrictEqual(await audit(page), [], 'open menu');
    assert.deepStrictEqual(page.errors, []);
    await page.close();
  });
}

