// Both converters against many thousands of random and mutated inputs from a fixed seed: nothing throws,
// and every answer is null, one of the converter's own messages, or a well-formed result.
import test from 'node:test';
import assert from 'node:assert';
import { loadEngine } from './lib.js';

const { ENG } = loadEngine();
const SEED = Number(process.env.FUZZ_SEED) || 0x5eed2026;
const ROUNDS = Number(process.env.FUZZ_ROUNDS) || 12000;

import { seededRandom as rng } from '../seeded-random.js';

// Pieces a learner (or a bad paste) might put into either field.
const PIECES = [
  ...'ABCDEFGHIKLMNOPRSTUVWXYZabcdefghiklmnoprstuvxyz0123456789',
  'Fe', 'Hg', 'Hg2', '(Hg2)', 'Cl', 'Na', 'NH4', '(NH4)', 'SO4', 'O2', 'C2', 'COOH', 'Fe(CN)6', 'H2O', 'Co', 'CO',
  '0', '00', '10', '11', '99999999999999999999',
  '٣', '３', '߃', '𝟚', '₀', '₂', '₁₀', '²', '⁰', '¹',
  '(', ')', '[', ']', '{', '}', '((', '))', '.', '..', '·', '•', '∙', '*',
  '+', '−', '-', '⁺', '⁻', '^', '²⁻', '³⁺',
  ' ', '  ', '\t', '\n', '\u00a0', '\u2028', '\ufeff', '\u200b',
  '\ud800', '\udfff', '\udc00\ud800', '😀', 'é', 'İ', 'ß',
  '<', '>', '&', '"', "'", '<b>', '&amp;', '<script>',
  ' ion', ' acid', 'mono', 'di', 'tetra', 'deca', 'hydrate', 'pentahydrate', 'iron', 'iron(iii)', '(II)', '(viii)',
  '(ii,iii)', 'ous', 'ic', 'ide', 'ate', 'ite', 'hydro', 'hydrogen ', 'sulph', 'aluminium', ' oxide', 'monooxide',
  'carbide (acetylide)', 'constructor', '__proto__', 'toString', 'hasOwnProperty',
];

function seeds() {
  const f = [], n = [];
  for (const c of ENG.CATS) {
    for (const a of ENG.ANS) {
      f.push(ENG.ionicFormula(c, a).f);
      n.push(ENG.bare(c.n) + ' ' + ENG.bare(a.n));
    }
  }
  f.push('CuSO4·5H2O', 'N2O5', 'H2SO4', 'HC2H3O2', 'Fe3O4·2H2O', 'SiC', 'H2O', 'Hg2Cl2', 'K3[Fe(CN)6]', 'CuSO4.12H2O');
  n.push('copper(II) sulfate pentahydrate', 'dinitrogen pentoxide', 'sulfuric acid', 'ferric chloride',
    'osmium(VIII) oxide', 'iron(II,III) oxide', 'water', 'hydrogen chloride', 'monocarbon dioxide', 'sodium(I) chloride',
    'copper(II) sulfate 12-hydrate', 'iron(II,III) oxide dihydrate');
  return f.concat(n);
}

function makeInputs() {
  const rand = rng(SEED), pick = (xs) => xs[Math.floor(rand() * xs.length)];
  const base = seeds(), out = [];
  const mutate = (s) => {
    for (let k = 1 + Math.floor(rand() * 4); k > 0; k--) {
      const i = Math.floor(rand() * (s.length + 1)), op = rand();
      if (op < 0.3) s = s.slice(0, i) + pick(PIECES) + s.slice(i);
      else if (op < 0.5) s = s.slice(0, i) + s.slice(i + 1);
      else if (op < 0.65) s = s.slice(0, i) + pick(PIECES) + s.slice(i + 1);
      else if (op < 0.75) s = s.slice(0, i) + (s[i] || '').toUpperCase() + s.slice(i + 1);
      else if (op < 0.85) s = s.slice(0, i) + s.slice(i, i + 1 + Math.floor(rand() * 5)) + s.slice(i);
      else s = s.slice(0, i) + s.slice(i + 1).split('').reverse().join('');  // also splits surrogate pairs
    }
    return s;
  };
  for (let r = 0; r < ROUNDS; r++) {
    const kind = rand();
    if (kind < 0.4) out.push(mutate(pick(base)));
    else if (kind < 0.7) {
      let s = '';
      for (let k = Math.floor(rand() * 12); k >= 0; k--) s += pick(PIECES);
      out.push(s);
    } else if (kind < 0.95) out.push(pick(base));
    else out.push(pick(base) + pick(PIECES) + pick(base));
  }
  // Very long inputs: repeated pieces, deep brackets, long digit runs.
  for (const p of ['Fe2(SO4)3', '(', ')', '0', 'A0', '9', 'iron(iii) ', 'mono', ' ', 'Na', '\ud800', '·', 'H', 'Cl2']) {
    out.push(p.repeat(50000));
  }
  out.push('Na' + '0'.repeat(100000) + '1Cl', 'C' + '9'.repeat(100000) + 'O2', '(' + 'SO4'.repeat(30000) + ')2',
    'Fe' + '(SO4)'.repeat(30000), 'iron(iii) ' + 'sulfate '.repeat(30000), 'x'.repeat(200000) + ' acid');
  return out;
}

// The message templates of the two converters, as patterns; a placeholder may hold any text.
const any = '[\\s\\S]*';
const pattern = (t) => new RegExp('^' + t.split('{}').map((p) => p.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')).join(any) + '$');
const NAME_ERRORS = [
  'This looks like an ion (it has a charge). Enter a neutral compound, or see the Ionarium table for ion names.',
  'Use only one dot (for a hydrate).', 'Hydrate part must look like 5H2O.', 'This tool names hydrates of salts (ionic compounds) only.',
  'A subscript of 0 would mean none of that atom or ion: leave it out, or write the right count.',
  '{} is the element {} (molecules of {} atoms), not a compound.', '{} is the element {}, not a compound.',
  '{} is the element {} (molecules of {} atoms, called {}), not a compound.',
  '{} is the element {}, not a compound. For a compound of two elements, use two capital letters (e.g. {}).',
  'Second element cannot be named with -ide here.', 'Subscripts above 10 are outside the prefix range.',
  'The charges do not balance with the common ions in this tool. {} forms only {} in its common compounds; check the subscripts (e.g. NaCl, not NaCl₂).',
  '{} does not split into one cation and one anion that this tool knows. It may hold an ion that is not in the tool, or more than one kind of cation or anion (as double and basic salts do).',
  'Hydrogen is written first in a formula with {}: {}.', 'Hydrogen is written after {} in a formula: {}.',
  'Mercury(I) exists only as the pair Hg₂²⁺, so its formulas contain Hg₂ — e.g. Hg₂Cl₂, not HgCl.',
  'Not recognised. Check capital letters (Co = cobalt, CO = carbon monoxide) and subscripts.',
  '{} is the {} ion {}: an ion, not a compound.{}',
  '{} is an organic compound{}; this converter names inorganic compounds.',
  'The symbols and numbers fit {}, {}, but the brackets are missing: brackets go round a polyatomic ion only when there is more than one of it, with the subscript outside.',
].map(pattern);
const FORMULA_ERRORS = [
  'Not recognised. Check capital letters (Co = cobalt, CO = carbon monoxide) and subscripts.',
  'Leave out mono- on the first element: write "{}".',
  'Unknown acid name.', '{} can form more than one ion — include the charge as a Roman numeral, e.g. "{}(II) …".',
  '{}, {}, is an organic compound; this converter names inorganic compounds.',
  '{} has only one common charge, so no Roman numeral is used: write "{}".',
  'Name not recognised. Check spelling and Roman numerals, e.g. "iron(III) sulfate", "dinitrogen pentoxide", "sulfuric acid".',
  'This tool names hydrates of salts (ionic compounds) only.',
].map(pattern);
const TYPES = ['ionic', 'covalent', 'acid', 'common', 'hydrate'];

// Steps are HTML whose only markup is the notation's sub and sup elements; no text of the input's own.
function checkSteps(steps, where) {
  assert.ok(Array.isArray(steps) && steps.length > 0, where + ': steps');
  for (const s of steps) {
    assert.strictEqual(typeof s, 'string', where);
    // The notation's elements become a digit, so that a formula such as NaN3 does not read as NaN.
    const text = s.replace(/<sub>[0-9]+<\/sub>|<sup>[0-9]*[+−]<\/sup>/g, '0');
    assert.doesNotMatch(text, /[<>&]|undefined|\bNaN\b|\bnull\b|\[object/, where + ': ' + s);
  }
}

// Messages are HTML like the steps: typed text may stand in them only escaped.
function checkMessage(err, where) {
  const text = err.replace(/<sub>[0-9]+<\/sub>|<sup>[0-9]*[+−]<\/sup>/g, '0');
  assert.doesNotMatch(text, /[<>]|&(?!(amp|lt|gt|quot|#39);)/, where + ': ' + err.slice(0, 200));
}

// A refusal: its message, the code that names it in every language, and the facts the message needs.
function checkRefusal(r, where) {
  assert.deepStrictEqual(Object.keys(r), ['err', 'code', 'args'], where);
  assert.match(r.code, /^[a-z0-9]+(-[a-z0-9]+)*$/, where);
  assert.ok(r.args && typeof r.args === 'object' && !Array.isArray(r.args), where);
}

function checkName(r, input) {
  const where = 'formulaToName(' + JSON.stringify(input.slice(0, 80)) + ')';
  if (r === null) return;
  assert.strictEqual(typeof r, 'object', where);
  if ('err' in r) {
    checkRefusal(r, where);
    assert.ok(NAME_ERRORS.some((p) => p.test(r.err)), where + ': ' + r.err.slice(0, 200));
    checkMessage(r.err, where);
    return;
  }
  const keys = Object.keys(r);
  assert.deepStrictEqual(keys.slice(0, 3), ['name', 'type', 'steps'], where);
  assert.ok(keys.length === 3 || (keys.length === 4 && (keys[3] === 'alt' || keys[3] === 'alt2')), where);
  assert.ok(TYPES.includes(r.type), where);
  assert.match(r.name, /^[a-z][a-zA-Z0-9(), -]*$/, where);
  assert.doesNotMatch(r.name, /undefined|NaN/, where);
  if ('alt' in r) assert.ok(r.type === 'acid' && (r.alt === null || /^hydrogen [a-z]+$/.test(r.alt)), where);
  if ('alt2' in r) assert.ok(r.type === 'covalent' && (r.alt2 === null || /^[a-z]+ [a-z]+oxide$/.test(r.alt2)), where);
  checkSteps(r.steps, where);
}

function checkFormula(r, input) {
  const where = 'nameToFormula(' + JSON.stringify(input.slice(0, 80)) + ')';
  if (r === null) return;
  assert.strictEqual(typeof r, 'object', where);
  if ('err' in r) {
    checkRefusal(r, where);
    assert.ok(FORMULA_ERRORS.some((p) => p.test(r.err)), where + ': ' + r.err.slice(0, 200));
    checkMessage(r.err, where);
    return;
  }
  assert.deepStrictEqual(Object.keys(r), ['f', 'type', 'steps'], where);
  assert.ok(TYPES.includes(r.type), where);
  assert.match(r.f, /^[A-Z(][A-Za-z0-9()[\]]*(·([2-9]|[1-9][0-9]+|½)?H2O)?$/, where);
  checkSteps(r.steps, where);
}

test('seeded fuzz: nothing throws, every answer is null, a message of the converter, or a well-formed result', () => {
  const before = JSON.stringify([ENG.CATS, ENG.ANS, ENG.PRE, ENG.IDE, [...ENG.NONMET], [...ENG.FIXED], ENG.QOK]);
  let named = 0, formulas = 0;
  for (const input of makeInputs()) {
    let a, b;
    assert.doesNotThrow(() => { a = ENG.formulaToName(input); }, 'formulaToName ' + JSON.stringify(input.slice(0, 80)));
    assert.doesNotThrow(() => { b = ENG.nameToFormula(input); }, 'nameToFormula ' + JSON.stringify(input.slice(0, 80)));
    checkName(a, input);
    checkFormula(b, input);
    if (a && a.name) named++;
    if (b && b.f) formulas++;
  }
  // The run must reach the naming paths, not only the messages.
  assert.ok(named > ROUNDS / 10 && formulas > ROUNDS / 10, `named ${named}, formulas ${formulas}`);
  // The converters change nothing outside the records they return.
  assert.strictEqual(JSON.stringify([ENG.CATS, ENG.ANS, ENG.PRE, ENG.IDE, [...ENG.NONMET], [...ENG.FIXED], ENG.QOK]), before);
});

test('an answer depends on the input alone: not on earlier inputs, nor on changes to earlier answers', () => {
  // A fresh engine answers each input first; this one has answered the whole fuzz run, and every
  // answer it gives here is changed by the caller before the next, in a shuffled order.
  const fresh = loadEngine().ENG, rand = rng(SEED + 1), base = seeds().concat(makeInputs().slice(0, 500));
  for (let i = base.length - 1; i > 0; i--) {
    const j = Math.floor(rand() * (i + 1));
    [base[i], base[j]] = [base[j], base[i]];
  }
  const spoil = (r) => {
    if (!r || r.err !== undefined) return;
    if (r.steps) r.steps.push('changed'), r.steps[0] = 'changed';
    if ('name' in r) r.name += ' changed';
    if ('f' in r) r.f += '9';
  };
  for (const s of base.slice(0, 1500)) {
    const want = [JSON.stringify(fresh.formulaToName(s)), JSON.stringify(fresh.nameToFormula(s))];
    for (let k = 0; k < 2; k++) {
      const a = ENG.formulaToName(s), b = ENG.nameToFormula(s);
      assert.deepStrictEqual([JSON.stringify(a), JSON.stringify(b)], want, s);
      spoil(a);
      spoil(b);
    }
  }
});

// ---- Every reader of typed text, with the tier's generated hostile text ----
// Short texts and 1 KB runs are read here; the 100 KB runs and the reproductions of reported hangs go to a
// worker of the reader's own, which is stopped when one text has taken four times the limit (such a
// text counts as an outlier). Times are CPU times, and a text over the limit is timed again and its
// least time counts, so that a busy machine makes no outlier. A reader fails on any exception, on markup of the text's own in what it shows,
// and on any text that takes more than the tier's multiple of the median of its reader.
import { READERS, reader as readerNamed } from './readers.js';
import { Worker } from 'node:worker_threads';
import fz from '../fuzz-text.js';

const READER_SEED = Number(process.env.FUZZ_SEED) || 0x0f1e1d5;
const SHORT = Number(process.env.FUZZ_READER_ROUNDS) || 2500;
const INJECTED = /<(img|svg|script)\b/i;

function shortRun(r, k) {
  const g = fz.generator(READER_SEED + k), inputs = g.inputs(SHORT, { plausible: r.plausible, sizes: [1000] });
  const times = [], bad = [];
  for (const s of inputs) {
    const t = fz.cpu();
    let html = [];
    try {
      html = r.run(s);
    } catch (e) {
      bad.push(fz.show(s) + ' threw ' + String(e && e.stack || e).split('\n').slice(0, 3).join(' '));
    }
    times.push(fz.cpu() - t);
    const hit = html.find((h) => INJECTED.test(h));
    if (hit) bad.push(fz.show(s) + ' gave markup: ' + hit.slice(0, 200));
  }
  return { inputs, times, bad, median: fz.median(times) };
}

// The least of two more timings of one text.
function again(r, s) {
  let best = Infinity;
  for (let k = 0; k < 2; k++) {
    const t = fz.cpu();
    r.run(s);
    best = Math.min(best, fz.cpu() - t);
  }
  return best;
}

// [{ ms, error }] for each text, read in a worker; a text still running after four times the limit of
// CPU time (this thread waits meanwhile, so the process's time is the worker's) gets ms Infinity.
async function longRun(name, texts, limit) {
  const out = [];
  let w = null;
  for (const s of texts) {
    if (!w) w = new Worker(new URL('./readers-worker.js', import.meta.url), { workerData: name });
    const r = await new Promise((resolve) => {
      const t0 = fz.cpu();
      const timer = setInterval(() => { if (fz.cpu() - t0 > 4 * limit) { clearInterval(timer); resolve(null); } }, 20);
      w.once('message', (m) => { clearInterval(timer); resolve(m); });
      w.postMessage({ text: s, limit });
    });
    if (r) out.push(r);
    else {
      out.push({ ms: Infinity });
      await w.terminate();
      w = null;
    }
  }
  if (w) await w.terminate();
  return out;
}

const medians = new Map();
READERS.forEach((r, k) => {
  test(`reader fuzz: ${r.name}: no exception, no markup from the text, no outlier`, async (t) => {
    const s = shortRun(r, k);
    medians.set(r.name, s.median);
    assert.deepStrictEqual(s.bad.slice(0, 10), [], `seed ${READER_SEED + k}`);
    const slow = fz.outliers(s.times).map((o) => ({ s: s.inputs[o.i], ms: Math.min(o.ms, again(r, s.inputs[o.i])) }))
      .filter((o) => o.ms > Math.max(fz.MULTIPLE * s.median, fz.FLOOR)).map((o) => `${fz.show(o.s)}: ${o.ms.toFixed(1)} ms`);
    assert.deepStrictEqual(slow, [], `seed ${READER_SEED + k}, median ${s.median.toFixed(3)} ms`);

    await t.test('100 KB runs', async () => {
      const texts = fz.RUNS.map((run) => run(100000));
      const limit = Math.max(fz.MULTIPLE * s.median, fz.FLOOR);
      const res = await longRun(r.name, texts, limit);
      const bad = res.map((x, i) => (x.error ? `${fz.show(texts[i])} threw ${x.error.split('\n')[0]}`
        : x.ms > limit ? `${fz.show(texts[i])}: ${x.ms.toFixed(0)} ms` : '')).filter(Boolean);
      assert.deepStrictEqual(bad, [], `limit ${limit.toFixed(0)} ms`);
    });
  });
});

// Reported faults, each as the input that showed it; every one must pass the rules above.
const REPRODUCTIONS = [
  { name: 'the ion search answers "Na", 30,000 digits and "-" at once', reader: 'ion search: parse and match',
    text: 'Na' + '0'.repeat(30000) + '-' },
];

for (const row of REPRODUCTIONS) {
  test('reproduction: ' + row.name, async () => {
    const r = readerNamed(row.reader);
    const median = medians.get(r.name) ?? shortRun(r, READERS.indexOf(r)).median;
    const limit = Math.max(fz.MULTIPLE * median, fz.FLOOR);
    const [x] = await longRun(r.name, [row.text], limit);
    assert.strictEqual(x.error, undefined);
    assert.ok(x.ms <= limit, `${x.ms.toFixed(0)} ms, limit ${limit.toFixed(0)} ms`);
  });
}
