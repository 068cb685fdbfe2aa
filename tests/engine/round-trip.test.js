// The two converters agree: every name that formulaToName gives reads back through nameToFormula to the very
// formula it was given, over the whole ion grid (generated cations included) with and without hydrate water,
// and over the covalent, acid, common, network and mixed-oxide formulas.
import test from 'node:test';
import assert from 'node:assert';
import { loadEngine } from './lib.js';
import * as words from '../../page/words.js';

const { ENG } = loadEngine();

// Water counts: each Greek prefix, the numeric forms above ten, and a count too long for a number.
const WATERS = ['', '1', '2', '3', '4', '5', '6', '7', '8', '9', '10', '11', '12', '24', '93', '123456789012345678901'];
const hydrate = (f, w) => (w === '' ? f : f + '·' + (w === '1' ? '' : w) + 'H2O');

// Checks the round trip of each formula that formulaToName names; returns how many were named. Two kinds of
// formula read back to another: one that is not written as its compound is (the note names the formula,
// the lowest ratio: Cu2O2 is CuO twice), which reads back to a formula of the same name; and one whose
// prefix name is also the older name of another compound (PO5, phosphorus pentoxide, is no P2O5), which
// the steps say.
function roundTrip(formulas) {
  const bad = [];
  let named = 0;
  for (const f of formulas) {
    const r = ENG.formulaToName(f);
    if (!r || r.err !== undefined) continue;
    named += 1;
    const back = ENG.nameToFormula(r.name);
    if (back && back.f === f) continue;
    if (back && back.f && r.steps.some((x) => x.startsWith('Note: the formula is written ')) &&
      ENG.formulaToName(back.f).name === r.name) continue;
    if (words.NAMES[r.name] !== undefined && r.steps.some((x) => x.includes('is also the older name of'))) continue;
    bad.push(`${f} -> ${r.name} -> ${back && (back.f || back.err)}`);
    if (bad.length > 20) break;
  }
  assert.deepStrictEqual(bad, []);
  return named;
}

test('the ion grid with hydrates: every name reads back to the same formula', () => {
  const cats = ENG.CATS.slice();
  for (const s of Object.keys(ENG.EL)) {
    for (let q = 1; q <= 8; q++) {
      const g = ENG.genCat(s, q);
      if (g && !cats.some((c) => c.f === s && c.q === q)) cats.push(g);
    }
  }
  const formulas = [];
  for (const c of cats) {
    for (const a of ENG.ANS) {
      const f = ENG.ionicFormula(c, a).f;
      for (const w of WATERS) formulas.push(hydrate(f, w));
    }
  }
  // Nearly all of the grid is named (peroxides of generated cations are not, nor hydrates of a metal above
  // +4, which forms no simple ion and so no salt): the property is not vacuous.
  assert.ok(roundTrip(formulas) > formulas.length * 0.85);
  // The two cases that used to be refused on the way back.
  assert.strictEqual(ENG.nameToFormula('iron(II,III) oxide tetrahydrate').f, 'Fe3O4·4H2O');
  assert.strictEqual(ENG.nameToFormula('copper(II) sulfate 93-hydrate').f, 'CuSO4·93H2O');
});

test('covalent, acid, common, network-solid and mixed-oxide formulas read back too', () => {
  const formulas = [];
  const nm = [...ENG.NONMET];
  for (const A of nm) {
    for (const B of nm) {
      if (A === B) continue;
      for (let i = 1; i <= 10; i++) {
        for (let j = 1; j <= 10; j++) formulas.push(A + (i > 1 ? i : '') + B + (j > 1 ? j : ''));
      }
    }
  }
  for (const a of ENG.ANS) { const x = ENG.acidOf(a); if (x) formulas.push(x.f); }
  formulas.push('H2O', 'NH3', 'CH4', 'H2O2', 'N2H4', 'PH3', 'SiC', 'BN', 'AlN');
  for (const f of ['Fe3O4', 'Pb3O4', 'Co3O4', 'Mn3O4']) for (const w of WATERS) formulas.push(hydrate(f, w));
  assert.ok(roundTrip(formulas) > 1000);
});

test('hydrate names: Greek prefixes up to twelve, hemi- for a half, the number itself above twelve, and nothing else', () => {
  // [name, formula, the hydrate step]
  const cases = [
    ['copper(II) sulfate dodecahydrate', 'CuSO4·12H2O', '"dodecahydrate" = 12 water molecules: ·12H₂O.'],
    ['Iron(II,III) Oxide undecahydrate', 'Fe3O4·11H2O', '"undecahydrate" = 11 water molecules: ·11H₂O.'],
    ['copper(II) sulfate 13-hydrate', 'CuSO4·13H2O', '"13-hydrate" = 13 water molecules: ·13H₂O.'],
    ['iron(II,III) oxide dihydrate', 'Fe3O4·2H2O', '"dihydrate" = 2 water molecules: ·2H₂O.'],
    ['calcium sulfate hemihydrate', 'CaSO4·½H2O',
      '"hemihydrate" = half a water molecule for each formula unit: ·½H₂O (one H₂O for every two CaSO<sub>4</sub>).'],
  ];
  for (const [name, f, step] of cases) {
    const r = ENG.nameToFormula(name);
    assert.deepStrictEqual(r.f, f, name);
    assert.strictEqual(r.type, 'hydrate', name);
    assert.ok(r.steps.includes(step), name);
  }
  const NOT = 'Name not recognised. Check spelling and Roman numerals, e.g. "iron(III) sulfate", "dinitrogen pentoxide", "sulfuric acid".';
  // Up to twelve only the prefix is read; a leading zero, a sign or a bare number is no hydrate count.
  for (const name of ['copper(II) sulfate 5-hydrate', 'copper(II) sulfate 10-hydrate', 'copper(II) sulfate 12-hydrate',
    'copper(II) sulfate 012-hydrate', 'copper(II) sulfate -12-hydrate', 'copper(II) sulfate 12 hydrate', '12-hydrate']) {
    assert.deepStrictEqual(ENG.nameToFormula(name).err, NOT, name);
  }
  assert.deepStrictEqual(ENG.nameToFormula('carbon dioxide 13-hydrate').err,
    'This tool names hydrates of salts (ionic compounds) only.');
});
