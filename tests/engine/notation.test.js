'use strict';
// Renderers and normalisers of plain formulas: the engine's HTML ones and the UI's plain-text ones.
const test = require('node:test');
const assert = require('node:assert');
const { loadEngineScope, loadNotation } = require('./lib');

const { ENG, scope } = loadEngineScope();
const chgHTML = scope('chgHTML'), norm = scope('norm');
const { ENG: ENG2, ui } = loadNotation();
const plain = (o) => JSON.parse(JSON.stringify(o));

test('fHTML makes each run of digits one subscript and copies everything else', () => {
  const cases = [
    ['Al2(SO4)3', 'Al<sub>2</sub>(SO<sub>4</sub>)<sub>3</sub>'],
    ['K4[Fe(CN)6]', 'K<sub>4</sub>[Fe(CN)<sub>6</sub>]'],
    ['(Hg2)3(PO4)2', '(Hg<sub>2</sub>)<sub>3</sub>(PO<sub>4</sub>)<sub>2</sub>'],
    ['CuSO4·5H2O', 'CuSO<sub>4</sub>·<sub>5</sub>H<sub>2</sub>O'],
    ['Na2CO3·10H2O', 'Na<sub>2</sub>CO<sub>3</sub>·<sub>10</sub>H<sub>2</sub>O'],
    ['CH3COOH', 'CH<sub>3</sub>COOH'],
    ['NaCl', 'NaCl'],
    ['', ''],
  ];
  for (const [f, html] of cases) assert.strictEqual(ENG.fHTML(f), html, f);
});

// Charge, uChg, sgn, chg, and what chgHTML's superscript holds.
const CHARGES = [[3, '³⁺', '+3', '3+', '3+'], [1, '⁺', '+1', '+', '+'], [-1, '⁻', '−1', '−', '−'],
  [-2, '²⁻', '−2', '2−', '2−'], [-4, '⁴⁻', '−4', '4−', '4−'], [12, '¹²⁺', '+12', '12+', '12+']];

test('charges: superscript HTML, Unicode label, signed number and plain label, with the minus sign', () => {
  for (const [q, u, s, c, sup] of CHARGES) {
    assert.strictEqual(chgHTML(q), `<sup>${sup}</sup>`, `chgHTML(${q})`);
    assert.strictEqual(ui.uChg(q), u, `uChg(${q})`);
    assert.strictEqual(ui.sgn(q), s, `sgn(${q})`);
    assert.strictEqual(ui.chg(q), c, `chg(${q})`);
  }
});

test('ionHTML writes the formula with its charge and never brackets the ion', () => {
  const ion = (f, q) => ENG.ANS.concat(ENG.CATS).find((i) => i.f === f && i.q === q);
  const cases = [[['SO4', -2], 'SO<sub>4</sub><sup>2−</sup>'], [['NH4', 1], 'NH<sub>4</sub><sup>+</sup>'],
    [['Hg2', 2], 'Hg<sub>2</sub><sup>2+</sup>'], [['Fe(CN)6', -4], 'Fe(CN)<sub>6</sub><sup>4−</sup>'],
    [['Cl', -1], 'Cl<sup>−</sup>'], [['Fe', 3], 'Fe<sup>3+</sup>']];
  for (const [[f, q], html] of cases) assert.strictEqual(ENG.ionHTML(ion(f, q)), html, f);
});

test('uSub turns each digit into its subscript and leaves brackets and the dot alone', () => {
  const cases = [['Al2(SO4)3', 'Al₂(SO₄)₃'], ['10', '₁₀'], ['K4[Fe(CN)6]', 'K₄[Fe(CN)₆]'],
    ['CuSO4·5H2O', 'CuSO₄·₅H₂O'], ['0123456789', '₀₁₂₃₄₅₆₇₈₉'], ['NaCl', 'NaCl']];
  for (const [f, u] of cases) assert.strictEqual(ui.uSub(f), u, f);
  assert.strictEqual(ui.SUBD, '₀₁₂₃₄₅₆₇₈₉');
  assert.strictEqual(ui.SUPD, '⁰¹²³⁴⁵⁶⁷⁸⁹');
});

test('norm and normF: the same first three steps, then charges out or square brackets round', () => {
  const cases = [
    ['CuSO₄ · 5H₂O', 'CuSO4.5H2O', 'CuSO4.5H2O'],
    ['CuSO4*5H2O', 'CuSO4.5H2O', 'CuSO4.5H2O'],
    ['CuSO4•5H2O', 'CuSO4.5H2O', 'CuSO4.5H2O'],
    ['CuSO4∙5H2O', 'CuSO4.5H2O', 'CuSO4.5H2O'],
    ['CuSO4.5H2O', 'CuSO4.5H2O', 'CuSO4.5H2O'],
    ['K3[Fe(CN)6]', 'K3[Fe(CN)6]', 'K3(Fe(CN)6)'],
    ['SO₄²⁻', 'SO4', 'SO4²⁻'],
    ['Na+ Cl-', 'NaCl', 'Na+Cl-'],
    ['Fe³⁺ − ⁰¹²³⁴⁵⁶⁷⁸⁹', 'Fe', 'Fe³⁺−⁰¹²³⁴⁵⁶⁷⁸⁹'],
    ['N a C l', 'NaCl', 'NaCl'],
    ['\uFEFF\tNa\u00A0Cl\u2003\n\r', 'NaCl', 'NaCl'],
    ['Na\u0085Cl\u2028\u3000\u202F2\u000B', 'NaCl2', 'NaCl2'],
    ['₀₁₂₃₄₅₆₇₈₉', '0123456789', '0123456789'],
    ['nacl <b>&', 'nacl<b>&', 'nacl<b>&'],
    ['', '', ''],
  ];
  for (const [s, n, nf] of cases) {
    assert.strictEqual(norm(s), n, `norm(${JSON.stringify(s)})`);
    assert.strictEqual(ui.normF(s), nf, `normF(${JSON.stringify(s)})`);
  }
});

test('the tools\' lists are the engine\'s records: 38 and 60 offered, 23 and 30 core', () => {
  assert.strictEqual(ui.useC.length, 38);
  ui.useC.forEach((c, i) => assert.strictEqual(c, ENG2.CATS[i]));
  assert.strictEqual(ui.useA.length, 60);
  ui.useA.forEach((a, i) => assert.strictEqual(a, ENG2.ANS[i + 1]));  // rows 42 to 101
  assert.strictEqual(ui.useA[0].n, 'fluoride ion');
  assert.strictEqual(ui.useA[59].n, 'hexacyanidoferrate(III) ion');
  const label = (i) => i.f + (i.q > 0 ? '+' : '') + i.q;
  assert.deepStrictEqual(plain(ui.coreC.map(label)), ['Li+1', 'Na+1', 'K+1', 'Ag+1', 'Mg+2', 'Ca+2', 'Ba+2', 'Zn+2',
    'Al+3', 'Cu+1', 'Cu+2', 'Fe+2', 'Fe+3', 'Co+2', 'Ni+2', 'Mn+2', 'Cr+3', 'Sn+2', 'Sn+4', 'Pb+2', 'Hg+2', 'Hg2+2',
    'NH4+1']);
  assert.deepStrictEqual(plain(ui.coreA.map(label)), ['F-1', 'Cl-1', 'Br-1', 'I-1', 'O-2', 'S-2', 'N-3', 'OH-1',
    'CN-1', 'SCN-1', 'CH3COO-1', 'C2O4-2', 'CO3-2', 'HCO3-1', 'NO3-1', 'NO2-1', 'SO4-2', 'HSO4-1', 'SO3-2', 'S2O3-2',
    'PO4-3', 'HPO4-2', 'H2PO4-1', 'ClO4-1', 'ClO3-1', 'ClO2-1', 'ClO-1', 'MnO4-1', 'CrO4-2', 'Cr2O7-2']);
  for (const c of ui.coreC) assert.ok(ui.useC.includes(c));
  for (const a of ui.coreA) assert.ok(ui.useA.includes(a));
});
