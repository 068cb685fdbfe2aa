'use strict';
// Seeded fuzz of what a learner can type into the tools: no handler may throw,
// and typed text never turns into markup.
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const { launch, openPage } = require('./lib');

let b;
before(async () => { b = await launch(); });
after(async () => { await b.close(); });

const SEED = 20261216;

const { seededRandom: prng } = require('../seeded-random');

// Pieces of formulas, of other notations and of hostile text.
const TOKENS = ['A', 'l', 'S', 'O', 'H', 'C', 'N', 'a', 'c', 'g', 'Cl', 'Na', 'Hg', 'Hg2', 'Fe', 'Co', 'CO', 'OCl',
  'C2H3O2', 'CH3CO2', 'OOCCH3', '2', '3', '4', '0', '10', '99999999999999999999', '(', ')', '[', ']', '·', '.', '*',
  '•', '∙', ' ', '\u00a0', '\t', '\u2003', '\ufeff', '\u200b', '₂', '₄', '²', '³', '⁺', '⁻', '+', '-', '−', '<', '>',
  '&', '"', "'", '<img src=x onerror=alert(1)>', '<b>', '</p>', '&amp;', '😀', '\u0000', '\\', '/', '%', '$&', '$1',
  '__proto__', 'constructor', 'toString', 'hasOwnProperty', 'H2O', '5H2O', '..', 'ion', 'é'];

function text(r, max) {
  const n = Math.floor(r() * (max + 1));
  let s = '';
  for (let k = 0; k < n; k++) s += TOKENS[Math.floor(r() * TOKENS.length)];
  return s;
}

// SPAN: the wrapper that gives a shown formula its spoken form.
const MARKUP = ['P', 'B', 'SUB', 'SUP', 'SPAN'];
const BUILD_MARKUP = ['svg', 'text', 'tspan', 'path', 'defs', 'marker', 'DIV', 'SUB', 'SUP', 'OL', 'LI', 'B', 'P', 'SPAN'];

test('typed practice answers: every check ends in one verdict and a score, never an error', async () => {
  const r = prng(SEED);
  const inputs = Array.from({ length: 600 }, () => text(r, 12));
  const page = await openPage(b.context, '#practice');
  // Most through the real key handler in bulk, some through real typing and the buttons.
  const bad = await page.evaluate(([inputs, markup]) => {
    const pIn = document.getElementById('pIn'), pFb = document.getElementById('pFb'), fails = [];
    const { item, useC, useA, setCur } = QW._t;
    const hg = useC.find((c) => c.f === 'Hg2'), cl = useA.find((a) => a.f === 'Cl');
    const fixed = [{ name: 'mercury(I) chloride', f: 'Hg2Cl2', c: hg, a: cl },
      { name: 'copper(II) sulfate pentahydrate', f: 'CuSO4·5H2O' }, { name: 'dinitrogen tetroxide', f: 'N2O4' }];
    inputs.forEach((s, n) => {
      setCur(n % 4 === 3 ? fixed[n % 3] : item());
      pIn.value = s;
      pIn.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
      const ps = Array.from(pFb.children);
      const tags = Array.from(pFb.querySelectorAll('*')).map((e) => e.tagName);
      if (pFb.innerHTML !== '') {
        if (ps.length !== 2 || !/^(okt|badt)$/.test(ps[0].className) || !/^Score \d+ \/ \d+$/.test(ps[1].textContent)) {
          fails.push('feedback for ' + JSON.stringify(s) + ': ' + pFb.innerHTML);
        }
      } else if (s.replace(/\s/g, '') !== '') {
        fails.push('no feedback for ' + JSON.stringify(s));
      }
      if (tags.some((t) => !markup.includes(t))) fails.push('markup from ' + JSON.stringify(s) + ': ' + tags);
    });
    return fails.slice(0, 10);
  }, [inputs, MARKUP]);
  assert.deepStrictEqual(bad, [], `seed ${SEED}`);
  for (const s of inputs.slice(0, 5)) {
    await page.fill('#pIn', s);
    await page.click('#pCheck');
    await page.press('#pIn', 'Enter');
    await page.click('#pNext');
  }
  assert.deepStrictEqual(page.errors, [], `seed ${SEED}`);
  await page.close();
});

test('typed own ions: either the error line or a full result, never an error', async () => {
  const r = prng(SEED + 1);
  const NUMS = ['', '0', '1', '2', '3', '4', '7', '8', '-2', '-7', '2.5', '1e0', '-0', '99', 'abc', '3 ', ' 2', '+3', '0x2'];
  const entries = Array.from({ length: 500 }, () => {
    // Half of the symbols are plausible ones, so valid entries are common too.
    const sym = () => (r() < 0.5 ? ['Al', 'SO4', 'NH4', '(NH4)', 'Hg2', 'O2', 'Xx', 'Fe', 'Cl', 'O', '(Hg2', 'PO4)'][Math.floor(r() * 12)] : text(r, 6));
    return [sym(), NUMS[Math.floor(r() * NUMS.length)], sym(), NUMS[Math.floor(r() * NUMS.length)]];
  });
  const page = await openPage(b.context);
  await page.check('#bCustom');
  const res = await page.evaluate(([entries, markup]) => {
    const ids = ['cS', 'cQ', 'aS', 'aQ'].map((id) => document.getElementById(id)), out = document.getElementById('bOut');
    const fails = [];
    // The message for a symbol that is no element, for one box or for both.
    const one = '(Cation|Anion) symbol "[A-Za-z0-9]+": [A-Za-z]+ is not an element symbol\\. Each symbol is a capital letter, alone or with one small letter \\(Ca, Cl, Co\\)\\.';
    const symbolMsg = new RegExp('^' + one + '( ' + one + ')?$');
    let valid = 0;
    for (const e of entries) {
      ids.forEach((el, k) => { el.value = e[k]; el.dispatchEvent(new Event('input', { bubbles: true })); });
      const kids = Array.from(out.children).map((x) => x.tagName + '.' + x.getAttribute('class')).join(' ');
      const tags = Array.from(out.querySelectorAll('*')).map((x) => x.tagName);
      if (kids === 'svg.xs DIV.res OL.steps') {
        valid++;
        if (/undefined|NaN|null/.test(out.textContent)) fails.push('hole for ' + JSON.stringify(e));
      } else if (out.innerHTML !== '<p class="err">Enter a symbol (capital first letter) and a charge/valency 1–7 for each.</p>' &&
        !(kids === 'P.err' && symbolMsg.test(out.textContent))) {
        fails.push('output for ' + JSON.stringify(e) + ': ' + kids);
      }
      if (tags.some((t) => !markup.includes(t))) fails.push('markup from ' + JSON.stringify(e) + ': ' + tags);
    }
    return { fails: fails.slice(0, 10), valid };
  }, [entries, BUILD_MARKUP]);
  assert.deepStrictEqual(res.fails, [], `seed ${SEED + 1}`);
  assert.ok(res.valid > 0 && res.valid < entries.length);
  for (const [cs, , as] of entries.slice(0, 8)) {
    await page.fill('#cS', cs);
    await page.fill('#aS', as);
  }
  assert.deepStrictEqual(page.errors, [], `seed ${SEED + 1}`);
  await page.close();
});
