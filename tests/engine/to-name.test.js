// Formula to name: the tests in their order, the candidate anions, every step and message text.
import test from 'node:test';
import assert from 'node:assert';
import { loadEngine } from './lib.js';
import * as facts from '../../page/compound-facts.js';
import { COMPOUNDS } from '../../page/compounds.js';

const { ENG } = loadEngine();
const toName = ENG.formulaToName;
const plain = (o) => JSON.parse(JSON.stringify(o));

const NOT_RECOGNISED = 'Not recognised. Check capital letters (Co = cobalt, CO = carbon monoxide) and subscripts.';
const ION = 'This looks like an ion (it has a charge). Enter a neutral compound, or see the Ionarium table for ion names.';
const HG1 = 'Mercury(I) exists only as the pair Hg₂²⁺, so its formulas contain Hg₂ — e.g. Hg₂Cl₂, not HgCl.';
const ZERO = 'A subscript of 0 would mean none of that atom or ion: leave it out, or write the right count.';
// Messages are HTML like the steps: the metal's only ion stands in sub- and superscript markup.
// Silver forms Ag⁺ only in its common compounds (AgF₂ holds silver(II)): the message says so of every metal.
const fixedErr = (Element, ion) => 'The charges do not balance with the common ions in this tool. ' + Element +
  ' forms only ' + ion + ' in its common compounds; check the subscripts (e.g. NaCl, not NaCl₂).';
// Hydrates of acids exist (oxalic acid dihydrate): the message says what the tool names, not what exists.
const HYDRATE_ERR = 'This tool names hydrates of salts (ionic compounds) only.';
const NOTE = 'Note: the formula is usually written ';
// The note on counts that are not the lowest ratio of the ions, with the formula as it is written.
const RATIO = (f) => `Note: the formula is written ${f}: an ionic formula gives the lowest whole-number ratio of the ions.`;
// What the converter says where the compounds table does not vouch for a compound: the table's reason for
// a pair it rejects (taken from the table, so that a reworded reason needs no change here), or that the
// table does not list it.
const ionOf = (f, q) => ENG.CATS.concat(ENG.ANS).find((i) => i.f === f && i.q === q);
const REJECTED = (html, [cf, cq], [af, aq]) =>
  `Naming exercise: ${html} does not exist as written. ${facts.pairFact(ionOf(cf, cq), ionOf(af, aq)).why}`;
const UNLISTED = (html) => `Naming exercise: ${html} is not in this tool's compounds table, so whether it exists is not said here.`;

test('names: the edge cases, by name and type', () => {
  const cases = [
    ['Fe2(SO4)3', 'iron(III) sulfate', 'ionic'],
    ['Hg2Cl2', 'mercury(I) chloride', 'ionic'],
    ['Hg4Cl4', 'mercury(I) chloride', 'ionic'],
    // Mercury(II) chloride is made of linear Cl–Hg–Cl molecules, as the compounds table says.
    ['HgCl2', 'mercury(II) chloride', 'covalent'],
    ['(Hg2)3(PO4)2', 'mercury(I) phosphate', 'ionic'],
    ['Na2O2', 'sodium peroxide', 'ionic'],
    ['KO2', 'potassium superoxide', 'ionic'],
    ['BaO2', 'barium peroxide', 'ionic'],
    ['PbO2', 'lead(IV) oxide', 'ionic'],
    ['MnO2', 'manganese(IV) oxide', 'ionic'],
    ['CrO2', 'chromium(IV) oxide', 'ionic'],
    ['Ca2O2', 'calcium oxide', 'ionic'],
    ['FeS2', 'iron(II) disulfide', 'ionic'],
    ['CaC2', 'calcium carbide (acetylide)', 'ionic'],
    ['Al4C3', 'aluminum carbide', 'ionic'],
    ['NaN3', 'sodium azide', 'ionic'],
    ['Na3N', 'sodium nitride', 'ionic'],
    ['K3[Fe(CN)6]', 'potassium hexacyanidoferrate(III)', 'ionic'],
    ['K3(Fe(CN)6)', 'potassium hexacyanidoferrate(III)', 'ionic'],
    ['K4[Fe(CN)6]', 'potassium hexacyanidoferrate(II)', 'ionic'],
    ['Fe4[Fe(CN)6]3', 'iron(III) hexacyanidoferrate(II)', 'ionic'],
    ['CuO2', 'copper(II) peroxide', 'ionic'],
    ['KMnO4', 'potassium permanganate', 'ionic'],
    ['K2MnO4', 'potassium manganate', 'ionic'],
    ['NH4(NO3)', 'ammonium nitrate', 'ionic'],
    ['(NH4)2SO4', 'ammonium sulfate', 'ionic'],
    ['HfO2', 'hafnium(IV) oxide', 'ionic'],
    ['OsO4', 'osmium(VIII) oxide', 'covalent'],
    ['Fe3O4', 'iron(II,III) oxide', 'ionic'],
    ['Pb3O4', 'lead(II,IV) oxide', 'ionic'],
    ['Fe3O4·2H2O', 'iron(II,III) oxide dihydrate', 'hydrate'],
    ['CuSO4·5H2O', 'copper(II) sulfate pentahydrate', 'hydrate'],
    ['CuSO4*5H2O', 'copper(II) sulfate pentahydrate', 'hydrate'],
    ['CuSO₄·5H₂O', 'copper(II) sulfate pentahydrate', 'hydrate'],
    ['  CuSO4 • 5 H2O ', 'copper(II) sulfate pentahydrate', 'hydrate'],
    ['Na2CO3∙10H2O', 'sodium carbonate decahydrate', 'hydrate'],
    ['CuSO4·H2O', 'copper(II) sulfate monohydrate', 'hydrate'],
    ['CuSO4.12H2O', 'copper(II) sulfate dodecahydrate', 'hydrate'],
    ['CuSO4.0H2O', 'copper(II) sulfate', 'ionic'],
    ['HCl', 'hydrochloric acid', 'acid'],
    ['H2SO4', 'sulfuric acid', 'acid'],
    ['HN3', 'hydrazoic acid', 'acid'],
    ['HC2H3O2', 'acetic acid', 'acid'],
    ['CH3CO2H', 'acetic acid', 'acid'],
    ['CH3COOH', 'acetic acid', 'acid'],
    ['HCO2H', 'formic acid', 'acid'],
    ['C6H5COOH', 'benzoic acid', 'acid'],
    ['H3PO3', 'phosphorous acid', 'acid'],
    ['H2S', 'hydrosulfuric acid', 'acid'],
    ['H2Se', 'hydrogen selenide', 'covalent'],
    ['H2Te', 'hydrogen telluride', 'covalent'],
    // Other counts of hydrogen are no hydrogen compound of that name: they take the Greek prefixes.
    ['H2Cl', 'dihydrogen monochloride', 'covalent'],
    ['H7Cl', 'heptahydrogen monochloride', 'covalent'],
    ['HCl5', 'hydrogen pentachloride', 'covalent'],
    ['H9Br9', 'nonahydrogen nonabromide', 'covalent'],
    ['HSe', 'hydrogen monoselenide', 'covalent'],
    ['H3Te2', 'trihydrogen ditelluride', 'covalent'],
    ['H2F2', 'dihydrogen difluoride', 'covalent'],
    ['H2O', 'water', 'common'],
    ['NH3', 'ammonia', 'common'],
    ['H2O2', 'hydrogen peroxide', 'common'],
    ['SiC', 'silicon carbide', 'covalent'],
    ['BN', 'boron nitride', 'covalent'],
    ['AlN', 'aluminum nitride', 'covalent'],
    ['CO', 'carbon monoxide', 'covalent'],
    ['N2O5', 'dinitrogen pentoxide', 'covalent'],
    ['P4O10', 'tetraphosphorus decoxide', 'covalent'],
    ['N2O4', 'dinitrogen tetroxide', 'covalent'],
    ['CO2', 'carbon dioxide', 'covalent'],
    ['SO3', 'sulfur trioxide', 'covalent'],
    ['SiCl4', 'silicon tetrachloride', 'covalent'],
    ['GeCl4', 'germanium tetrachloride', 'covalent'],
    ['XeF4', 'xenon tetrafluoride', 'covalent'],
    ['Na-Cl', 'sodium chloride', 'ionic'],
    ['N a C l', 'sodium chloride', 'ionic'],
    ['TiO', 'titanium(II) oxide', 'ionic'],
    ['TiO2', 'titanium(IV) oxide', 'ionic'],
  ];
  for (const [f, name, type] of cases) {
    const r = toName(f);
    assert.ok(r && !r.err, `${f}: ${JSON.stringify(r)}`);
    assert.deepStrictEqual([r.name, r.type], [name, type], f);
  }
});

const BRACKETS = (fit) => `The symbols and numbers fit ${fit}, but the brackets are missing: brackets go round a polyatomic ion only when there is more than one of it, with the subscript outside.`;

test('messages: the error cases, with their exact texts', () => {
  const cases = [
    ['HgCl', HG1],
    ['Hg3Cl3', HG1],
    ['CuSO4 5H2O', NOT_RECOGNISED],
    ['CuSO4..H2O', 'Use only one dot (for a hydrate).'],
    ['CuSO4·5H2O·H2O', 'Use only one dot (for a hydrate).'],
    ['CuSO4.5H2', 'Hydrate part must look like 5H2O.'],
    ['CuSO4.5h2o', 'Hydrate part must look like 5H2O.'],
    ['CuSO4.', 'Hydrate part must look like 5H2O.'],
    ['CO2·H2O', HYDRATE_ERR],
    ['HCl·H2O', HYDRATE_ERR],
    ['H2O·H2O', HYDRATE_ERR],
    ['O3', 'O3 is the element oxygen (molecules of 3 atoms, called ozone), not a compound.'],
    ['O2', 'O2 is the element oxygen (molecules of 2 atoms), not a compound.'],
    ['Cl2', 'Cl2 is the element chlorine (molecules of 2 atoms), not a compound.'],
    ['P4', 'P4 is the element phosphorus (molecules of 4 atoms), not a compound.'],
    ['Fe2', 'Fe2 is the element iron (molecules of 2 atoms), not a compound.'],
    ['O02', 'O02 is the element oxygen (molecules of 02 atoms), not a compound.'],
    ['Co', 'Co is the element cobalt, not a compound. For a compound of two elements, use two capital letters (e.g. CO).'],
    ['Cs', 'Cs is the element cesium, not a compound. For a compound of two elements, use two capital letters (e.g. CS).'],
    ['Hf', 'Hf is the element hafnium, not a compound. For a compound of two elements, use two capital letters (e.g. HF).'],
    ['Na', 'Na is the element sodium, not a compound.'],
    ['H', 'H is the element hydrogen, not a compound.'],
    ['C11O2', 'Subscripts above 10 are outside the prefix range.'],
    ['C2O11', 'Subscripts above 10 are outside the prefix range.'],
    ['C99999999999999999999O2', 'Subscripts above 10 are outside the prefix range.'],
    ['SXe', 'Second element cannot be named with -ide here.'],
    ['NaCl2', fixedErr('Sodium', 'Na<sup>+</sup>')],
    ['AgO', fixedErr('Silver', 'Ag<sup>+</sup>')],
    ['CaOH2', BRACKETS('Ca(OH)<sub>2</sub>, calcium hydroxide')],
    ['Al2SO43', BRACKETS('Al<sub>2</sub>(SO<sub>4</sub>)<sub>3</sub>, aluminum sulfate')],
    ['Al2O', fixedErr('Aluminum', 'Al<sup>3+</sup>')],
    ['MnO4', 'MnO<sub>4</sub> is the permanganate ion MnO<sub>4</sub><sup>−</sup> or the manganate ion MnO<sub>4</sub><sup>2−</sup>: an ion, not a compound. Pair it with a cation, for example NaMnO<sub>4</sub>.'],
    ['Cr2O7', 'Cr<sub>2</sub>O<sub>7</sub> is the dichromate ion Cr<sub>2</sub>O<sub>7</sub><sup>2−</sup>: an ion, not a compound. Pair it with a cation, for example Na<sub>2</sub>Cr<sub>2</sub>O<sub>7</sub>.'],
    ['nacl', NOT_RECOGNISED],
    ['Kcl', NOT_RECOGNISED],
    ['NaCl(', fixedErr('Sodium', 'Na<sup>+</sup>')],
    ['Fe2(SO4', NOT_RECOGNISED],
    ['2NaCl', NOT_RECOGNISED],
    ['constructor', NOT_RECOGNISED],
    ['__proto__', NOT_RECOGNISED],
    ['SO4 2-', ION],
    ['Na+', ION],
    ['SO₄²⁻', ION],
    ['Fe^3', ION],
    ['Cl−', ION],
    ['Na+Cl', ION],
  ];
  for (const [f, err] of cases) assert.deepStrictEqual({ err: toName(f).err }, { err }, f);
});

// A written subscript of 0 inside the compound would name a compound without that part: it is refused.
test('a written subscript of 0 inside the compound gets its own message; a hydrate count of 0 is no hydrate', () => {
  for (const f of ['C0O2', 'CO0', 'Na0Cl', 'O0', 'Fe2(SO4)0', '(NH4)0Cl', 'Na00Cl', 'CuSO0·5H2O']) {
    assert.deepStrictEqual(toName(f), { err: ZERO, code: 'zero', args: {} }, f);
  }
  // A zero inside a larger count, or before another digit, is an ordinary count.
  assert.strictEqual(toName('P4O10').name, 'tetraphosphorus decoxide');
  assert.strictEqual(toName('Na01Cl').name, 'sodium chloride');
  assert.deepStrictEqual(plain(toName('CuSO4·00H2O')), plain(toName('CuSO4')));
});

test('empty input, or input that normalises to nothing, gives null; so does a non-text argument', () => {
  for (const x of ['', '   ', '\t\n', '\u00a0\ufeff', '²³', undefined, null, 42, {}, ['NaCl']]) {
    assert.strictEqual(toName(x), null, JSON.stringify(x));
  }
});

test('worked example Fe2(SO4)3: all steps', () => {
  assert.deepStrictEqual(plain(toName('Fe2(SO4)3')), {
    name: 'iron(III) sulfate', type: 'ionic', steps: [
      'It starts with a metal, iron, so it is an ionic compound: name the cation, then the anion.',
      'Anion: SO<sub>4</sub><sup>2−</sup> = sulfate (3 of them, total charge −6).',
      'Cation charge must balance: 6 ÷ 2 → Fe<sup>3+</sup>; the metal has more than one possible charge, so add a Roman numeral: iron(III).',
    ],
  });
});

test('ionic steps: mercury(I) units, ammonium, fixed-charge cations, less common charges and the note', () => {
  const HG2 = 'Hg<sub>2</sub><sup>2+</sup>';
  const cases = [
    ['Hg2Cl2', [
      'It starts with a metal, mercury, so it is an ionic compound: name the cation, then the anion.',
      'Anion: Cl<sup>−</sup> = chloride (2 of them, total charge −2).',
      `Cation charge must balance: 2 ÷ 1 Hg₂ unit → ${HG2}; mercury(I): mercury(I).`]],
    // Two Hg₂ units where one will do: the note names the reduced formula (HgCl would not be, as Hg₂ is whole).
    ['Hg4Cl4', [
      'It starts with a metal, mercury, so it is an ionic compound: name the cation, then the anion.',
      'Anion: Cl<sup>−</sup> = chloride (4 of them, total charge −4).',
      `Cation charge must balance: 4 ÷ 2 Hg₂ units → ${HG2}; mercury(I): mercury(I).`,
      RATIO('Hg<sub>2</sub>Cl<sub>2</sub>')]],
    // The compounds table rejects the pair: the name is given as a naming exercise, with the table's reason,
    // and the compound is not said to be ionic, only named as one.
    ['(Hg2)3(PO4)2', [
      'It starts with a metal, mercury, so it is named as an ionic compound: name the cation, then the anion.',
      'Anion: PO<sub>4</sub><sup>3−</sup> = phosphate (2 of them, total charge −6).',
      `Cation charge must balance: 6 ÷ 3 Hg₂ units → ${HG2}; mercury(I): mercury(I).`,
      REJECTED('(Hg<sub>2</sub>)<sub>3</sub>(PO<sub>4</sub>)<sub>2</sub>', ['Hg2', 2], ['PO4', -3])]],
    ['NH4(NO3)', [
      'It starts with the ammonium ion (NH₄⁺), so it is an ionic compound: name the cation, then the anion.',
      'Anion: NO<sub>3</sub><sup>−</sup> = nitrate.',
      'Cation: NH<sub>4</sub><sup>+</sup> = ammonium (only one common charge, so no Roman numeral).',
      NOTE + 'NH<sub>4</sub>NO<sub>3</sub>.']],
    ['Ca2O2', [
      'It starts with a metal, calcium, so it is an ionic compound: name the cation, then the anion.',
      'Anion: O<sup>2−</sup> = oxide (2 of them, total charge −4).',
      'Cation: Ca<sup>2+</sup> = calcium (only one common charge, so no Roman numeral).',
      RATIO('CaO')]],
    ['K3(Fe(CN)6)', [
      'It starts with a metal, potassium, so it is an ionic compound: name the cation, then the anion.',
      'Anion: Fe(CN)<sub>6</sub><sup>3−</sup> = hexacyanidoferrate(III).',
      'Cation: K<sup>+</sup> = potassium (only one common charge, so no Roman numeral).',
      NOTE + 'K<sub>3</sub>[Fe(CN)<sub>6</sub>].']],
    // Hafnium(IV) is hafnium's usual charge: no less-usual step.
    ['HfO2', [
      'It starts with a metal, hafnium, so it is an ionic compound: name the cation, then the anion.',
      'Anion: O<sup>2−</sup> = oxide (2 of them, total charge −4).',
      'Cation charge must balance: 4 ÷ 1 → Hf<sup>4+</sup>; the metal has more than one possible charge, so add a Roman numeral: hafnium(IV).']],
    // A less usual charge says so, and claims nothing: the table does not list the compound.
    ['MnCl6', [
      'It starts with a metal, manganese, but at +6 manganese forms no simple ion, so the name gives its oxidation state.',
      'Chlorine counts −1: 6 × (−1) = −6, so 6 ÷ 1 → +6 for each manganese atom. This is an oxidation state, not the charge of an ion.',
      'Manganese(VI) is a less usual oxidation state of manganese.',
      'The Stock name gives the oxidation state as a Roman numeral: manganese(VI) chloride.',
      UNLISTED('MnCl<sub>6</sub>')]],
    ['NiCl3', [
      'It starts with a metal, nickel, so it is named as an ionic compound: name the cation, then the anion.',
      'Anion: Cl<sup>−</sup> = chloride (3 of them, total charge −3).',
      'Cation charge must balance: 3 ÷ 1 → Ni<sup>3+</sup>; the metal has more than one possible charge, so add a Roman numeral: nickel(III).',
      'Nickel(III) is a less usual charge for nickel.',
      UNLISTED('NiCl<sub>3</sub>')]],
    // A metal of one charge only is named without a numeral, like a fixed-charge metal.
    ['Y2O3', [
      'It starts with a metal, yttrium, so it is an ionic compound: name the cation, then the anion.',
      'Anion: O<sup>2−</sup> = oxide (3 of them, total charge −6).',
      'Cation: Y<sup>3+</sup> = yttrium (only one common charge, so no Roman numeral).']],
    // Where the table says a metal compound is made of molecules, or is a giant covalent structure, the
    // Roman numeral is an oxidation state, not the charge of an ion.
    ['OsO4', [
      'It starts with a metal, osmium, but at +8 osmium forms a molecular oxide, not one made of ions.',
      'Oxygen counts −2: 4 × (−2) = −8, so 8 ÷ 1 → +8 for each osmium atom. This is an oxidation state, not the charge of an ion.',
      'The Stock name gives the oxidation state as a Roman numeral: osmium(VIII) oxide.']],
    ['TiCl4', [
      'It starts with a metal, titanium, but at +4 titanium forms a molecular chloride, not one made of ions.',
      'Chlorine counts −1: 4 × (−1) = −4, so 4 ÷ 1 → +4 for each titanium atom. This is an oxidation state, not the charge of an ion.',
      'The Stock name gives the oxidation state as a Roman numeral: titanium(IV) chloride.']],
    ['V2O5', [
      'It starts with a metal, vanadium, but V<sub>2</sub>O<sub>5</sub> is a giant covalent structure (a network, layers or chains), not made of ions.',
      'Oxygen counts −2: 5 × (−2) = −10, so 10 ÷ 2 → +5 for each vanadium atom. This is an oxidation state, not the charge of an ion.',
      'The Stock name gives the oxidation state as a Roman numeral: vanadium(V) oxide.']],
    ['BeCl2', [
      'It starts with a metal, beryllium, but BeCl<sub>2</sub> is a giant covalent structure (a network, layers or chains), not made of ions.',
      'Chlorine counts −1: 2 × (−1) = −2, so 2 ÷ 1 → +2 for each beryllium atom. This is an oxidation state, not the charge of an ion.',
      'Beryllium has one common oxidation state, so the name needs no Roman numeral: beryllium chloride.']],
    // A common generated charge has no less-common step.
    ['MnO2', [
      'It starts with a metal, manganese, so it is an ionic compound: name the cation, then the anion.',
      'Anion: O<sup>2−</sup> = oxide (2 of them, total charge −4).',
      'Cation charge must balance: 4 ÷ 1 → Mn<sup>4+</sup>; the metal has more than one possible charge, so add a Roman numeral: manganese(IV).']],
    ['TiO2', [
      'It starts with a metal, titanium, so it is an ionic compound: name the cation, then the anion.',
      'Anion: O<sup>2−</sup> = oxide (2 of them, total charge −4).',
      'Cation charge must balance: 4 ÷ 1 → Ti<sup>4+</sup>; the metal has more than one possible charge, so add a Roman numeral: titanium(IV).']],
  ];
  for (const [f, steps] of cases) assert.deepStrictEqual(plain(toName(f).steps), steps, f);
});

test('hydrate steps: Greek prefix up to 12, hemi- for a half, the number and a hyphen above', () => {
  // The hydrate step, and the step that follows it where the table does not list the hydrate.
  const cases = [
    ['CuSO4·H2O', '·H₂O → "monohydrate" (Greek prefix for 1 water molecule).', UNLISTED('CuSO<sub>4</sub>·H<sub>2</sub>O')],
    ['CuSO4·1H2O', '·H₂O → "monohydrate" (Greek prefix for 1 water molecule).', UNLISTED('CuSO<sub>4</sub>·H<sub>2</sub>O')],
    ['CuSO4·5H2O', '·5H₂O → "pentahydrate" (Greek prefix for 5 water molecules).'],
    ['CuSO4·05H2O', '·5H₂O → "pentahydrate" (Greek prefix for 5 water molecules).'],
    ['Na2CO3·10H2O', '·10H₂O → "decahydrate" (Greek prefix for 10 water molecules).'],
    ['CuSO4.11H2O', '·11H₂O → "undecahydrate" (Greek prefix for 11 water molecules).', UNLISTED('CuSO<sub>4</sub>·11H<sub>2</sub>O')],
    ['CuSO4.12H2O', '·12H₂O → "dodecahydrate" (Greek prefix for 12 water molecules).', UNLISTED('CuSO<sub>4</sub>·12H<sub>2</sub>O')],
    ['CuSO4.13H2O', '·13H₂O → "13-hydrate" (above twelve the number itself stands in place of a Greek prefix).', UNLISTED('CuSO<sub>4</sub>·13H<sub>2</sub>O')],
    ['CaSO4·½H2O', '·½H₂O → "hemihydrate" (hemi- = one half: one water molecule for every two formula units).'],
    ['CaSO4·0.5H2O', '·½H₂O → "hemihydrate" (hemi- = one half: one water molecule for every two formula units).'],
    ['CaSO4·1/2H2O', '·½H₂O → "hemihydrate" (hemi- = one half: one water molecule for every two formula units).'],
    ['Fe3O4·2H2O', '·2H₂O → "dihydrate" (Greek prefix for 2 water molecules).', UNLISTED('Fe<sub>3</sub>O<sub>4</sub>·2H<sub>2</sub>O')],
  ];
  for (const [f, step, after] of cases) {
    const r = toName(f);
    assert.deepStrictEqual(r.steps.slice(after ? -2 : -1), after ? [step, after] : [step], f);
    assert.strictEqual(r.steps.filter((s) => s.includes('hydrate"')).length, 1, f);
  }
  // The salt written as two formula units with one water between them is the hemihydrate, with a note.
  for (const f of ['(CaSO4)2·H2O', '2CaSO4·H2O']) {
    const r = toName(f);
    assert.deepStrictEqual([r.name, r.steps.slice(-1)[0]], ['calcium sulfate hemihydrate',
      'Note: the formula is written CaSO<sub>4</sub>·½H<sub>2</sub>O, the water for one formula unit.'], f);
  }
  // No hydrate step for a count of 0, and the result is that of the salt alone.
  assert.deepStrictEqual(plain(toName('CuSO4.0H2O')), plain(toName('CuSO4')));
});

// HCN and HN3 are liquids at room temperature: the name without water is that of the pure compound.
test('acids: steps by the anion ending, and the name of the pure compound for -ide anions only', () => {
  const first = (b, ion) => `Formula starts with H and the rest is the ${b} ion (${ion}) → an acid (when dissolved in water).`;
  const cases = [
    ['HCl', 'hydrochloric acid', 'hydrogen chloride', [first('chloride', 'Cl<sup>−</sup>'),
      'Anion ends in -ide → "hydro-…-ic acid": hydrochloric acid.',
      'As the pure compound (not in water) it is named "hydrogen chloride".']],
    ['HCN', 'hydrocyanic acid', 'hydrogen cyanide', [first('cyanide', 'CN<sup>−</sup>'),
      'Anion ends in -ide → "hydro-…-ic acid": hydrocyanic acid.',
      'As the pure compound (not in water) it is named "hydrogen cyanide".']],
    ['HN3', 'hydrazoic acid', 'hydrogen azide', [first('azide', 'N<sub>3</sub><sup>−</sup>'),
      'Special name: the acid of the azide ion is hydrazoic acid.',
      'As the pure compound (not in water) it is named "hydrogen azide".']],
    ['H2SO4', 'sulfuric acid', null, [first('sulfate', 'SO<sub>4</sub><sup>2−</sup>'),
      'Anion ends in -ate → "-ic acid": sulfuric acid.']],
    ['HClO', 'hypochlorous acid', null, [first('hypochlorite', 'ClO<sup>−</sup>'),
      'Anion ends in -ite → "-ous acid": hypochlorous acid.']],
    ['H3PO3', 'phosphorous acid', null, [first('hydrogen phosphite', 'HPO<sub>3</sub><sup>2−</sup>'),
      'Anion ends in -ite → "-ous acid": phosphorous acid.']],
    ['HC2H3O2', 'acetic acid', null, [first('acetate', 'CH<sub>3</sub>COO<sup>−</sup>'),
      'Anion ends in -ate → "-ic acid": acetic acid.']],
  ];
  for (const [f, name, alt, steps] of cases) {
    assert.deepStrictEqual(plain(toName(f)), { name, type: 'acid', steps, alt }, f);
  }
});

test('covalent names: prefixes, the vowel before "oxide", alt2, metalloids and the ion note', () => {
  const both = (a, b) => `Both ${a} and ${b} are nonmetals → covalent (molecular) compound: use Greek prefixes.`;
  const firstOne = (e) => `First element: no "mono-" for the first element + ${e}.`;
  const cases = [
    // The 2005 IUPAC rules keep the vowel (monooxide) and allow monoxide: both are given.
    ['CO', 'carbon monoxide', 'carbon monooxide', [both('carbon', 'oxygen'), firstOne('carbon'),
      'Second element: mono- + oxide (mono + oxide → monoxide; the 2005 IUPAC rules keep the vowel: monooxide. Both are accepted.).']],
    ['CO2', 'carbon dioxide', null, [both('carbon', 'oxygen'), firstOne('carbon'), 'Second element: di- + oxide.']],
    ['N2O3', 'dinitrogen trioxide', null, [both('nitrogen', 'oxygen'), 'First element: di- + nitrogen.',
      'Second element: tri- + oxide.']],
    ['N2O5', 'dinitrogen pentoxide', 'dinitrogen pentaoxide', [both('nitrogen', 'oxygen'),
      'First element: di- + nitrogen.',
      'Second element: penta- + oxide (US textbooks drop the final a/o before "oxide": pentoxide; the 2005 IUPAC rules keep it: pentaoxide. Both are accepted.).']],
    ['P4O10', 'tetraphosphorus decoxide', 'tetraphosphorus decaoxide', [both('phosphorus', 'oxygen'),
      'First element: tetra- + phosphorus.',
      'Second element: deca- + oxide (US textbooks drop the final a/o before "oxide": decoxide; the 2005 IUPAC rules keep it: decaoxide. Both are accepted.).']],
    ['N2O4', 'dinitrogen tetroxide', 'dinitrogen tetraoxide', [both('nitrogen', 'oxygen'),
      'First element: di- + nitrogen.',
      'Second element: tetra- + oxide (US textbooks drop the final a/o before "oxide": tetroxide; the 2005 IUPAC rules keep it: tetraoxide. Both are accepted.).']],
    // No vowel is dropped before any other root.
    ['CCl4', 'carbon tetrachloride', null, [both('carbon', 'chlorine'), firstOne('carbon'),
      'Second element: tetra- + chloride.']],
    ['SiCl4', 'silicon tetrachloride', null, [
      'Both silicon and chlorine are nonmetals (or metalloids) → covalent (molecular) compound: use Greek prefixes.',
      firstOne('silicon'), 'Second element: tetra- + chloride.']],
    // NO2 is the nitrite ion's formula and a real molecule too: the molecule is named, with the ion note.
    ['NO2', 'nitrogen dioxide', null, [
      'If you meant the polyatomic ion NO<sub>2</sub> (with a charge), that is an ion, not a neutral compound — see the Ionarium table.',
      both('nitrogen', 'oxygen'), firstOne('nitrogen'), 'Second element: di- + oxide.']],
  ];
  for (const [f, name, alt2, steps] of cases) {
    assert.deepStrictEqual(plain(toName(f)), { name, type: 'covalent', steps, alt2 }, f);
  }
  // Hydrogen with a group 16 or 17 element, in the real compound's counts only: no prefixes, neither alt nor alt2.
  for (const [f, root] of [['H2Se', 'selenide'], ['H2Te', 'telluride']]) {
    assert.deepStrictEqual(plain(toName(f)), { name: 'hydrogen ' + root, type: 'covalent', steps: [
      `Hydrogen compounds of group 16 and 17 elements are named without prefixes: hydrogen ${root}. Dissolved in water it acts as an acid.`] }, f);
  }
});

test('network solids, mixed oxides and common names: one step each', () => {
  const MIX = ' is a mixed oxide: it contains the metal in two charge states. ';
  // [formula, name, type, the step]; each mixed oxide's step gives that oxide's own ions and common name.
  const cases = [
    ['SiC', 'silicon carbide', 'covalent', 'SiC is a 1 : 1 network solid; the prefix mono- is normally left out: silicon carbide.'],
    ['AlN', 'aluminum nitride', 'covalent', 'AlN is a 1 : 1 network solid; the prefix mono- is normally left out: aluminum nitride.'],
    ['Fe3O4', 'iron(II,III) oxide', 'ionic', 'Fe<sub>3</sub>O<sub>4</sub>' + MIX +
      'Fe₃O₄ = FeO·Fe₂O₃: one Fe²⁺ and two Fe³⁺; the mineral is magnetite. Both charges are shown: iron(II,III) oxide.'],
    ['Pb3O4', 'lead(II,IV) oxide', 'ionic', 'Pb<sub>3</sub>O<sub>4</sub>' + MIX +
      'Pb₃O₄ = 2PbO·PbO₂: two Pb²⁺ and one Pb⁴⁺; it is called red lead. Both charges are shown: lead(II,IV) oxide.'],
    ['Co3O4', 'cobalt(II,III) oxide', 'ionic', 'Co<sub>3</sub>O<sub>4</sub>' + MIX +
      'Co₃O₄ = CoO·Co₂O₃: one Co²⁺ and two Co³⁺. Both charges are shown: cobalt(II,III) oxide.'],
    ['Mn3O4', 'manganese(II,III) oxide', 'ionic', 'Mn<sub>3</sub>O<sub>4</sub>' + MIX +
      'Mn₃O₄ = MnO·Mn₂O₃: one Mn²⁺ and two Mn³⁺; the mineral is hausmannite. Both charges are shown: manganese(II,III) oxide.'],
    ['H2O', 'water', 'common', 'H<sub>2</sub>O is always called by its common name, "water".'],
    ['N2H4', 'hydrazine', 'common', 'N<sub>2</sub>H<sub>4</sub> is always called by its common name, "hydrazine".'],
  ];
  for (const [f, name, type, step] of cases) {
    const r = plain(toName(f));
    assert.deepStrictEqual([Object.keys(r), r.name, r.type, r.steps], [['name', 'type', 'steps'], name, type, [step]], f);
  }
});

test('every composed cation-anion formula is named as an ionic compound, without a note', () => {
  // AlN is named as the network solid it is, and a compound that the compounds table says is made of
  // molecules or is a giant covalent structure (SnCl₄, BeCl₂) as covalent. Some formulas belong to two ion
  // pairs (CuO2: copper(I) superoxide or copper(II) peroxide; Cu2O2: copper(I) peroxide or copper(II) oxide
  // unreduced): the reading the compounds table vouches for wins, so a pair that the table rejects may be
  // named as the other pair, with the note on the lowest ratio.
  const bonded = new Set(COMPOUNDS.filter((r) => r.bond).map((r) => r.f)), noted = [];
  for (const c of ENG.CATS) {
    for (const a of ENG.ANS) {
      const f = ENG.ionicFormula(c, a).f, r = toName(f);
      const type = f === 'AlN' || bonded.has(f) ? 'covalent' : 'ionic';
      assert.ok(r && r.type === type, `${f}: ${JSON.stringify(r)}`);
      assert.ok(!r.steps.some((x) => x.startsWith(NOTE)), `${f} is named ${r.name} with a note`);
      if (r.steps.some((x) => x.startsWith('Note: '))) {
        const fact = facts.pairFact(c, a);
        assert.ok(fact && fact.by !== 'unchecked', `${f}: a note on a pair the table does not reject`);
        noted.push(f);
      }
    }
  }
  assert.deepStrictEqual(noted, ['Cu2O2', 'Hg2O2']);
  assert.deepStrictEqual([toName('Cu2O2').name, toName('Cu2O2').steps.slice(-1)[0]], ['copper(II) oxide', RATIO('CuO')]);
  assert.strictEqual(toName('Hg2S2').name, 'mercury(I) disulfide');
  assert.strictEqual(toName('Hg2(O2)2').name, 'mercury(I) superoxide');
  // An unreduced formula that is no pair's usual formula keeps the first reading and its note.
  assert.deepStrictEqual([toName('Ca2O2').name, toName('Ca2O2').steps.slice(-1)[0]], ['calcium oxide', RATIO('CaO')]);
});

test('each call returns a new record, and changing it changes nothing for the next call', () => {
  const a = toName('CuSO4·5H2O');
  a.steps.push('x');
  a.name = 'changed';
  assert.deepStrictEqual(plain(toName('CuSO4·5H2O')).steps.length, 4);
  assert.notStrictEqual(toName('HCl'), toName('HCl'));
});
