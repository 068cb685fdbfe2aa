// The one reader of typed input, through its four consumers: the converters, the lesson drill, the
// flashcard judge and the ion search. What one reads, all read, with the same meaning.
import test from 'node:test';
import assert from 'node:assert';
import { ENG, IONS, practice, notation } from './tools.js';
import { loadCards } from './ionarium-cards-lib.js';
import * as catalog from '../../page/ionarium/ions/catalog.js';
import * as convcore from '../../page/ionarium/convert/convert.js';
import * as reader from '../../page/reader.js';

const { cardDeck: D, cardKinds: J } = loadCards();
const ION_ERR = 'This looks like an ion (it has a charge). Enter a neutral compound, or see the Ionarium table for ion names.';
const ROWS = catalog.build().flatMap((sec) => sec.subs.flatMap((u) => u.rows));
const ionOf = (f, q) => { const i = IONS.find((x) => x.f === f && x.q === q); assert.ok(i, `no ion ${f} ${q}`); return i; };
const card = (id) => { const c = D.byId(id); assert.ok(c, `no card ${id}`); return c; };
const found = (text) => { const p = catalog.parse(text); return ROWS.filter((r) => catalog.matches(r, p)).map((r) => r.ion); };

// One row per way of writing an ion: the ion; its formula and its name as typed; a compound holding it,
// as typed in formula and in name; and that compound's formula and name as the converters give them.
const TYPINGS = [
  [['ClO', -1], 'OCl', 'hypochlorite', 'NaOCl', 'sodium hypochlorite', 'NaClO', 'sodium hypochlorite'],
  [['ClO', -1], 'OCl', 'Hypochlorite ion', 'Ca(OCl)2', 'calcium  hypochlorite', 'Ca(ClO)2', 'calcium hypochlorite'],
  [['CH3COO', -1], 'C2H3O2', 'ethanoate', 'NaC2H3O2', 'sodium ethanoate', 'NaCH3COO', 'sodium acetate'],
  [['CH3COO', -1], 'CH3CO2', 'Ethanoate ion', 'KCH3CO2', 'potassium acetate', 'KCH3COO', 'potassium acetate'],
  [['CH3COO', -1], 'C₂H₃O₂', 'acetate', 'Mg(C₂H₃O₂)₂', 'magnesium ethanoate', 'Mg(CH3COO)2', 'magnesium acetate'],
  [['HCO3', -1], 'HCO3', 'hydrogencarbonate', 'NaHCO3', 'sodium hydrogencarbonate', 'NaHCO3', 'sodium hydrogen carbonate'],
  [['HCO3', -1], 'HCO₃', 'bicarbonate', 'NaHCO₃', 'sodium bicarbonate', 'NaHCO3', 'sodium hydrogen carbonate'],
  [['HSO4', -1], 'HSO4', 'hydrogensulphate', 'KHSO4', 'potassium hydrogensulfate', 'KHSO4', 'potassium hydrogen sulfate'],
  [['HPO4', -2], 'HPO4', 'monohydrogen phosphate', 'Na2HPO4', 'sodium monohydrogen phosphate', 'Na2HPO4', 'sodium hydrogen phosphate'],
  [['C2O4', -2], 'C2O4', 'ethanedioate', 'CaC2O4', 'calcium ethanedioate', 'CaC2O4', 'calcium oxalate'],
  [['SO4', -2], 'SO₄', 'sulphate', 'Al2(SO4)3', 'aluminium sulphate', 'Al2(SO4)3', 'aluminum sulfate'],
  [['S', -2], 'S', 'sulphide', 'Na₂S', 'sodium sulphide', 'Na2S', 'sodium sulfide'],
  [['Fe', 3], 'Fe', 'iron (III)', 'FeCl3', 'iron (III) chloride', 'FeCl3', 'iron(III) chloride'],
  [['Fe', 3], 'Fe', 'Ferric', 'Fe2O3', 'ferric oxide', 'Fe2O3', 'iron(III) oxide'],
  [['Al', 3], 'Al', 'aluminium', 'AlCl3', 'aluminium chloride', 'AlCl3', 'aluminum chloride'],
  [['Cs', 1], 'Cs', 'caesium', 'CsCl', 'caesium chloride', 'CsCl', 'cesium chloride'],
  [['Fe(CN)6', -4], '[Fe(CN)6]', 'ferrocyanide', 'K4[Fe(CN)6]', 'potassium ferrocyanide', 'K4[Fe(CN)6]', 'potassium hexacyanidoferrate(II)'],
  [['CH3COO', -1], 'CH3COO', 'acetate', 'CH3COONa', 'sodium acetate', 'NaCH3COO', 'sodium acetate'],
  [['CH3COO', -1], 'CH3COO', 'acetate', '(CH3COO)2Ca', 'calcium acetate', 'Ca(CH3COO)2', 'calcium acetate'],
  [['HCOO', -1], 'HCO2', 'methanoate', 'HCO2Na', 'sodium methanoate', 'NaHCOO', 'sodium formate'],
  [['SCN', -1], 'CNS', 'thiocyanate', 'KCNS', 'potassium thiocyanate', 'KSCN', 'potassium thiocyanate'],
  [['SCN', -1], 'NCS', 'thiocyanate', 'NH4NCS', 'ammonium thiocyanate', 'NH4SCN', 'ammonium thiocyanate'],
  [['MnO4', -1], 'MnO4', 'manganate(VII)', 'KMnO4', 'potassium manganate(VII)', 'KMnO4', 'potassium permanganate'],
  [['ClO', -1], 'ClO', 'chlorate(I)', 'NaClO', 'sodium chlorate(I)', 'NaClO', 'sodium hypochlorite'],
  [['SO4', -2], 'SO4', 'sulphate(VI)', 'CuSO4', 'copper(II) sulfate(VI)', 'CuSO4', 'copper(II) sulfate'],
  [['Fe(CN)6', -4], '[Fe(CN)6]', 'hexacyanoferrate(II)', 'K4[Fe(CN)6]', 'potassium hexacyanoferrate(II)', 'K4[Fe(CN)6]', 'potassium hexacyanidoferrate(II)'],
  [['Fe', 3], 'Fe', 'iron(III)', 'FeCl3', 'iron III chloride', 'FeCl3', 'iron(III) chloride'],
  [['H3O', 1], 'H3O', 'oxonium', null],
  [['H', 1], 'H', 'proton', null],
];

// A charge in every notation a learner uses: 2-, ²⁻, (2-), -2, with a space or a caret before it.
function withCharges(f, q) {
  const sign = q > 0 ? '+' : '-', m = Math.abs(q), c = (m === 1 ? '' : m) + sign;
  return [f + c, f + ' ' + c, f + '^' + c, f + notation.uChg(q), f + '(' + c + ')', f + ' ' + sign + m,
    f + ' ' + c.replace('-', '−')];
}

test('one table of typings, read alike by the converters, the drill, the flashcards and the search', () => {
  for (const [[f, q], typedF, typedName, compF, compName, wantF, wantName] of TYPINGS) {
    const ion = ionOf(f, q), where = `${f} ${q}`;
    // Flashcards: the formula with its charge, and the name.
    for (const t of withCharges(typedF, q)) {
      assert.deepStrictEqual(J.judge(card(`nf:${f}:${q}`), t), { ok: true }, `card ${where}: ${t}`);
      // Search: the same typing finds the ion.
      assert.ok(found(t).includes(ion), `search ${where}: ${t}`);
      // Converter: a typed charge makes it an ion, not a compound.
      assert.deepStrictEqual(ENG.formulaToName(t), { err: ION_ERR, code: 'ion', args: {} }, `converter ${where}: ${t}`);
    }
    assert.deepStrictEqual(J.judge(card(`fn:${f}:${q}`), typedName), { ok: true }, `card ${where}: ${typedName}`);
    assert.ok(found(typedName).includes(ion), `search ${where}: ${typedName}`);
    // A polyatomic ion's formula alone is answered by the converter as that ion.
    if (ion.k === 'poly') {
      const r = ENG.formulaToName(typedF);
      assert.ok(r.err.includes(' is the ' + ion.n + ' '), `converter ${where}: ${typedF}: ${r.err}`);
    }
    if (compF === null) continue;
    // Converters, both ways, and the drill, which judges by equal normalised formulas.
    assert.strictEqual(ENG.formulaToName(compF).name, wantName, `formulaToName ${compF}`);
    assert.strictEqual(ENG.nameToFormula(compName).f, wantF, `nameToFormula ${compName}`);
    assert.strictEqual(ENG.nameToFormula(wantName).f, wantF, `nameToFormula ${wantName}`);
    assert.strictEqual(practice.normP(compF), notation.normF(wantF), `drill ${compF}`);
    assert.strictEqual(convcore.run(compName).name, true, `converter tab ${compName}`);
  }
});

test('every name and formula the ion table shows for an ion is read as that ion', () => {
  for (const ion of IONS) {
    const names = reader.ionNames(ion);
    for (const n of names) {
      assert.deepStrictEqual(J.judge(card(`fn:${ion.f}:${ion.q}`), n), { ok: true }, `${ion.n}: ${n}`);
      // No other name of one ion is the name of another.
      for (const other of IONS) if (other !== ion) assert.ok(!reader.ionNames(other).includes(n), `${n}: ${other.n}`);
    }
    // The name converter reads each of them in a compound: sodium ethanoate, ferric chloride.
    const na = ENG.CATS.find((c) => c.f === 'Na'), cl = ENG.ANS.find((a) => a.f === 'Cl');
    if (ENG.CATS.includes(ion) || ENG.ANS.includes(ion)) {
      const want = ion.t === 'anion' ? ENG.ionicFormula(na, ion).f : ENG.ionicFormula(ion, cl).f;
      for (const n of names) {
        const typed = ion.t === 'anion' ? 'sodium ' + n : n + ' chloride';
        assert.strictEqual(ENG.nameToFormula(typed).f, want, typed);
      }
    }
    // "also written C₂H₃O₂⁻": that formula, with its charge, is read as the ion.
    for (const m of String(ion.old || '').matchAll(/also written (\S+)/g)) {
      assert.deepStrictEqual(J.judge(card(`nf:${ion.f}:${ion.q}`), m[1]), { ok: true }, `${ion.n}: ${m[1]}`);
    }
  }
});

test('a charge typed with the wrong sign is never read as the right ion, anywhere', () => {
  for (const [typed, f, q] of [['Fe3-', 'Fe', 3], ['SO4 2+', 'SO4', -2], ['Na-', 'Na', 1], ['SO₄²⁺', 'SO4', -2],
    ['Fe 3-', 'Fe', 3], ['NH4-', 'NH4', 1], ['Cl+', 'Cl', -1]]) {
    const r = J.judge(card(`nf:${f}:${q}`), typed);
    assert.strictEqual(r.ok, false, typed);
    assert.match(r.hint, /sign is not/, typed);
    assert.deepStrictEqual(found(typed), [], typed);
    assert.deepStrictEqual(ENG.formulaToName(typed), { err: ION_ERR, code: 'ion', args: {} }, typed);
    assert.ok(ENG.nameToFormula(typed).err !== undefined, typed);
    for (const x of reader.ionReadings(typed)) assert.ok(!(x.f === f && x.q === q), typed);
  }
});

// Texts that once froze or broke a reader, and texts no keyboard makes: each reader answers with a reading,
// a message or null, in time linear in the text (a reader that tried every split would take minutes here).
const HOSTILE = [
  'Na' + '1'.repeat(30000) + '-',
  'Na' + '¹'.repeat(30000) + '⁻',
  'Na' + '1'.repeat(30000) + '-x',
  'Na' + '1'.repeat(30000) + ' +',
  'SO4' + ' '.repeat(30000) + '2-',
  'SO4(' + '2'.repeat(30000) + '-)',
  'Fe' + '+'.repeat(30000) + '3',
  '('.repeat(30000) + 'Fe3+',
  'Ca' + 'OH'.repeat(15000) + '2',
  'iron ' + 'i'.repeat(30000),
  'iron' + ' ('.repeat(15000) + 'iii)',
  'a'.repeat(30000) + '!',
  'nacl'.repeat(10000),
  '2+'.repeat(15000) + 'x',
  'OCl'.repeat(10000),
  'hydrogen'.repeat(5000),
  '\ud800', 'Na\udc00Cl', '\udfff\ud800 2-', 'Na\u0000Cl', '\u0000', '\u202eNaCl', 'Na\u200fCl\u200e',
  'Na\u200bCl', '\u200d', '\ufeffFe3+', 'iron\u00a0(III)\u2009chloride', '\u0085', '<b>Fe3+</b>', 'constructor', '__proto__',
];

test('hostile and very long texts: every reader answers, none throws', () => {
  const cards = ['nf:SO4:-2', 'fn:Fe:3', 'mq:Fe'].map(card);
  for (const t of HOSTILE) {
    const where = JSON.stringify(t.slice(0, 20)) + ` (${t.length})`;
    for (const r of reader.ionReadings(t)) assert.ok(typeof r.f === 'string' && (r.q === null || typeof r.q === 'number'), where);
    assert.ok(Array.isArray(reader.readCharges(t)) || reader.readCharges(t) === null, where);
    assert.strictEqual(typeof reader.ionName(t), 'string', where);
    assert.strictEqual(typeof reader.readFormula(t), 'string', where);
    reader.nameWithCharge(t);
    assert.strictEqual(typeof practice.normP(t), 'string', where);
    const p = catalog.parse(t);
    for (const row of ROWS) assert.strictEqual(typeof catalog.matches(row, p), 'boolean', where);
    for (const c of cards) {
      const r = J.judge(c, t);
      assert.ok(r === null || typeof r.ok === 'boolean', where);
    }
    for (const r of [ENG.formulaToName(t), ENG.nameToFormula(t), convcore.run(t).res]) {
      assert.ok(r === null || typeof r.err === 'string' || typeof r.steps === 'object', where);
    }
  }
});

test('the converter answers what a learner typed', () => {
  const ion = (s, what, pair) => `${s} is ${what}: an ion, not a compound.${pair ? ` Pair it with ${pair}.` : ''}`;
  const cases = [
    ['NH4', ion('NH<sub>4</sub>', 'the ammonium ion NH<sub>4</sub><sup>+</sup>', 'an anion, for example NH<sub>4</sub>Cl')],
    ['OH', ion('OH', 'the hydroxide ion OH<sup>−</sup>', 'a cation, for example NaOH')],
    ['SO4', ion('SO<sub>4</sub>', 'the sulfate ion SO<sub>4</sub><sup>2−</sup>', 'a cation, for example Na<sub>2</sub>SO<sub>4</sub>')],
    ['CO3', ion('CO<sub>3</sub>', 'the carbonate ion CO<sub>3</sub><sup>2−</sup>', 'a cation, for example Na<sub>2</sub>CO<sub>3</sub>')],
    ['PO₄', ion('PO<sub>4</sub>', 'the phosphate ion PO<sub>4</sub><sup>3−</sup>', 'a cation, for example Na<sub>3</sub>PO<sub>4</sub>')],
    ['ClO3', ion('ClO<sub>3</sub>', 'the chlorate ion ClO<sub>3</sub><sup>−</sup>', 'a cation, for example NaClO<sub>3</sub>')],
    ['H3O', ion('H<sub>3</sub>O', 'the hydronium ion H<sub>3</sub>O<sup>+</sup>')],
    ['C2H6', 'C<sub>2</sub>H<sub>6</sub> is an organic compound (ethane); this converter names inorganic compounds.'],
    ['C5H12', 'C<sub>5</sub>H<sub>12</sub> is an organic compound; this converter names inorganic compounds.'],
    ['fe2o3', 'Not recognised. Check capital letters (Co = cobalt, CO = carbon monoxide) and subscripts.'],
    ['CaOH2', 'The symbols and numbers fit Ca(OH)<sub>2</sub>, calcium hydroxide, but the brackets are missing: brackets go round a polyatomic ion only when there is more than one of it, with the subscript outside.'],
  ];
  for (const [typed, err] of cases) assert.deepStrictEqual({ err: convcore.run(typed).res.err }, { err }, typed);
  // Typed all in lower case, a formula is read as one on the converter tab too, whichever side reads it.
  for (const typed of ['nacl', 'fecl3', 'fe2o3', 'cuso4']) {
    assert.strictEqual(convcore.run(typed).res.err, cases[9][1], typed);
  }
  // Names and kinds.
  for (const [typed, name, type] of [['HC2H3O2', 'acetic acid', 'acid'], ['HOCl', 'hypochlorous acid', 'acid'],
    ['NO2', 'nitrogen dioxide', 'covalent'], ['OsO4', 'osmium(VIII) oxide', 'covalent'],
    ['Mn2O7', 'manganese(VII) oxide', 'covalent'], ['CrO3', 'chromium(VI) oxide', 'covalent'],
    ['MnO2', 'manganese(IV) oxide', 'ionic'], ['OCl2', 'oxygen dichloride', 'covalent']]) {
    const r = ENG.formulaToName(typed);
    assert.deepStrictEqual([r.name, r.type], [name, type], typed);
  }
  assert.ok(ENG.formulaToName('Mn2O7').steps.some((s) => /oxidation state, not the charge of an ion/.test(s)));
  assert.deepStrictEqual(ENG.formulaToName('CH4').name, 'methane');
});

test('search: element names and symbols find the ions that hold the element, a metal with its charge its ion', () => {
  const has = (el) => (i) => Object.keys(notation.counts(i.f)).includes(el);
  const names = (list) => list.map((i) => i.n);
  const all = ROWS.map((r) => r.ion);
  for (const [typed, el] of [['chlorine', 'Cl'], ['Chlorine', 'Cl'], ['sulfur', 'S'], ['sulphur', 'S'], ['oxygen', 'O'],
    ['nitrogen', 'N'], ['S', 'S'], ['Cl', 'Cl'], ['C', 'C'], ['Fe', 'Fe']]) {
    assert.deepStrictEqual(names(found(typed)), names(all.filter(has(el))), typed);
  }
  for (const n of ['chloride ion', 'chlorate ion', 'chlorite ion', 'perchlorate ion', 'hypochlorite ion']) {
    assert.ok(names(found('chlorine')).includes(n), n);
  }
  for (const n of ['hydrogen sulfate ion', 'hydrogen sulfite ion', 'hydrogen sulfide ion']) assert.ok(names(found('sulfur')).includes(n), n);
  for (const typed of ['iron 3', 'iron three', 'Iron III', 'iron (III)', 'iron(3+)', 'iron 3+']) {
    assert.deepStrictEqual(names(found(typed)), ['iron(III) ion'], typed);
  }
  assert.deepStrictEqual(names(found('lead two')), ['lead(II) ion']);
});
