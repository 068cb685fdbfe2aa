// The lookups, lists and word tables the engine derives at load, and the records they share.
import test from 'node:test';
import assert from 'node:assert';
import { loadEngine } from './lib.js';
import * as compose from '../../page/engine/compose.js';

const { ELS, IONS, ENG } = loadEngine();
// The engine's inner tables, from its compose module.
const scope = (name) => compose[name];
const plain = (o) => JSON.parse(JSON.stringify(o));
const entries = (o) => Object.keys(o).map((k) => [k, plain(o[k])]);

test('CATS and ANS hold the table rows themselves, in table order, then the three extra anions', () => {
  // Every cation row but the hydrogen and hydronium ions, every anion row: the same records.
  const cats = IONS.filter((i) => i.t === 'cation' && i.f !== 'H' && i.f !== 'H3O');
  const ans = IONS.filter((i) => i.t === 'anion');
  assert.deepStrictEqual(ENG.CATS.map((c) => cats.indexOf(c)), cats.map((c, k) => k));
  assert.deepStrictEqual(ENG.ANS.slice(0, ans.length).map((a) => ans.indexOf(a)), ans.map((a, k) => k));
  const XAN = scope('XAN');
  compose.ANS.slice(-XAN.length).forEach((a, k) => assert.strictEqual(a, XAN[k]));
  assert.strictEqual(ENG.ANS.length, ans.length + XAN.length);
  assert.deepStrictEqual(plain(XAN), [
    { f: 'S2', q: -2, n: 'disulfide ion', t: 'anion', k: 'poly' },
    { f: 'C', q: -4, n: 'carbide ion', t: 'anion', k: 'mono' },
    { f: 'C2', q: -2, n: 'carbide (acetylide) ion', t: 'anion', k: 'poly' },
  ]);
  assert.ok(!ENG.CATS.some((c) => c.f === 'H' || c.f === 'H3O'));
  assert.ok(compose.CATS.every((c) => IONS.includes(c)));
});

test('FIXED holds the 16 fixed-charge metals; POLYF the formulas of the polyatomic rows, each once', () => {
  assert.deepStrictEqual([...ENG.FIXED],
    ['Li', 'Na', 'K', 'Rb', 'Cs', 'Ag', 'Be', 'Mg', 'Ca', 'Sr', 'Ba', 'Zn', 'Cd', 'Al', 'Ga', 'Sc']);
  const POLYF = scope('POLYF');
  assert.deepStrictEqual([...POLYF], [...new Set(IONS.filter((i) => i.k === 'poly').map((i) => i.f))]);
  for (const f of ['NH4', 'H3O', 'O2', 'MnO4', 'Fe(CN)6', 'Al(OH)4']) assert.ok(POLYF.has(f), f);
  for (const f of ['Hg2', 'S2', 'C2', 'Cl']) assert.ok(!POLYF.has(f), f);
});

test('EL and ELN find the element rows themselves, by exact symbol and by lower-case US name', () => {
  assert.strictEqual(Object.keys(ENG.EL).length, 86);
  assert.strictEqual(Object.keys(ENG.ELN).length, 86);
  for (const e of ELS) {
    assert.strictEqual(ENG.EL[e.s], e);
    assert.strictEqual(ENG.ELN[e.n.toLowerCase()], e);
  }
  const found = [['EL', 'Co', 'Cobalt'], ['ELN', 'aluminum', 'Aluminum'], ['ELN', 'cesium', 'Cesium'],
    ['ELN', 'sulfur', 'Sulfur'], ['ELN', 'phosphorus', 'Phosphorus']];
  for (const [t, key, name] of found) assert.strictEqual(ENG[t][key].n, name, key);
  // Not found: wrong case, British forms, a missing element, and names of built-in object members.
  const missing = [['EL', 'CO'], ['EL', 'co'], ['EL', 'U'], ['ELN', 'aluminium'], ['ELN', 'caesium'],
    ['ELN', 'sulphur'], ['ELN', 'Aluminum'], ['ELN', 'constructor'], ['ELN', '__proto__'], ['EL', 'toString']];
  for (const [t, key] of missing) assert.strictEqual(ENG[t][key], undefined, `${t}[${key}]`);
});

test('word tables hold exactly their rows, in order', () => {
  const PRE = ['', 'mono', 'di', 'tri', 'tetra', 'penta', 'hexa', 'hepta', 'octa', 'nona', 'deca'];
  assert.deepStrictEqual(plain(ENG.PRE), PRE);
  assert.deepStrictEqual(plain(scope('HYD')), PRE);
  assert.notStrictEqual(scope('HYD'), ENG.PRE);
  assert.deepStrictEqual(entries(ENG.IDE), Object.entries({ H: 'hydride', B: 'boride', C: 'carbide', N: 'nitride',
    O: 'oxide', F: 'fluoride', Si: 'silicide', P: 'phosphide', S: 'sulfide', Cl: 'chloride', As: 'arsenide',
    Se: 'selenide', Br: 'bromide', Te: 'telluride', I: 'iodide' }));
  assert.deepStrictEqual([...ENG.NONMET],
    ['Xe', 'Kr', 'Sb', 'Ge', 'At', 'H', 'B', 'C', 'N', 'O', 'F', 'Si', 'P', 'S', 'Cl', 'As', 'Se', 'Br', 'Te', 'I']);
  assert.deepStrictEqual(entries(scope('NETW')),
    [['SiC', 'silicon carbide'], ['BN', 'boron nitride'], ['AlN', 'aluminum nitride']]);
  assert.deepStrictEqual(entries(scope('COMMON')), [['H2O', 'water'], ['NH3', 'ammonia'], ['CH4', 'methane'],
    ['H2O2', 'hydrogen peroxide'], ['N2H4', 'hydrazine'], ['PH3', 'phosphine'], ['O3', 'ozone']]);
  assert.deepStrictEqual(entries(scope('MIXED')), [['Fe3O4', 'iron(II,III) oxide'], ['Pb3O4', 'lead(II,IV) oxide'],
    ['Co3O4', 'cobalt(II,III) oxide'], ['Mn3O4', 'manganese(II,III) oxide']]);
  assert.deepStrictEqual(entries(scope('ACIDALT')),
    [['HC2H3O2', 'CH3COOH'], ['CH3CO2H', 'CH3COOH'], ['HCO2H', 'HCOOH']]);
  assert.deepStrictEqual(entries(scope('ACIDF')), [['hydrogen phosphite', 'H3PO3'], ['acetate', 'CH3COOH'],
    ['formate', 'HCOOH'], ['benzoate', 'C6H5COOH']]);
  assert.strictEqual(Object.keys(scope('ACIDROOT')).length, 38);
  assert.deepStrictEqual(plain(scope('ROM')), ['', 'I', 'II', 'III', 'IV', 'V', 'VI', 'VII', 'VIII']);
});

test('QOK and COMMONQ hold the charges of the variable-charge metals, in order', () => {
  const QOK = 'Fe 2 3; Cu 1 2; Mn 2 3 4 6 7; Cr 2 3 6; Co 2 3; Ni 2 3; V 2 3 4 5; Ti 2 3 4; Pt 2 4; Pd 2 4; ' +
    'Au 1 3; Os 4 8; Ru 3 4 8; Mo 4 6; W 4 6; Sn 2 4; Pb 2 4; Hg 2; Bi 3 5; Sb 3 5; Tl 1 3; Ce 3 4; U 4 6; ' +
    'Ir 3 4; Rh 3; Re 4 7; Nb 5; Ta 5; Zr 4; Hf 4; In 3; Ge 2 4; Eu 2 3; Sm 2 3; Yb 2 3';
  const COMMONQ = 'Fe 2 3; Cu 1 2; Mn 2 3 4 7; Cr 2 3 6; Co 2 3; Ni 2; V 3 4 5; Ti 4; Pt 2 4; Pd 2; Au 1 3; ' +
    'Sn 2 4; Pb 2 4; Hg 2; Bi 3';
  const rows = (s) => s.split('; ').map((r) => { const [k, ...q] = r.split(' '); return [k, q.map(Number)]; });
  assert.deepStrictEqual(entries(ENG.QOK), rows(QOK));
  assert.deepStrictEqual(entries(scope('COMMONQ')), rows(COMMONQ));
});

test('lookups by names of built-in object members find nothing', () => {
  for (const t of ['IDE', 'QOK']) assert.strictEqual(ENG[t].constructor, undefined, t);
  for (const t of ['NETW', 'COMMON', 'MIXED', 'ACIDALT', 'ACIDROOT', 'ACIDF', 'COMMONQ']) {
    assert.strictEqual(scope(t).hasOwnProperty, undefined, t);
  }
});

test('the interface hands out the engine\'s own tables, not copies: a change to one reaches the engine', () => {
  // The last test of this file, since it changes the engine's tables.
  const eng = ENG;
  assert.strictEqual(eng.genCat('Fe', 6), null);
  eng.QOK.Fe.push(6);
  assert.strictEqual(eng.genCat('Fe', 6).n, 'iron(VI) ion');
  eng.FIXED.add('Co');
  assert.strictEqual(eng.genCat('Co', 2), null);
  eng.EL.Co = { ...eng.EL.Co, m: 'Nonmetal' };
  assert.strictEqual(eng.genCat('Co', 3), null);
  eng.PRE[5] = 'quinque';
  eng.IDE.Cl = 'chloridum';
  assert.strictEqual(eng.formulaToName('PCl5').name, 'phosphorus quinquechloridum');
  eng.NONMET.delete('Br');
  assert.notStrictEqual(eng.formulaToName('IBr').name, 'iodine bromide');
  eng.ELN.eisen = eng.ELN.iron;
  assert.strictEqual(eng.nameToFormula('eisen(iii) oxide').f, 'Fe2O3');
});
