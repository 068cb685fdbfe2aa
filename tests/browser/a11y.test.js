'use strict';
// Accessibility audit of every pane with axe-core in Chromium: no serious or critical violation.
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const { launch, openPage } = require('./lib');

const AXE = require.resolve('axe-core/axe.min.js');

// Findings that the page's fixed look imposes, each with the reason it stays.
const ACCEPTED = [
  // The footer's brand mark is deliberately faint: muted text at three-quarter opacity on the page grey.
  { rule: 'color-contrast', inside: '.brand' },
];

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

// Serious and critical violations of the document as shown, minus the accepted ones.
function audit(page, accepted) {
  return page.evaluate(async (acc) => {
    const res = await window.axe.run(document, { resultTypes: ['violations'] });
    const out = [];
    for (const v of res.violations) {
      if (v.impact !== 'serious' && v.impact !== 'critical') continue;
      for (const n of v.nodes) {
        const el = document.querySelector(n.target[0]);
        if (acc.some((a) => a.rule === v.id && el && el.closest(a.inside))) continue;
        out.push(`${v.id} (${v.impact}): ${n.target.join(' ')}`);
      }
    }
    return out;
  }, accepted);
}

for (const width of [1280, 768, 390, 320]) {
  test(`every pane at ${width}px passes the audit, the Download menu open included`, async () => {
    const page = await openPage(b.context, '', { viewport: { width, height: 800 } });
    await page.addScriptTag({ path: AXE });
    for (const [tab, act] of Object.entries(PANES)) {
      await page.click(`.tab[data-tab="${tab}"]`);
      await act(page);
      assert.deepStrictEqual(await audit(page, ACCEPTED), [], tab);
    }
    await page.click('#dlBtn');
    assert.deepStrictEqual(await audit(page, ACCEPTED), [], 'open menu');
    assert.deepStrictEqual(page.errors, []);
    await page.close();
  });
}

