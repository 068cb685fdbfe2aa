// The parts of every answer (res.parts: the ions and counts, or the elements and counts, or the words a
// name is made of) rebuild the compound's formula: over the whole ion grid (generated cations included),
// with and without water, over the covalent pairs, the acids, the common names, the network solids and the
// mixed oxides, both ways through the converters. The names in other languages are written from them.
import test from 'node:test';
import assert from 'node:assert';
import { loadEngine } from './lib.js';
import { allCations } from './lib.js';
import * as words from '../../page/words.js';

const { ENG } = loadEngine();

const WATERS = ['', '1', '2', '5', '7', '10', '12', '13', '½'];
const hydrate = (f, w) => (w === '' ? f : f + '·' + (w === '1' ? '' : w) + 'H2O');
const water = (n) => (n === 0 ? '' : n === 0.5 ? '½' : String(n));

// The formula the parts stand for, as the tables write it.
function rebuild(p) {
  switch (p.kind) {
    case 'salt': return hydrate(ENG.unit(p.cat, p.nc) + ENG.unit(p.an, p.na), water(p.hyd));
    case 'mixed': return hydrate(p.f, water(p.hyd || 0));
    case 'acid': {
      const x = ENG.acidOf(p.an), k = Math.abs(p.an.q);
      return x ? x.f : 'H' + (k > 1 ? k : '') + p.an.f;
    }
    case 'binary': return p.a + (p.na > 1 ? p.na : '') + p.b + (p.nb > 1 ? p.nb : '');
    case 'common': return p.f;
    default: throw new Error('unknown kind of parts: ' + p.kind);
  }
}

const cations = allCations;

// Each named formula's parts rebuild the formula as usually written: the formula itself, or (a formula not
// written as its compound is, Cu2O2) one that formulaToName names alike. The name read back gives the same
// parts' formula. Returns how many were named.
function check(formulas) {
  const bad = [];
  let named = 0;
  for (const f of formulas) {
    const r = ENG.formulaToName(f);
    if (!r || r.err !== undefined) continue;
    named += 1;
    if (!r.parts) { bad.push(f + ': no parts'); continue; }
    const g = rebuild(r.parts);
    if (g !== f && ENG.formulaToName(g).name !== r.name) bad.push(`${f} -> ${g}`);
    const back = ENG.nameToFormula(r.name);
    if (back && back.f !== undefined) {
      if (!back.parts) bad.push(`${r.name}: no parts`);
      else {
        const h = rebuild(back.parts);
        if (h !== back.f) bad.push(`${r.name} -> ${back.f}, parts ${h}`);
      }
    }
    if (bad.length > 20) break;
  }
  assert.deepStrictEqual(bad, []);
  return named;
}

test('the ion grid, with and without water: the parts are the ions, their counts and the water', () => {
  const formulas = [];
  for (const c of cations()) {
    for (const a of ENG.ANS) {
      const f = ENG.ionicFormula(c, a).f;
      for (const w of WATERS) formulas.push(hydrate(f, w));
    }
  }
  assert.ok(check(formulas) > formulas.length * 0.8);
});

test('every table pair: the parts hold the very ion rows and the counts of the criss-cross', () => {
  let n = 0;
  for (const c of cations()) {
    for (const a of ENG.ANS) {
      const x = ENG.ionicFormula(c, a), r = ENG.formulaToName(x.f);
      if (!r || r.err !== undefined || !r.parts || r.parts.kind !== 'salt' || r.parts.an !== a) continue;
      n += 1;
      assert.strictEqual(r.parts.cat.f, c.f, x.f);
      assert.strictEqual(r.parts.cat.q, c.q, x.f);
      assert.deepStrictEqual([r.parts.nc, r.parts.na, r.parts.hyd], [x.nc, x.na, 0], x.f);
    }
  }
  assert.ok(n > 1000);
});

test('covalent pairs, acids, common names, network solids and mixed oxides', () => {
  const formulas = [];
  const nm = [...ENG.NONMET];
  for (const A of nm) {
    for (const B of nm) {
      if (A === B) continue;
      for (let i = 1; i <= 10; i++) for (let j = 1; j <= 10; j++) formulas.push(A + (i > 1 ? i : '') + B + (j > 1 ? j : ''));
    }
  }
  for (const a of ENG.ANS) { const x = ENG.acidOf(a); if (x) formulas.push(x.f); }
  formulas.push(...Object.keys(words.ACIDS_MORE), ...Object.keys(words.COMMON), ...Object.keys(words.NETW));
  for (const f of Object.keys(words.MIXED)) for (const w of WATERS) formulas.push(hydrate(f, w));
  assert.ok(check(formulas) > 1000);
});

test('the kinds: which parts each kind of answer carries', () => {
  const k = (r) => JSON.parse(JSON.stringify(r.parts, (key, v) => (key === 'cat' || key === 'an' ? v.f + ' ' + v.q : v)));
  // [text, formula side?, parts]
  const cases = [
    ['Fe2(SO4)3', true, { kind: 'salt', cat: 'Fe 3', an: 'SO4 -2', nc: 2, na: 3, hyd: 0, facts: [] }],
    ['Hg2Cl2', true, { kind: 'salt', cat: 'Hg2 2', an: 'Cl -1', nc: 1, na: 2, hyd: 0, facts: [] }],
    ['Na2O2', true, { kind: 'salt', cat: 'Na 1', an: 'O2 -2', nc: 2, na: 1, hyd: 0, facts: [] }],
    ['CuSO4·5H2O', true, { kind: 'salt', cat: 'Cu 2', an: 'SO4 -2', nc: 1, na: 1, hyd: 5, facts: [] }],
    ['CaSO4·½H2O', true, { kind: 'salt', cat: 'Ca 2', an: 'SO4 -2', nc: 1, na: 1, hyd: 0.5, facts: [] }],
    ['Y2O3', true, { kind: 'salt', cat: 'Y 3', an: 'O -2', nc: 2, na: 3, hyd: 0, facts: [], one: true }],
    ['HCl', true, { kind: 'acid', an: 'Cl -1', facts: [] }],
    ['HCl(g)', true, { kind: 'acid', an: 'Cl -1', facts: [], pure: true }],
    ['N2O5', true, { kind: 'binary', a: 'N', na: 2, b: 'O', nb: 5, facts: [] }],
    ['H2Te', true, { kind: 'binary', a: 'H', na: 2, b: 'Te', nb: 1, plain: true, facts: [] }],
    ['SiC', true, { kind: 'binary', a: 'Si', na: 1, b: 'C', nb: 1, net: true, facts: [] }],
    ['H2O', true, { kind: 'common', f: 'H2O', facts: [] }],
    ['Fe3O4', true, { kind: 'mixed', f: 'Fe3O4', el: 'Fe', roman: 'II,III', an: 'O -2', nc: 3, na: 4, facts: [] }],
    ['hydrogen cyanide', false, { kind: 'acid', an: 'CN -1', pure: true, facts: [] }],
    ['baking soda', false, { kind: 'salt', cat: 'Na 1', an: 'HCO3 -1', nc: 1, na: 1, hyd: 0, facts: [] }],
  ];
  for (const [t, formula, parts] of cases) {
    assert.deepStrictEqual(k(formula ? ENG.formulaToName(t) : ENG.nameToFormula(t)), parts, t);
  }
  // What the compounds table says travels with the parts: copper(I) peroxide does not exist as written.
  const cu = ENG.nameToFormula('copper(I) peroxide').parts;
  assert.strictEqual(cu.facts.length, 1);
  assert.strictEqual(cu.facts[0].f, 'Cu2O2');
  assert.ok(cu.facts[0].why);
  // The parts stay out of the result's own fields.
  assert.deepStrictEqual(Object.keys(ENG.formulaToName('NaCl')), ['name', 'type', 'steps']);
});
