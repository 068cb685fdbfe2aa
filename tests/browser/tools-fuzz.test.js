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

// ---- Every field of both pages, and their addresses, with the tier's generated hostile text ----
const fz = require('../fuzz-text');
const { openIonarium } = require('./lib');
const { LESSON_FIELDS, IONARIUM_FIELDS, drive } = require('./fields');

for (const [which, fields, opener, seed] of [['the lesson', LESSON_FIELDS, openPage, SEED + 7],
  ['Ionarium', IONARIUM_FIELDS, openIonarium, SEED + 8]]) {
  test(`${which}: every field and the address take any text: no exception, no element or request from it, no outlier`, async () => {
    const g = fz.generator(seed);
    const inputs = fields.map((f) => g.inputs(f.count, { plausible: f.plausible, sizes: f.sizes || [1000, 100000] }));
    const page = await opener(b.context);
    const res = await drive(page, fields, inputs, opener === openPage);
    for (const f of fields) {
      const r = res[f.name];
      if (process.env.FUZZ_VERBOSE) console.log(f.name, r.median.toFixed(2), r.worst.toFixed(1), r.total.toFixed(0));
      assert.deepStrictEqual(r.threw.slice(0, 5), [], `${f.name}, seed ${seed}`);
      assert.deepStrictEqual(r.injected.slice(0, 5), [], `${f.name}, seed ${seed}`);
      assert.deepStrictEqual(r.slow.slice(0, 5), [], `${f.name}, seed ${seed}, median ${r.median.toFixed(2)} ms`);
    }
    assert.deepStrictEqual(page.errors.slice(0, 5), [], `seed ${seed}`);
    assert.deepStrictEqual(page.requests.slice(0, 5), [], `seed ${seed}`);
    await page.close();
  });
}

// Every text field of both pages takes at most a few hundred characters, and a longer paste is cut
// with a note that says so; the answer field the tool empties for the next task drops the note.
test('every text field takes at most a few hundred characters and says so when a paste is cut', async () => {
  const big = 'Na' + '1'.repeat(30000) + '-';
  for (const [opener, tab, clear, answer] of [[openPage, 'practice', 'pNext', 'pIn'], [openPage, 'builder', null],
    [openIonarium, 'ions', null], [openIonarium, 'convert', null], [openIonarium, 'cards', 'fcNext', 'fcIn']]) {
    const page = await opener(b.context, '#' + tab);
    if (tab === 'builder') await page.check('#bCustom');
    const ids = await page.evaluate(() => Array.from(document.querySelectorAll('input, textarea'))
      .filter((e) => /^(text|search|)$/.test(e.getAttribute('type') || '') && e.offsetParent).map((e) => e.id));
    assert.ok(ids.length > 0, tab);
    for (const id of ids) {
      const max = await page.evaluate((i) => document.getElementById(i).maxLength, id);
      assert.ok(max > 0 && max <= 500, `${tab} #${id}: maxlength ${max}`);
      await page.focus('#' + id);
      await page.keyboard.insertText(big);
      const s = await page.evaluate((i) => {
        const el = document.getElementById(i), notes = Array.from(document.querySelectorAll('[role=status]'))
          .filter((n) => !n.hidden && n.offsetParent && /characters are kept/.test(n.textContent));
        return { len: el.value.length, notes: notes.map((n) => n.textContent) };
      }, id);
      assert.strictEqual(s.len, max, `${tab} #${id}`);
      assert.deepStrictEqual(s.notes, [`Only the first ${max} characters are kept: a formula or a name is never this long.`], `${tab} #${id}`);
      await page.fill('#' + id, 'NaCl');
      assert.strictEqual(await page.evaluate(() => document.querySelectorAll('[data-note]:not([hidden])').length), 0, `${tab} #${id}`);
      if (clear && id === answer) {
        await page.keyboard.insertText(big);
        await page.click('#' + clear);
        assert.strictEqual(await page.evaluate(() => document.querySelectorAll('[data-note]:not([hidden])').length), 0, `${tab} #${id} emptied`);
      }
    }
    assert.deepStrictEqual(page.errors, [], tab);
    await page.close();
  }
});

// Reported faults of the fields and addresses, each as the steps that showed it.
const FIELD_REPRODUCTIONS = [
  {
    name: 'a lone surrogate in the converter goes into the address as U+FFFD, and the answer is the one of that text',
    fragment: '#convert',
    async run(page) {
      await page.evaluate(() => { document.getElementById('cIn').value = 'Na\ud800Cl'; document.getElementById('cGo').click(); });
      const s = await page.evaluate(() => ({ hash: location.hash, value: document.getElementById('cIn').value,
        typed: document.querySelector('#cOut .typed') && document.querySelector('#cOut .typed').textContent }));
      assert.deepStrictEqual(s, { hash: '#convert=' + encodeURIComponent('Na\ufffdCl'), value: 'Na\ufffdCl', typed: 'Na\ufffdCl' });
    },
  },
  {
    name: 'a paste of "Na", 30,000 digits and "-" into the ion search is cut, and the answer echoes it shortened',
    fragment: '#ions',
    async run(page) {
      await page.focus('#ionQ');
      await page.keyboard.insertText('Na' + '0'.repeat(30000) + '-');
      const s = await page.evaluate(() => ({ len: document.getElementById('ionQ').value.length,
        status: document.getElementById('ionCount').textContent }));
      assert.ok(s.len <= 500, String(s.len));
      assert.match(s.status, /^No ion matches “Na0+…”\./);
      assert.ok(s.status.length < 200, s.status);
    },
  },
  {
    name: 'a 100 KB converter link is not read, and the converter says why',
    fragment: '#convert=' + 'x'.repeat(100000),
    async run(page) {
      const s = await page.evaluate(() => ({ value: document.getElementById('cIn').value,
        out: document.getElementById('cOut').textContent,
        shown: Array.from(document.querySelectorAll('.pane:not([hidden])'), (p) => p.id) }));
      assert.deepStrictEqual(s, { value: '', shown: ['pane-convert'],
        out: 'The text of this link is longer than 200 characters, so it was not read: a formula or a name is never this long.' });
    },
  },
  {
    name: 'a right-to-left override in a converter query stays inside the echo',
    fragment: '#convert',
    async run(page) {
      await page.fill('#cIn', 'Na\u202eCl');
      await page.press('#cIn', 'Enter');
      // The typed text is isolated, so the override cannot turn the words around it.
      assert.strictEqual(await page.evaluate(() => document.querySelector('#cOut .typed').tagName), 'BDI');
    },
  },
];

for (const row of FIELD_REPRODUCTIONS) {
  test('reproduction: ' + row.name, async () => {
    const page = await openIonarium(b.context, row.fragment);
    await row.run(page);
    assert.deepStrictEqual(page.errors, []);
    assert.deepStrictEqual(page.requests, []);
    await page.close();
  });
}
