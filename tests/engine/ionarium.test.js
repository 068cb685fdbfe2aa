// Ionarium's logic that needs no document: the grouping of the ion table, its search, and the
// converter's choice between formula and name. Each module file runs as the build includes it, in a
// context whose globals are the names it needs, on the data and engine the pages share.
import test from 'node:test';
import assert from 'node:assert';
import { loadEngine } from './lib.js';
import * as catalog from '../../page/ionarium/ions/catalog.js';
import * as convcore from '../../page/ionarium/convert/convert.js';

const { IONS, ENG } = loadEngine();
const EXTRA = ENG.ANS.filter((a) => !IONS.includes(a));
const secs = Array.from(catalog.build());
const rowsOf = (sec) => Array.from(sec.subs).flatMap((u) => Array.from(u.rows));

test('the periodic group follows from the atomic number', () => {
  const cases = { H: 1, He: 18, Li: 1, Be: 2, B: 13, C: 14, O: 16, F: 17, Ne: 18, Na: 1, Al: 13, Cl: 17, K: 1, Sc: 3,
    Ti: 4, Fe: 8, Cu: 11, Zn: 12, Ga: 13, Kr: 18, Rb: 1, Sr: 2, Ag: 11, Cd: 12, Sn: 14, I: 17, Cs: 1, Ba: 2, La: 3,
    Ce: 0, Lu: 0, Hf: 4, Au: 11, Hg: 12, Pb: 14, Bi: 15, Rn: 18 };
  for (const [s, g] of Object.entries(cases)) assert.strictEqual(catalog.groupOf(ENG.EL[s].Z), g, s);
});

test('every ion of the table and every extra anion stands exactly once, as the data record itself', () => {
  const shown = secs.flatMap(rowsOf).map((r) => r.ion);
  for (const ion of IONS.concat(EXTRA)) {
    assert.strictEqual(shown.filter((i) => i === ion).length, 1, `${ion.f} ${ion.q}`);
  }
  assert.strictEqual(shown.length, IONS.length + EXTRA.length);
  assert.ok(EXTRA.length > 0);
});

test('each ion is in the section its kind and sign call for, its sub-group by rule', () => {
  const want = (i) => i.t === 'cation' ? { mono: 'fixed', tm: 'variable', poly: 'polycat' }[i.k]
    : { mono: 'monoan', poly: 'polyan' }[i.k];
  for (const sec of secs) {
    for (const u of sec.subs) {
      for (const r of u.rows) {
        assert.strictEqual(sec.id, want(r.ion), `${r.ion.n} in ${sec.id}`);
        if (sec.id === 'fixed' && r.ion.bygroup) {
          // One periodic group per sub-group, named with the charge its ions carry.
          const g = catalog.groupOf(catalog.elementOf(r.ion).Z);
          assert.strictEqual(u.title, `Group ${g}: charge ${r.ion.q > 0 ? '+' : '−'}${Math.abs(r.ion.q)}`, r.ion.n);
        }
        // A charge the group does not give (silver, zinc, cadmium) stands apart, never under a group.
        if (sec.id === 'fixed' && !r.ion.bygroup) assert.strictEqual(u.key, catalog.LEARN[0], r.ion.n);
        if (sec.id === 'variable') assert.strictEqual(u.title, catalog.elementOf(r.ion).n, r.ion.n);
        // An oxoanion family is one sub-group, named after its element; anions without one come last.
        if (sec.id === 'polyan') {
          assert.strictEqual(u.title, r.ion.fam ? 'Oxoanions of ' + ENG.EL[r.ion.fam].n.toLowerCase()
            : 'Other polyatomic anions', r.ion.n);
        }
      }
    }
  }
  const bySubs = secs[0].subs.filter((u) => u.key !== catalog.LEARN[0]);
  const fixedGroups = Array.from(bySubs, (u) => catalog.groupOf(catalog.elementOf(u.rows[0].ion).Z));
  assert.deepStrictEqual(fixedGroups, fixedGroups.slice().sort((a, b) => a - b), 'groups in ascending order');
  assert.strictEqual(secs[0].subs[secs[0].subs.length - 1].key, catalog.LEARN[0], 'the charges to learn last');
  const polyan = secs.find((s) => s.id === 'polyan').subs;
  assert.strictEqual(polyan[polyan.length - 1].title, 'Other polyatomic anions');
  const titles = secs.flatMap((s) => Array.from(s.subs, (u) => s.id + u.title));
  assert.strictEqual(new Set(titles).size, titles.length, 'no group is split in two');
  // Mercury(I) stands with mercury(II), and hypochlorite with chlorite, chlorate and perchlorate.
  const subOf = (f, q) => secs.flatMap((s) => Array.from(s.subs)).find((u) => u.rows.some((r) => r.ion.f === f && r.ion.q === q));
  assert.strictEqual(subOf('Hg2', 2), subOf('Hg', 2));
  assert.deepStrictEqual(Array.from(subOf('ClO', -1).rows, (r) => r.ion.n).sort(),
    ['chlorate ion', 'chlorite ion', 'hypochlorite ion', 'perchlorate ion']);
});

test('anions carry the acid the engine forms from them; cations none', () => {
  for (const r of secs.flatMap(rowsOf)) {
    const acid = r.ion.t === 'anion' ? ENG.acidOf(r.ion) : null;
    assert.deepStrictEqual(r.acid && { f: r.acid.f, name: r.acid.name }, acid && { f: acid.f, name: acid.name }, r.ion.n);
  }
});

// Search cases: the text typed, and which ions it must find, as a rule over the data.
const has = (f, q) => (i) => i.f === f && i.q === q;
const SEARCH = [
  ['so4', has('SO4', -2)],
  ['SO4', has('SO4', -2)],
  ['SO₄²⁻', has('SO4', -2)],
  ['SO4 2-', has('SO4', -2)],
  ['so42-', has('SO4', -2)],
  ['Fe3+', has('Fe', 3)],
  ['fe3+', has('Fe', 3)],
  ['Fe³⁺', has('Fe', 3)],
  ['Fe+3', has('Fe', 3)],
  ['NO3-', has('NO3', -1)],
  ['NO₃⁻', has('NO3', -1)],
  ['NH4+', has('NH4', 1)],
  ['Hg2 2+', has('Hg2', 2)],
  ['[Fe(CN)6]4-', has('Fe(CN)6', -4)],
  ['MnO4 2-', has('MnO4', -2)],
  ['2-', (i) => i.q === -2],
  ['-2', (i) => i.q === -2],
  ['2−', (i) => i.q === -2],
  ['²⁻', (i) => i.q === -2],
  ['+', (i) => i.q === 1],
  ['3+', (i) => i.q === 3],
  ['3', (i) => Math.abs(i.q) === 3],
  ['sulphate', (i) => i.n.includes('sulfate')],
  ['SULFATE', (i) => i.n.includes('sulfate')],
  ['iron(III)', has('Fe', 3)],
  ['iron iii', has('Fe', 3)],
  ['ferric', (i) => /ferric/.test(i.old || '')],
  ['bicarbonate', has('HCO3', -1)],
  ['aluminium', (i) => /^Al\b/.test(i.f)],
  ['hypochlor', has('ClO', -1)],
  ['H2SO4', has('SO4', -2)],
  ['sulfuric acid', (i) => /sulfuric acid/.test((ENG.acidOf(i) || {}).name)],
  ['ClO', (i) => /^ClO[0-9]*$/.test(i.f)],
  ['I', (i) => /^IO?[0-9]*$/.test(i.f)],
  ['xyz', () => false],
  ['Fe9+', () => false],
  ['<b>', () => false],
  ['', () => true],
  ['   ', () => true],
];

test('search finds what a learner means, however it is typed', () => {
  const all = secs.flatMap(rowsOf);
  for (const [text, rule] of SEARCH) {
    const p = catalog.parse(text);
    const found = all.filter((r) => catalog.matches(r, p)).map((r) => `${r.ion.f} ${r.ion.q}`);
    const want = all.filter((r) => rule(r.ion)).map((r) => `${r.ion.f} ${r.ion.q}`);
    assert.deepStrictEqual(found, want, JSON.stringify(text));
  }
});

test('search parsing never throws, whatever the text', () => {
  for (const text of [null, undefined, 42, '(', ')', '[', '+-', '⁺⁻', '2+-', '\u0085', '%', 'Fe((', '-', '−−', '₂', '⁴⁻']) {
    const p = catalog.parse(text);
    for (const r of secs.flatMap(rowsOf)) assert.strictEqual(typeof catalog.matches(r, p), 'boolean');
  }
});

test('the converter reads names as names and everything else as formulas', () => {
  const names = ['iron(III) sulfate', 'IRON(III)   SULPHATE', 'Iron (III) sulfate', 'water', 'Water', 'ozone',
    'tin', 'copper(II) sulfate 5-hydrate', 'dinitrogen pentoxide', 'sulfuric acid', 'nacl', 'Copper(II) Sulphate Pentahydrate',
    // Other languages' names: in capitals, with an elided one-letter word, with letters beyond ASCII.
    'CHLORURE D\'ALUMINIUM', 'OXYDE D’ÉTAIN', 'ÓXIDO DE ESTAÑO', 'óxido', 'CLORURO DE SODIO', 'Eisen(III)-oxid'];
  const formulas = ['NaCl', 'CO', 'Co', 'Fe2(SO4)3', 'CuSO4·5H2O', 'CuSO4 5H2O', 'CH3COOH', 'HCOOH', 'so4', 'Kcl',
    'SO4 2-', 'Na+ Cl-', 'N a C l', 'K3[Fe(CN)6]', 'O2', 'Na-Cl', 'CuSO₄ · 5H₂O', ''];
  for (const t of names) assert.strictEqual(convcore.isName(t), true, t);
  for (const t of formulas) assert.strictEqual(convcore.isName(t), false, t);
  // The answer is the engine's own, for the converter chosen.
  const plain = (o) => JSON.parse(JSON.stringify(o));
  assert.deepStrictEqual(plain(convcore.run('Fe2(SO4)3')), plain({ name: false, res: ENG.formulaToName('Fe2(SO4)3') }));
  assert.deepStrictEqual(plain(convcore.run('ferric chloride')), plain({ name: true, res: ENG.nameToFormula('ferric chloride') }));
  assert.deepStrictEqual(plain(convcore.run('  ')), { name: false, res: null });
});
