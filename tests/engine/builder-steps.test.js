// The builder's explanation of a pair (build) in Node: formula, counts, every step, for every pair.
import test from 'node:test';
import assert from 'node:assert';
import { ENG, notation, lists, builder } from './tools.js';

const text = (html) => html.replace(/<[^>]+>/g, '');
// A list ion by its name without " ion".
const ion = (list, name) => {
  const i = list.find((x) => ENG.bare(x.n) === name);
  assert.ok(i, name);
  return i;
};

import { SUB1, HG, PER, SUPER, cross } from '../lesson-texts.js';

// Pairs, their formula and the full explanation (as text; subscripts read as plain digits).
const PAIRS = [
  ['lead(IV)', 'oxide', 'PbO2', ['Write the ions with their charges: Pb4+ and O2−.', cross(2, 4, 'Pb2O4'),
    'Divide both by 2 to get the lowest whole-number ratio: 2:4 → 1:2.', SUB1, 'Check: 1 × (+4) + 2 × (−2) = 4 − 4 = 0 ✓']],
  ['mercury(I)', 'phosphate', '(Hg2)3(PO4)2', ['Write the ions with their charges: Hg22+ and PO43−.', cross(3, 2, '(Hg2)3(PO4)2'),
    HG, '3 and 2 have no common factor, so the ratio 3:2 stays.',
    'Put brackets round each group (the Hg₂ unit and PO4) because there is more than one of it; the subscript goes outside the bracket.',
    'Check: 3 × (+2) + 2 × (−3) = 6 − 6 = 0 ✓']],
  ['mercury(I)', 'chloride', 'Hg2Cl2', ['Write the ions with their charges: Hg22+ and Cl−.', cross(1, 2, '(Hg2)1Cl2'),
    HG, '1 and 2 have no common factor, so the ratio 1:2 stays.', SUB1, 'Check: 1 × (+2) + 2 × (−1) = 2 − 2 = 0 ✓']],
  ['barium', 'peroxide', 'BaO2', ['Write the ions with their charges: Ba2+ and O22−.', cross(2, 2, 'Ba2(O2)2'),
    PER, 'Divide both by 2 to get the lowest whole-number ratio: 2:2 → 1:1.', SUB1, 'Check: 1 × (+2) + 1 × (−2) = 2 − 2 = 0 ✓']],
  ['potassium', 'superoxide', 'KO2', ['Write the ions with their charges: K+ and O2−.', cross(1, 1, 'K1(O2)1'),
    SUPER, '1 and 1 have no common factor, so the ratio 1:1 stays.', SUB1, 'Check: 1 × (+1) + 1 × (−1) = 1 − 1 = 0 ✓']],
  ['ammonium', 'phosphate', '(NH4)3PO4', ['Write the ions with their charges: NH4+ and PO43−.', cross(3, 1, '(NH4)3(PO4)1'),
    '3 and 1 have no common factor, so the ratio 3:1 stays.',
    'Put brackets round the polyatomic ion (NH4) because there is more than one of it; the subscript goes outside the bracket.',
    SUB1, 'Check: 3 × (+1) + 1 × (−3) = 3 − 3 = 0 ✓']],
  ['potassium', 'hexacyanidoferrate(II)', 'K4[Fe(CN)6]', ['Write the ions with their charges: K+ and Fe(CN)64−.',
    cross(4, 1, 'K4(Fe(CN)6)1'), '4 and 1 have no common factor, so the ratio 4:1 stays.', SUB1,
    'Check: 4 × (+1) + 1 × (−4) = 4 − 4 = 0 ✓']],
  ['iron(III)', 'hexacyanidoferrate(II)', 'Fe4[Fe(CN)6]3', ['Write the ions with their charges: Fe3+ and Fe(CN)64−.',
    cross(4, 3, 'Fe4(Fe(CN)6)3'), '4 and 3 have no common factor, so the ratio 4:3 stays.',
    'Put brackets round the polyatomic ion (Fe(CN)6) because there is more than one of it; the subscript goes outside the bracket.',
    'Check: 4 × (+3) + 3 × (−4) = 12 − 12 = 0 ✓']],
  ['sodium', 'chloride', 'NaCl', ['Write the ions with their charges: Na+ and Cl−.', cross(1, 1, 'Na1Cl1'),
    '1 and 1 have no common factor, so the ratio 1:1 stays.', SUB1, 'Check: 1 × (+1) + 1 × (−1) = 1 − 1 = 0 ✓']],
  ['calcium', 'oxide', 'CaO', ['Write the ions with their charges: Ca2+ and O2−.', cross(2, 2, 'Ca2O2'),
    'Divide both by 2 to get the lowest whole-number ratio: 2:2 → 1:1.', SUB1, 'Check: 1 × (+2) + 1 × (−2) = 2 − 2 = 0 ✓']],
  ['aluminum', 'tetrahydroxidoaluminate', 'Al[Al(OH)4]3', ['Write the ions with their charges: Al3+ and Al(OH)4−.',
    cross(1, 3, 'Al1(Al(OH)4)3'), '1 and 3 have no common factor, so the ratio 1:3 stays.',
    'Put brackets round the polyatomic ion (Al(OH)4) because there is more than one of it; the subscript goes outside the bracket.',
    SUB1, 'Check: 1 × (+3) + 3 × (−1) = 3 − 3 = 0 ✓']],
];

test('pairs from the lists: formula, name and every step', () => {
  for (const [c, a, f, steps] of PAIRS) {
    const r = builder.build(ion(lists.useC, c), ion(lists.useA, a));
    assert.strictEqual(r.fm.f, f, `${c} ${a}`);
    assert.strictEqual(r.name, `${c} ${a}`);
    assert.deepStrictEqual(Array.from(r.steps, text), steps, `${c} ${a}`);
  }
  // Steps are HTML: ions in bold with sub- and superscripts, crossed numbers as subscripts.
  const r = builder.build(ion(lists.useC, 'aluminum'), ion(lists.useA, 'sulfate'));
  assert.match(r.steps[0], /<b>Al<sup>3\+<\/sup><\/b> and <b>SO<sub>4<\/sub><sup>2−<\/sup><\/b>\.$/);
  assert.match(r.steps[1], /→ Al<sub>2<\/sub>\(SO<sub>4<\/sub>\)<sub>3<\/sub>\.$/);
});

test('own ions: typed ions build like list ions, brackets and special units included', () => {
  const own = (f, q) => ({ f, q, n: f + ' ion', k: ENG.EL[f] ? 'mono' : 'poly' });
  const cases = [
    // [cation, charge, anion, charge, formula, a step that must be there (or null)]
    ['Na', 1, 'Cl', -1, 'NaCl', SUB1],
    ['Xx', 1, 'O', -2, '(Xx)2O', 'Put brackets round the polyatomic ion (Xx) because there is more than one of it; the subscript goes outside the bracket.'],
    ['Hg2', 2, 'Cl', -1, 'Hg2Cl2', HG],
    ['Ca', 2, 'O2', -2, 'CaO2', PER],
    // A typed O2 is one unit whatever its charge; the step names the ion it is.
    ['K', 1, 'O2', -1, 'KO2', SUPER],
    ['Al', 3, 'O2', -3, 'AlO2', 'The ion O₂³⁻ is one unit: never split it or reduce the O₂.'],
    ['Na', 1, 'O2', -5, 'Na5O2', 'The ion O₂⁵⁻ is one unit: never split it or reduce the O₂.'],
    ['NH4', 1, 'SO4', -2, '(NH4)2SO4', 'Put brackets round the polyatomic ion (NH4) because there is more than one of it; the subscript goes outside the bracket.'],
    ['Al', 3, 'SO4', -2, 'Al2(SO4)3', 'Check: 2 × (+3) + 3 × (−2) = 6 − 6 = 0 ✓'],
  ];
  for (const [cs, cq, as, aq, f, step] of cases) {
    const r = builder.build(own(cs, cq), own(as, aq)), tag = `${cs} ${as}`;
    assert.strictEqual(r.fm.f, f, tag);
    const steps = Array.from(r.steps, text);
    if (step) assert.ok(steps.includes(step), tag);
    assert.ok(steps.every((s) => !/\(\(|undefined|NaN/.test(s)), tag);
    // At most one step about the O2 unit, and never the peroxide's for another charge.
    assert.ok(steps.filter((s) => s.endsWith(' is one unit: never split it or reduce the O₂.')).length === (as === 'O2' ? 1 : 0), tag);
    if (aq !== -2) assert.ok(!steps.includes(PER), tag);
  }
});

test('every pair of the lists: charges cancel in lowest terms, atoms kept, exactly the steps that apply', () => {
  const fails = [];
  const poly = (i) => i.k === 'poly' || i.f === 'Hg2';
  for (const c of lists.useC) {
    for (const a of lists.useA) {
      const r = builder.build(c, a), tag = c.n + ' + ' + a.n, steps = Array.from(r.steps, text);
      const err = (m) => fails.push(tag + ': ' + m);
      if (r.nc * r.qc !== r.na * r.qa) err('charges do not cancel');
      if (r.nc !== r.fm.nc || r.na !== r.fm.na) err('counts differ from the engine');
      if (r.fm.f !== ENG.ionicFormula(c, a).f) err('formula differs from the engine');
      if (r.qc / r.g !== r.na || r.qa / r.g !== r.nc || r.qc % r.g || r.qa % r.g) err('ratio');
      // Atoms are conserved: the formula holds nc cations and na anions.
      const want = {}, cc = notation.counts(c.f), ca = notation.counts(a.f);
      for (const k in cc) want[k] = (want[k] || 0) + cc[k] * r.nc;
      for (const k in ca) want[k] = (want[k] || 0) + ca[k] * r.na;
      const got = notation.counts(r.fm.f);
      if (JSON.stringify(Object.entries(got).sort()) !== JSON.stringify(Object.entries(want).sort())) err('atoms');
      if (r.name !== ENG.bare(c.n) + ' ' + ENG.bare(a.n)) err('name ' + r.name);
      if (!steps[0].startsWith('Write the ions') || !steps[1].startsWith('Cross over')) err('first steps');
      if (steps[steps.length - 1] !== `Check: ${r.nc} × (+${r.qc}) + ${r.na} × (−${r.qa}) = ${r.nc * r.qc} − ${r.na * r.qa} = 0 ✓`) err('check step');
      if (steps.filter((s) => /^Divide both by|have no common factor/.test(s)).length !== 1) err('reduce step');
      if (steps.includes(SUB1) !== (r.nc === 1 || r.na === 1)) err('subscript-1 line');
      const br = steps.some((s) => s.startsWith('Put brackets'));
      if (br !== ((r.nc > 1 && poly(c)) || (r.na > 1 && poly(a)))) err('bracket step');
      if (steps.includes(HG) !== (c.f === 'Hg2')) err('Hg step');
      // The O2 unit's step names the ion by its charge: peroxide O₂²⁻, superoxide O₂⁻.
      const o2 = steps.filter((s) => s.endsWith(' is one unit: never split it or reduce the O₂.'));
      if (o2.join() !== (a.f !== 'O2' ? '' : a.q === -2 ? PER : SUPER)) err('O2 step ' + o2.join());
      if (steps.some((s) => /undefined|NaN|null/.test(s))) err('hole in a step');
      if (fails.length > 20) break;
    }
  }
  assert.deepStrictEqual(fails, []);
});
