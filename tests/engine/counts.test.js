// The atom counter, the comparison of counts and the UI's normaliser, from the notation module.
import test from 'node:test';
import assert from 'node:assert';
import { loadEngine } from './lib.js';
import * as notation from '../../page/notation.js';

const { ENG } = loadEngine();
const { counts, sameCounts, normF } = notation;

// Count maps as [symbol, count] pairs, so that their order is compared too.
const countsOf = (list) => list.map((f) => Object.entries(counts(f)));

test('counts: symbol totals in the order they reach the outer level', () => {
  const cases = [
    ['Ca3(PO4)2', 'Ca 3, P 2, O 8'],
    ['[Fe(CN)6]', 'Fe 1, C 6, N 6'],
    ['K4[Fe(CN)6]', 'K 4, Fe 1, C 6, N 6'],
    ['Al2(SO4)3', 'Al 2, S 3, O 12'],
    ['(NH4)2SO4', 'N 2, H 8, S 1, O 4'],
    ['Ca(HCO3)2', 'Ca 1, H 2, C 2, O 6'],
    ['CH3COOH', 'C 2, H 4, O 2'],
    ['CuSO4·5H2O', 'Cu 1, S 1, O 4'],
    ['CuSO4(H2O)5', 'Cu 1, S 1, O 9, H 10'],
    ['CuSO45H2O', 'Cu 1, S 1, O 46, H 2'],
    ['Ca₃(PO₄)₂', 'Ca 3, P 2, O 8'],
    ['SO₄²⁻', 'S 1, O 4'],
    ['Fe3+', 'Fe 3'],
    ['Fe+3', 'Fe 1'],
    ['2H2O', 'H 2, O 1'],
    ['CO', 'C 1, O 1'],
    ['Co', 'Co 1'],
    ['Nacl', 'Na 1'],
    ['nacl', ''],
    ['co', ''],
    ['NACL', 'N 1, A 1, C 1, L 1'],
    ['H0', 'H 0'],
    ['Ca(OH', 'Ca 1'],
    ['Ca(2OH)', 'Ca 1, O 1, H 1'],
    ['.H2O', ''],
    ['CuSO4.O2.H2O', 'Cu 1, S 1, O 4'],
    ['(OH)2Ca', 'O 2, H 2, Ca 1'],
    ['O(OH)2', 'O 3, H 2'],
    ['((CH3)2N)3P', 'C 6, H 18, N 3, P 1'],
    ['(SO4)0', 'S 0, O 0'],
    ['', ''],
    // A closing bracket with no group open is skipped together with its digits.
    ['Ca(OH)2)', 'Ca 1, O 2, H 2'],
    ['Ca)2(OH)2', 'Ca 1, O 2, H 2'],
    ['))NaCl))3', 'Na 1, Cl 1'],
  ];
  const got = countsOf(cases.map((c) => c[0]));
  cases.forEach(([f, want], i) => {
    assert.strictEqual(got[i].map(([s, n]) => `${s} ${n}`).join(', '), want, f);
  });
});

test('counts reads subscript digits and square brackets like their plain forms', () => {
  const pairs = [['K₄[Fe(CN)₆]', 'K4(Fe(CN)6)'], ['Al₂(SO₄)₃', 'Al2(SO4)3'], ['Hg₂Cl₂', 'Hg2Cl2']];
  const got = countsOf(pairs.flat());
  pairs.forEach((p, i) => assert.deepStrictEqual(got[2 * i], got[2 * i + 1], p[0]));
});

test('sameCounts: same atoms whatever the bracketing and order', () => {
  const cases = [
    ['Al2(SO4)3', 'Al2S3O12', true],
    ['NaCl', 'ClNa', true],
    ['K3[Fe(CN)6]', 'K3(Fe(CN)6)', true],
    ['CuSO4·5H2O', 'CuSO4', true],
    ['Ca(OH)2', 'CaOH2', false],
    ['Hg2Cl2', 'HgCl', false],
    ['NaCl', 'nacl', false],
    ['NaCl', 'NACL', false],
    ['H0', '', false],
    ['', 'H0', false],
    ['', '', true],
    ['Fe2(SO4)3', 'Fe2(SO4)3)', true],
  ];
  const got = cases.map(([x, y]) => sameCounts(x, y));
  cases.forEach(([a, bb, want], i) => assert.strictEqual(got[i], want, `${a} / ${bb}`));
});

test('normF keeps charges and turns square brackets round', () => {
  const cases = [['CuSO₄ · 5H₂O', 'CuSO4.5H2O'], ['CuSO4*5H2O', 'CuSO4.5H2O'], ['K3[Fe(CN)6]', 'K3(Fe(CN)6)'],
    ['SO₄²⁻', 'SO4²⁻'], ['Na+ Cl-', 'Na+Cl-'], ['N a C l', 'NaCl']];
  const got = cases.map(([s]) => normF(s));
  cases.forEach(([s, want], i) => assert.strictEqual(got[i], want, s));
});

test('the counter and the normaliser never fail, whatever they are given', () => {
  const odd = [null, undefined, 0, 42, '((((', '))))', ')(', '[)', '(]', '9'.repeat(400), '(((H)2)3)4',
    '\u0000\uFFFF\uD800', '<script>', 'Ca(OH)2'.repeat(500)];
  const r = odd.map((s) => [typeof normF(s), typeof counts(s), typeof sameCounts(s, 'H')]);
  for (const t of r) assert.deepStrictEqual(t, ['string', 'object', 'boolean']);
});

test('every cation with every anion: the formula holds the ions\' atoms times their counts', () => {
  const bad = (() => {
    const out = [], t = { counts };
    ENG.CATS.forEach((c) => ENG.ANS.forEach((a) => {
      const r = ENG.ionicFormula(c, a), want = {};
      [[c, r.nc], [a, r.na]].forEach(([ion, n]) => {
        const m = t.counts(ion.f);
        Object.keys(m).forEach((s) => { want[s] = (want[s] || 0) + m[s] * n; });
      });
      const got = t.counts(r.f);
      const same = Object.keys(got).length === Object.keys(want).length &&
        Object.keys(want).every((s) => got[s] === want[s]);
      if (!same) out.push(r.f);
    }));
    return out;
  })();
  assert.deepStrictEqual(bad, []);
});
