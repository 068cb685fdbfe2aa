// Name to formula: normalisation, the tests in their order, the name indices, every step and message text.
import test from 'node:test';
import assert from 'node:assert';
import { loadEngine } from './lib.js';
import * as toFormulaModule from '../../page/engine/to-formula.js';
import * as compose from '../../page/engine/compose.js';
import { COMPOUNDS } from '../../page/compounds.js';

const { ENG } = loadEngine();
const toFormula = ENG.nameToFormula;
const plain = (o) => JSON.parse(JSON.stringify(o));

const NOT_RECOGNISED = 'Name not recognised. Check spelling and Roman numerals, e.g. "iron(III) sulfate", "dinitrogen pentoxide", "sulfuric acid".';
const multiErr = (m) => `${m} can form more than one ion — include the charge as a Roman numeral, e.g. "${m}(II) …".`;
const fixedErr = (w, fixed) => `${w} has only one common charge, so no Roman numeral is used: write "${fixed}".`;
// Hydrates of acids exist (oxalic acid dihydrate): the message says what the tool names, not what exists.
const UNLISTED = (html) => `Naming exercise: ${html} is not in this tool's compounds table, so whether it exists is not said here.`;
const HYDRATE_ERR = 'This tool names hydrates of salts (ionic compounds) only.';

// The engine's name indices, from its name-to-formula module.
function nameIndices() {
  const m = toFormulaModule;
  return plain([m.CATN, m.ANN].map((pairs) => pairs.map(([n, ion]) => [n, ion.f, ion.q])));
}

test('name indices: CATN longest first, equal lengths in ion order; ANN in anion order with the bi- names', () => {
  const [catn, ann] = nameIndices();
  assert.deepStrictEqual(catn.map((p) => p[0]), ['manganese(iii)', 'manganese(ii)', 'chromium(iii)', 'chromium(ii)',
    'titanium(iv)', 'bismuth(iii)', 'cobalt(iii)', 'mercury(ii)', 'copper(ii)', 'cobalt(ii)', 'nickel(ii)', 'mercury(i)',
    'potassium', 'beryllium', 'magnesium', 'strontium', 'copper(i)', 'iron(iii)', 'cobaltous', 'nickelous', 'manganous',
    'mercurous', 'gold(iii)', 'rubidium', 'aluminum', 'scandium', 'iron(ii)', 'cobaltic', 'manganic', 'chromous',
    'stannous', 'lead(ii)', 'plumbous', 'lead(iv)', 'mercuric', 'ammonium', 'lithium', 'calcium', 'cadmium', 'gallium',
    'cuprous', 'ferrous', 'chromic', 'tin(ii)', 'tin(iv)', 'stannic', 'plumbic', 'gold(i)', 'sodium', 'cesium', 'silver',
    'barium', 'cupric', 'ferric', 'aurous', 'auric', 'zinc']);
  // Traditional names stand for the same ion as the systematic ones; mercurous is the Hg2 unit.
  const ion = (n) => catn.find((p) => p[0] === n).slice(1);
  for (const [old, sys] of [['ferric', 'iron(iii)'], ['cuprous', 'copper(i)'], ['mercurous', 'mercury(i)'],
    ['mercuric', 'mercury(ii)'], ['plumbic', 'lead(iv)'], ['auric', 'gold(iii)']]) {
    assert.deepStrictEqual(ion(old), ion(sys), old);
  }
  assert.deepStrictEqual(ion('mercurous'), ['Hg2', 2]);
  const base = plain(ENG.ANS.map((a) => ENG.bare(a.n).toLowerCase()));
  const bi = { 'hydrogen sulfide': 'bisulfide', 'hydrogen oxalate': 'binoxalate', 'hydrogen carbonate': 'bicarbonate',
    'hydrogen sulfate': 'bisulfate', 'hydrogen sulfite': 'bisulfite' };
  assert.deepStrictEqual(ann.map((p) => p[0]), base.flatMap((n) => (bi[n] ? [n, bi[n]] : [n])));
  assert.ok(ann.map((p) => p[0]).includes('carbide (acetylide)'));
  assert.ok(ann.map((p) => p[0]).includes('hexacyanidoferrate(ii)'));
});

test('formulas: the edge cases, by formula and type', () => {
  const cases = [
    ['iron(III) sulfate', 'Fe2(SO4)3', 'ionic'],
    ['IRON(III)   SULPHATE', 'Fe2(SO4)3', 'ionic'],
    ['iron( III ) sulfate', 'Fe2(SO4)3', 'ionic'],
    ['  iron(III)\tsulfate\n', 'Fe2(SO4)3', 'ionic'],
    ['aluminium sulphate', 'Al2(SO4)3', 'ionic'],
    ['caesium chloride', 'CsCl', 'ionic'],
    ['ferric chloride', 'FeCl3', 'ionic'],
    ['cuprous oxide', 'Cu2O', 'ionic'],
    ['stannous fluoride', 'SnF2', 'ionic'],
    ['plumbic oxide', 'PbO2', 'ionic'],
    ['mercurous chloride', 'Hg2Cl2', 'ionic'],
    ['mercury(I) chloride', 'Hg2Cl2', 'ionic'],
    // Mercury(II) chloride is made of molecules, as the compounds table says.
    ['mercury(II) chloride', 'HgCl2', 'covalent'],
    ['manganese(IV) oxide', 'MnO2', 'ionic'],
    ['platinum(IV) chloride', 'PtCl4', 'ionic'],
    ['osmium(VIII) oxide', 'OsO4', 'covalent'],
    ['chromium(VI) oxide', 'CrO3', 'covalent'],
    ['Iron (III) sulfate', 'Fe2(SO4)3', 'ionic'],
    ['sodium ethanoate', 'NaCH3COO', 'ionic'],
    ['titanium(II) oxide', 'TiO', 'ionic'],
    ['titanium(IV) oxide', 'TiO2', 'ionic'],
    ['vanadium(V) oxide', 'V2O5', 'covalent'],
    ['sodium peroxide', 'Na2O2', 'ionic'],
    ['potassium superoxide', 'KO2', 'ionic'],
    ['sodium bicarbonate', 'NaHCO3', 'ionic'],
    ['sodium hydrogen carbonate', 'NaHCO3', 'ionic'],
    ['ammonium phosphate', '(NH4)3PO4', 'ionic'],
    ['potassium hexacyanidoferrate(III)', 'K3[Fe(CN)6]', 'ionic'],
    ['iron(III) hexacyanidoferrate(II)', 'Fe4[Fe(CN)6]3', 'ionic'],
    // The carbide of calcium is the acetylide, CaC₂, as the compounds table lists it; of aluminum, Al₄C₃.
    ['calcium carbide', 'CaC2', 'ionic'],
    ['aluminum carbide', 'Al4C3', 'ionic'],
    ['sodium carbide', 'Na2C2', 'ionic'],
    ['calcium methanide', 'Ca2C', 'ionic'],
    ['calcium carbide (acetylide)', 'CaC2', 'ionic'],
    ['calcium carbide ( acetylide )', 'CaC2', 'ionic'],
    ['iron(II,III) oxide', 'Fe3O4', 'ionic'],
    ['Iron(ii,iii) Oxide', 'Fe3O4', 'ionic'],
    ['aluminium nitride', 'AlN', 'covalent'],
    ['silicon carbide', 'SiC', 'covalent'],
    ['water', 'H2O', 'common'],
    ['ammonia', 'NH3', 'common'],
    ['ozone', 'O3', 'common'],
    ['hydrogen peroxide', 'H2O2', 'common'],
    ['carbon monoxide', 'CO', 'covalent'],
    ['carbon dioxide', 'CO2', 'covalent'],
    ['dinitrogen pentoxide', 'N2O5', 'covalent'],
    ['dinitrogen pentaoxide', 'N2O5', 'covalent'],
    ['tetraphosphorus decoxide', 'P4O10', 'covalent'],
    ['tetraphosphorus decaoxide', 'P4O10', 'covalent'],
    ['dinitrogen tetroxide', 'N2O4', 'covalent'],
    ['dinitrogen tetraoxide', 'N2O4', 'covalent'],
    ['xenon tetrafluoride', 'XeF4', 'covalent'],
    ['silicon tetrachloride', 'SiCl4', 'covalent'],
    ['sulphur hexafluoride', 'SF6', 'covalent'],
    ['dioxygen monoxide', 'O2O', 'covalent'],
    ['sulfuric acid', 'H2SO4', 'acid'],
    ['sulphuric acid', 'H2SO4', 'acid'],
    ['acetic acid', 'CH3COOH', 'acid'],
    ['phosphorous acid', 'H3PO3', 'acid'],
    ['arsenic acid', 'H3AsO4', 'acid'],
    ['hydrazoic acid', 'HN3', 'acid'],
    ['hydrochloric acid', 'HCl', 'acid'],
    ['hydrogen chloride', 'HCl', 'covalent'],
    ['hydrogen sulfide', 'H2S', 'covalent'],
    ['hydrogen oxide', 'H2O', 'covalent'],
    // Hydrogen stands after nitrogen in a formula: NH₃ (ammonia), not H₃N.
    ['hydrogen nitride', 'NH3', 'covalent'],
    ['copper(II) sulfate pentahydrate', 'CuSO4·5H2O', 'hydrate'],
    ['Copper(II) Sulphate Pentahydrate', 'CuSO4·5H2O', 'hydrate'],
    ['magnesium sulfate heptahydrate', 'MgSO4·7H2O', 'hydrate'],
    ['calcium chloride dihydrate', 'CaCl2·2H2O', 'hydrate'],
    ['sodium carbonate decahydrate', 'Na2CO3·10H2O', 'hydrate'],
    ['copper(II) sulfate monohydrate', 'CuSO4·H2O', 'hydrate'],
    ['ferrous sulfate heptahydrate', 'FeSO4·7H2O', 'hydrate'],
    ['manganese(IV) oxide dihydrate', 'MnO2·2H2O', 'hydrate'],
    // A mixed oxide is read before a hydrate suffix too, as formulaToName names its hydrates.
    ['iron(II,III) oxide dihydrate', 'Fe3O4·2H2O', 'hydrate'],
    ['Lead(II,IV) Oxide monohydrate', 'Pb3O4·H2O', 'hydrate'],
    ['copper(II) sulfate dodecahydrate', 'CuSO4·12H2O', 'hydrate'],
    ['copper(II) sulfate 13-hydrate', 'CuSO4·13H2O', 'hydrate'],
    // Tellurium has no ion in the table, but its hydrogen compound is read like the others.
    ['hydrogen telluride', 'H2Te', 'covalent'],
    ['hydrogen selenide', 'H2Se', 'covalent'],
  ];
  for (const [name, f, type] of cases) {
    const r = toFormula(name);
    assert.ok(r && !r.err, `${name}: ${JSON.stringify(r)}`);
    assert.deepStrictEqual([r.f, r.type], [f, type], name);
  }
});

test('messages: the error cases, with their exact texts', () => {
  const cases = [
    ['copper(II) monooxide', NOT_RECOGNISED],
    ['monocarbon dioxide', 'Leave out mono- on the first element: write "carbon dioxide".'],
    ['Mononitrogen  Dioxide', 'Leave out mono- on the first element: write "nitrogen dioxide".'],
    ['iron sulfate', multiErr('iron')],
    ['lead oxide', multiErr('lead')],
    ['gold chloride', multiErr('gold')],
    ['mercury gibberish', multiErr('mercury')],
    ['sodium(I) chloride', fixedErr('sodium', 'sodium chloride')],
    ['zinc(II) chloride', fixedErr('zinc', 'zinc chloride')],
    ['aluminum(III) oxide', fixedErr('aluminum', 'aluminum oxide')],
    ['aluminium(iii) oxide', fixedErr('aluminum', 'aluminum oxide')],
    ['sodium(i) chloride pentahydrate', fixedErr('sodium', 'sodium chloride')],
    // Messages are HTML like the steps: the typed rest of the name that the advice repeats is escaped.
    ['sodium(I) <img src=x onerror=alert(1)>', fixedErr('sodium', 'sodium &lt;img src=x onerror=alert(1)&gt;')],
    ['zinc(ii) "chloride" & \'co\'', fixedErr('zinc', 'zinc &quot;chloride&quot; &amp; &#39;co&#39;')],
    ['sodium(V) chloride', NOT_RECOGNISED],
    ['iron(IV) oxide', NOT_RECOGNISED],
    ['uranium(IV) oxide', NOT_RECOGNISED],
    ['carbon oxide', NOT_RECOGNISED],
    ['carbon tetriodide', NOT_RECOGNISED],
    ['carbolic acid', 'Unknown acid name.'],
    ['hydrochloric  acid  pentahydrate', HYDRATE_ERR],
    ['sulfuric acid dihydrate', HYDRATE_ERR],
    ['carbon dioxide monohydrate', HYDRATE_ERR],
    ['hydrogen chloride monohydrate', HYDRATE_ERR],
    ['hydrogen carbonate', NOT_RECOGNISED],
    ['hydrogen sulfate', NOT_RECOGNISED],
    ['hydrogen hydride', NOT_RECOGNISED],
    ['copper(II) sulfate 5-hydrate', NOT_RECOGNISED],
    ['hydronium chloride', NOT_RECOGNISED],
    ['oxonium chloride', NOT_RECOGNISED],
    ['sodium', NOT_RECOGNISED],
    ['water dihydrate', NOT_RECOGNISED],
    ['monohydrate', NOT_RECOGNISED],
    ['constructor', NOT_RECOGNISED],
    ['__proto__ chloride', NOT_RECOGNISED],
    ['sodium constructor', NOT_RECOGNISED],
  ];
  for (const [name, err] of cases) assert.deepStrictEqual({ err: toFormula(name).err }, { err }, name);
});

test('empty input gives null; so does a non-text argument', () => {
  for (const x of ['', '    ', '\t\n\u00a0', undefined, null, 7, {}, ['water']]) {
    assert.strictEqual(toFormula(x), null, JSON.stringify(x));
  }
});

// The cation as the first step of an ionic reading names it, compared without letter case: whether its
// Roman numeral stands in capitals (iron(III)) or as typed in lower case (iron(iii)) is not fixed here.
const caseless = (r) => r && { ...r, steps: r.steps.map((s) => s.replace(/^Cation: [^=]*=/, (m) => m.toLowerCase())) };

test('worked examples: iron(III) sulfate and Copper(II) Sulphate Pentahydrate, all steps', () => {
  assert.deepStrictEqual(caseless(plain(toFormula('iron(III) sulfate'))), caseless({ f: 'Fe2(SO4)3', type: 'ionic', steps: [
    'Cation: iron(III) = Fe<sup>3+</sup>; anion: sulfate = SO<sub>4</sub><sup>2−</sup>.',
    'Balance the charges: 2 × (+3) + 3 × (-2) = 0 → Fe<sub>2</sub>(SO<sub>4</sub>)<sub>3</sub>.'] }));
  assert.deepStrictEqual(caseless(plain(toFormula('Copper(II) Sulphate Pentahydrate'))), caseless({ f: 'CuSO4·5H2O', type: 'hydrate', steps: [
    'Cation: copper(II) = Cu<sup>2+</sup>; anion: sulfate = SO<sub>4</sub><sup>2−</sup>.',
    'Balance the charges: 1 × (+2) + 1 × (-2) = 0 → CuSO<sub>4</sub>.',
    '"pentahydrate" = 5 water molecules: ·5H₂O.'] }));
});

test('steps of every reading, with the exact texts', () => {
  const cases = [
    // An old name gives the systematic name too.
    ['ferric chloride', [
      'Cation: ferric = Fe<sup>3+</sup>; anion: chloride = Cl<sup>−</sup>.',
      'Balance the charges: 1 × (+3) + 3 × (-1) = 0 → FeCl<sub>3</sub>.',
      'Systematic name: iron(III) chloride.']],
    ['sodium bicarbonate', [
      'Cation: sodium = Na<sup>+</sup>; anion: bicarbonate = HCO<sub>3</sub><sup>−</sup>.',
      'Balance the charges: 1 × (+1) + 1 × (-1) = 0 → NaHCO<sub>3</sub>.',
      'Systematic name: sodium hydrogen carbonate.']],
    ['ammonium nitrate', [
      'Cation: ammonium = NH<sub>4</sub><sup>+</sup>; anion: nitrate = NO<sub>3</sub><sup>−</sup>.',
      'Balance the charges: 1 × (+1) + 1 × (-1) = 0 → NH<sub>4</sub>NO<sub>3</sub>.']],
    ['trisodium phosphate', [
      'Cation: sodium = Na<sup>+</sup>; anion: phosphate = PO<sub>4</sub><sup>3−</sup>.',
      '"tri" counts the cations: 3 × Na<sup>+</sup>.',
      'Balance the charges: 3 × (+1) + 1 × (-3) = 0 → Na<sub>3</sub>PO<sub>4</sub>.']],
    ['titanium(IV) oxide', [
      'Cation: titanium(IV) = Ti<sup>4+</sup>; anion: oxide = O<sup>2−</sup>.',
      'Balance the charges: 1 × (+4) + 2 × (-2) = 0 → TiO<sub>2</sub>.']],
    ['manganese(IV) oxide', [
      'Cation: manganese(IV) = Mn<sup>4+</sup>; anion: oxide = O<sup>2−</sup>.',
      'Balance the charges: 1 × (+4) + 2 × (-2) = 0 → MnO<sub>2</sub>.']],
    // Where the compounds table says the compound is made of molecules or is a giant covalent structure
    // (not every oxide above +4 is molecular), the numeral is an oxidation state.
    ['Osmium(viii) Oxide', [
      'osmium(VIII) = +8: OsO<sub>4</sub> is made of molecules, not ions, so the Roman numeral gives an oxidation state, not the charge of an ion; oxide = O at −2.',
      'Balance the oxidation states: 1 × (+8) + 4 × (-2) = 0 → OsO<sub>4</sub>.']],
    ['vanadium(V) oxide', [
      'vanadium(V) = +5: V<sub>2</sub>O<sub>5</sub> is a giant covalent structure, not made of ions, so the Roman numeral gives an oxidation state, not the charge of an ion; oxide = O at −2.',
      'Balance the oxidation states: 2 × (+5) + 5 × (-2) = 0 → V<sub>2</sub>O<sub>5</sub>.']],
    ['tin(IV) chloride', [
      'tin(IV) = +4: SnCl<sub>4</sub> is made of molecules, not ions, so the Roman numeral gives an oxidation state, not the charge of an ion; chloride = Cl at −1.',
      'Balance the oxidation states: 1 × (+4) + 4 × (-1) = 0 → SnCl<sub>4</sub>.']],
    ['manganese(VI) oxide', [
      'manganese(VI) = +6: no simple ion has this charge, so the Roman numeral gives an oxidation state, not the charge of an ion; oxide = O at −2.',
      'Balance the oxidation states: 1 × (+6) + 3 × (-2) = 0 → MnO<sub>3</sub>.',
      UNLISTED('MnO<sub>3</sub>')]],
    ['iron(II,III) oxide', ['iron(II,III) oxide is a mixed oxide with the metal in two charge states: Fe<sub>3</sub>O<sub>4</sub>.']],
    ['Iron(ii,iii) Oxide', ['iron(II,III) oxide is a mixed oxide with the metal in two charge states: Fe<sub>3</sub>O<sub>4</sub>.']],
    ['aluminium nitride', ['aluminum nitride: 1 : 1 network solid → AlN.']],
    ['ozone', ['"ozone" is a common name: O<sub>3</sub>.']],
    ['sulphuric acid', [
      '"sulfuric acid" comes from the sulfate ion, SO<sub>4</sub><sup>2−</sup>.',
      'Add enough H⁺ to cancel the charge (2 H): H<sub>2</sub>SO<sub>4</sub>.']],
    ['phosphorous acid', [
      '"phosphorous acid" comes from the hydrogen phosphite ion, HPO<sub>3</sub><sup>2−</sup>.',
      'Add enough H⁺ to cancel the charge (2 H): H<sub>3</sub>PO<sub>3</sub>.']],
    ['hydrogen sulfide', ['Hydrogen + sulfide (S<sup>2−</sup>) → one H for each negative charge: H<sub>2</sub>S.']],
    ['dinitrogen pentoxide', [
      'Two nonmetals with Greek prefixes → covalent: 2 nitrogen and 5 oxygen.',
      'Write the prefixes as subscripts (do not reduce): N<sub>2</sub>O<sub>5</sub>.']],
    ['carbon monoxide', [
      'Two nonmetals with Greek prefixes → covalent: 1 carbon and 1 oxygen.',
      'Write the prefixes as subscripts (do not reduce): CO.']],
    ['copper(II) sulfate monohydrate', [
      'Cation: copper(II) = Cu<sup>2+</sup>; anion: sulfate = SO<sub>4</sub><sup>2−</sup>.',
      'Balance the charges: 1 × (+2) + 1 × (-2) = 0 → CuSO<sub>4</sub>.',
      '"monohydrate" = 1 water molecule: ·H₂O.',
      UNLISTED('CuSO<sub>4</sub>·H<sub>2</sub>O')]],
    ['sodium carbonate decahydrate', [
      'Cation: sodium = Na<sup>+</sup>; anion: carbonate = CO<sub>3</sub><sup>2−</sup>.',
      'Balance the charges: 2 × (+1) + 1 × (-2) = 0 → Na<sub>2</sub>CO<sub>3</sub>.',
      '"decahydrate" = 10 water molecules: ·10H₂O.']],
  ];
  for (const [name, steps] of cases) assert.deepStrictEqual(caseless(plain(toFormula(name))).steps, caseless({ steps }).steps, name);
  // The first two steps of ammonium phosphate; what follows them is the compounds table's to say.
  assert.deepStrictEqual(toFormula('ammonium phosphate').steps.slice(0, 2), [
    'Cation: ammonium = NH<sub>4</sub><sup>+</sup>; anion: phosphate = PO<sub>4</sub><sup>3−</sup>.',
    'Balance the charges: 3 × (+1) + 1 × (-3) = 0 → (NH<sub>4</sub>)<sub>3</sub>PO<sub>4</sub>.']);
});

test('every cation with every anion: the name gives the composed formula', () => {
  const bonded = new Set(COMPOUNDS.filter((r) => r.bond).map((r) => r.f)), other = [];
  for (const c of ENG.CATS) {
    for (const a of ENG.ANS) {
      const name = ENG.bare(c.n) + ' ' + ENG.bare(a.n), r = toFormula(name), f = ENG.ionicFormula(c, a).f;
      // Aluminum nitride is read first as the network solid it is; a compound the compounds table says is
      // made of molecules or is a giant covalent structure (tin(IV) chloride) is covalent.
      const type = name === 'aluminum nitride' || bonded.has(f) ? 'covalent' : 'ionic';
      // A name that two anions share (carbide: C⁴⁻, and C₂²⁻ of the acetylides) means the anion whose
      // compound with this cation the table lists: calcium carbide is CaC₂.
      const meant = compose.anionFor(c, ENG.bare(a.n).toLowerCase());
      if (meant !== a) other.push(name);
      assert.deepStrictEqual(r && [r.f, r.type], [ENG.ionicFormula(c, meant).f, type], name);
    }
  }
  assert.deepStrictEqual(other, ['lithium carbide', 'sodium carbide', 'calcium carbide', 'strontium carbide', 'barium carbide']);
});

test('traditional names give the same formula as the systematic names', () => {
  const tm = ENG.CATS.filter((c) => c.k === 'tm' && /ous|ic/.test(c.old || ''));
  const bi = ENG.ANS.filter((a) => /^bi/.test(a.old || ''));
  assert.ok(tm.some((c) => c.old === 'mercurous ion') && bi.some((a) => a.old === 'bicarbonate ion'));
  for (const c of tm) {
    for (const a of ENG.ANS) {
      const old = ENG.bare(c.old) + ' ' + ENG.bare(a.n), sys = ENG.bare(c.n) + ' ' + ENG.bare(a.n);
      assert.strictEqual(toFormula(old).f, toFormula(sys).f, old);
    }
  }
  for (const a of bi) {
    for (const c of ENG.CATS) {
      const old = ENG.bare(c.n) + ' ' + ENG.bare(a.old), sys = ENG.bare(c.n) + ' ' + ENG.bare(a.n);
      assert.strictEqual(toFormula(old).f, toFormula(sys).f, old);
    }
  }
});

test('text taken from the name never reaches a step unescaped', () => {
  // A word that matches nothing never reaches a step; whatever reaches one is checked against a table.
  for (const name of ['<b>iron(III)</b> sulfate', 'iron(III) <img src=x>', 'sodium <i>chloride</i>',
    '"sulfuric acid"', "o'neill(ii) oxide"]) {
    const r = toFormula(name);
    assert.ok(r && r.err !== undefined, name);
  }
  for (const r of [toFormula('osmium(viii) oxide'), toFormula('sulfuric acid')]) {
    for (const s of r.steps) assert.doesNotMatch(s.replace(/<\/?(sub|sup)>/g, ''), /[<>]/);
  }
});
