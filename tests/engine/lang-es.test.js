// Spanish names, stated: every ion row (its heading in the ion table and a compound that holds it) and every
// kind of compound (ionic with fixed and variable charges, polyatomic with brackets, mercury(I), peroxide,
// binary and oxo acids, hydrates, molecular with prefixes, common names), each read both ways through the
// converter: the formula gives the stated name, and the stated name, and each other name Spanish schools
// use, give the formula back.
import test from 'node:test';
import assert from 'node:assert';
import { loadEngine } from './lib.js';
import { IONS, XAN } from '../../page/ions.js';
import * as chem from '../../page/lang/chem.js';
import { refusal } from '../../page/lang/chem.js';

const { ENG } = loadEngine();
const isName = () => true, isFormula = () => false;
const key = (r) => r.f + ' ' + r.q;

// [ion row, its heading, a compound that holds it (null for an ion that forms no salt here), its name]
const ION_TABLE = [
    ['H 1', 'ion hidrógeno', null, null],
    ['Li 1', 'ion litio', 'LiCl', 'cloruro de litio'],
    ['Na 1', 'ion sodio', 'NaCl', 'cloruro de sodio'],
    ['K 1', 'ion potasio', 'KCl', 'cloruro de potasio'],
    ['Rb 1', 'ion rubidio', 'RbCl', 'cloruro de rubidio'],
    ['Cs 1', 'ion cesio', 'CsCl', 'cloruro de cesio'],
    ['Ag 1', 'ion plata', 'AgCl', 'cloruro de plata'],
    ['Be 2', 'ion berilio', 'BeCl2', 'cloruro de berilio'],
    ['Mg 2', 'ion magnesio', 'MgCl2', 'cloruro de magnesio'],
    ['Ca 2', 'ion calcio', 'CaCl2', 'cloruro de calcio'],
    ['Sr 2', 'ion estroncio', 'SrCl2', 'cloruro de estroncio'],
    ['Ba 2', 'ion bario', 'BaCl2', 'cloruro de bario'],
    ['Zn 2', 'ion cinc', 'ZnCl2', 'cloruro de cinc'],
    ['Cd 2', 'ion cadmio', 'CdCl2', 'cloruro de cadmio'],
    ['Al 3', 'ion aluminio', 'AlCl3', 'cloruro de aluminio'],
    ['Ga 3', 'ion galio', 'GaCl3', 'cloruro de galio'],
    ['Sc 3', 'ion escandio', 'ScCl3', 'cloruro de escandio'],
    ['Cu 1', 'ion cobre(I)', 'CuCl', 'cloruro de cobre(I)'],
    ['Cu 2', 'ion cobre(II)', 'CuCl2', 'cloruro de cobre(II)'],
    ['Fe 2', 'ion hierro(II)', 'FeCl2', 'cloruro de hierro(II)'],
    ['Fe 3', 'ion hierro(III)', 'FeCl3', 'cloruro de hierro(III)'],
    ['Co 2', 'ion cobalto(II)', 'CoCl2', 'cloruro de cobalto(II)'],
    ['Co 3', 'ion cobalto(III)', 'CoCl3', 'cloruro de cobalto(III)'],
    ['Ni 2', 'ion níquel(II)', 'NiCl2', 'cloruro de níquel(II)'],
    ['Mn 2', 'ion manganeso(II)', 'MnCl2', 'cloruro de manganeso(II)'],
    ['Mn 3', 'ion manganeso(III)', 'MnCl3', 'cloruro de manganeso(III)'],
    ['Cr 2', 'ion cromo(II)', 'CrCl2', 'cloruro de cromo(II)'],
    ['Cr 3', 'ion cromo(III)', 'CrCl3', 'cloruro de cromo(III)'],
    ['Sn 2', 'ion estaño(II)', 'SnCl2', 'cloruro de estaño(II)'],
    ['Sn 4', 'ion estaño(IV)', 'SnCl4', 'cloruro de estaño(IV)'],
    ['Pb 2', 'ion plomo(II)', 'PbCl2', 'cloruro de plomo(II)'],
    ['Pb 4', 'ion plomo(IV)', 'PbCl4', 'cloruro de plomo(IV)'],
    ['Hg 2', 'ion mercurio(II)', 'HgCl2', 'cloruro de mercurio(II)'],
    ['Hg2 2', 'ion mercurio(I)', 'Hg2Cl2', 'cloruro de mercurio(I)'],
    ['Au 1', 'ion oro(I)', 'AuCl', 'cloruro de oro(I)'],
    ['Au 3', 'ion oro(III)', 'AuCl3', 'cloruro de oro(III)'],
    ['Ti 4', 'ion titanio(IV)', 'TiCl4', 'cloruro de titanio(IV)'],
    ['Bi 3', 'ion bismuto(III)', 'BiCl3', 'cloruro de bismuto(III)'],
    ['NH4 1', 'ion amonio', 'NH4Cl', 'cloruro de amonio'],
    ['H3O 1', 'ion oxonio', null, null],
    ['H -1', 'ion hidruro', 'NaH', 'hidruro de sodio'],
    ['F -1', 'ion fluoruro', 'NaF', 'fluoruro de sodio'],
    ['Cl -1', 'ion cloruro', 'NaCl', 'cloruro de sodio'],
    ['Br -1', 'ion bromuro', 'NaBr', 'bromuro de sodio'],
    ['I -1', 'ion yoduro', 'NaI', 'yoduro de sodio'],
    ['O -2', 'ion óxido', 'Na2O', 'óxido de sodio'],
    ['S -2', 'ion sulfuro', 'Na2S', 'sulfuro de sodio'],
    ['Se -2', 'ion seleniuro', 'Na2Se', 'seleniuro de sodio'],
    ['N -3', 'ion nitruro', 'Na3N', 'nitruro de sodio'],
    ['P -3', 'ion fosfuro', 'Na3P', 'fosfuro de sodio'],
    ['OH -1', 'ion hidróxido', 'NaOH', 'hidróxido de sodio'],
    ['CN -1', 'ion cianuro', 'NaCN', 'cianuro de sodio'],
    ['OCN -1', 'ion cianato', 'NaOCN', 'cianato de sodio'],
    ['SCN -1', 'ion tiocianato', 'NaSCN', 'tiocianato de sodio'],
    ['N3 -1', 'ion azida', 'NaN3', 'azida de sodio'],
    ['NH2 -1', 'ion amida', 'NaNH2', 'amida de sodio'],
    ['HS -1', 'ion hidrogenosulfuro', 'NaHS', 'hidrogenosulfuro de sodio'],
    ['O2 -2', 'ion peróxido', 'Na2O2', 'peróxido de sodio'],
    ['O2 -1', 'ion superóxido', 'NaO2', 'superóxido de sodio'],
    ['CH3COO -1', 'ion acetato', 'NaCH3COO', 'acetato de sodio'],
    ['HCOO -1', 'ion formiato', 'NaHCOO', 'formiato de sodio'],
    ['C6H5COO -1', 'ion benzoato', 'NaC6H5COO', 'benzoato de sodio'],
    ['C2O4 -2', 'ion oxalato', 'Na2C2O4', 'oxalato de sodio'],
    ['HC2O4 -1', 'ion hidrogenooxalato', 'NaHC2O4', 'hidrogenooxalato de sodio'],
    ['CO3 -2', 'ion carbonato', 'Na2CO3', 'carbonato de sodio'],
    ['HCO3 -1', 'ion hidrogenocarbonato', 'NaHCO3', 'hidrogenocarbonato de sodio'],
    ['NO3 -1', 'ion nitrato', 'NaNO3', 'nitrato de sodio'],
    ['NO2 -1', 'ion nitrito', 'NaNO2', 'nitrito de sodio'],
    ['SO4 -2', 'ion sulfato', 'Na2SO4', 'sulfato de sodio'],
    ['HSO4 -1', 'ion hidrogenosulfato', 'NaHSO4', 'hidrogenosulfato de sodio'],
    ['SO3 -2', 'ion sulfito', 'Na2SO3', 'sulfito de sodio'],
    ['HSO3 -1', 'ion hidrogenosulfito', 'NaHSO3', 'hidrogenosulfito de sodio'],
    ['S2O3 -2', 'ion tiosulfato', 'Na2S2O3', 'tiosulfato de sodio'],
    ['PO4 -3', 'ion fosfato', 'Na3PO4', 'fosfato de sodio'],
    ['HPO4 -2', 'ion hidrogenofosfato', 'Na2HPO4', 'hidrogenofosfato de sodio'],
    ['H2PO4 -1', 'ion dihidrogenofosfato', 'NaH2PO4', 'dihidrogenofosfato de sodio'],
    ['HPO3 -2', 'ion hidrogenofosfito', 'Na2HPO3', 'hidrogenofosfito de sodio'],
    ['ClO4 -1', 'ion perclorato', 'NaClO4', 'perclorato de sodio'],
    ['ClO3 -1', 'ion clorato', 'NaClO3', 'clorato de sodio'],
    ['ClO2 -1', 'ion clorito', 'NaClO2', 'clorito de sodio'],
    ['ClO -1', 'ion hipoclorito', 'NaClO', 'hipoclorito de sodio'],
    ['BrO4 -1', 'ion perbromato', 'NaBrO4', 'perbromato de sodio'],
    ['BrO3 -1', 'ion bromato', 'NaBrO3', 'bromato de sodio'],
    ['BrO2 -1', 'ion bromito', 'NaBrO2', 'bromito de sodio'],
    ['BrO -1', 'ion hipobromito', 'NaBrO', 'hipobromito de sodio'],
    ['IO4 -1', 'ion peryodato', 'NaIO4', 'peryodato de sodio'],
    ['IO3 -1', 'ion yodato', 'NaIO3', 'yodato de sodio'],
    ['IO2 -1', 'ion yodito', 'NaIO2', 'yodito de sodio'],
    ['IO -1', 'ion hipoyodito', 'NaIO', 'hipoyodito de sodio'],
    ['MnO4 -1', 'ion permanganato', 'NaMnO4', 'permanganato de sodio'],
    ['MnO4 -2', 'ion manganato', 'Na2MnO4', 'manganato de sodio'],
    ['CrO4 -2', 'ion cromato', 'Na2CrO4', 'cromato de sodio'],
    ['Cr2O7 -2', 'ion dicromato', 'Na2Cr2O7', 'dicromato de sodio'],
    ['SiO3 -2', 'ion silicato', 'Na2SiO3', 'silicato de sodio'],
    ['SiO4 -4', 'ion ortosilicato', 'Na4SiO4', 'ortosilicato de sodio'],
    ['BO3 -3', 'ion borato', 'Na3BO3', 'borato de sodio'],
    ['AsO4 -3', 'ion arseniato', 'Na3AsO4', 'arseniato de sodio'],
    ['AsO3 -3', 'ion arsenito', 'Na3AsO3', 'arsenito de sodio'],
    ['Al(OH)4 -1', 'ion tetrahidroxidoaluminato', 'Na[Al(OH)4]', 'tetrahidroxidoaluminato de sodio'],
    ['Fe(CN)6 -4', 'ion hexacianidoferrato(II)', 'Na4[Fe(CN)6]', 'hexacianidoferrato(II) de sodio'],
    ['Fe(CN)6 -3', 'ion hexacianidoferrato(III)', 'Na3[Fe(CN)6]', 'hexacianidoferrato(III) de sodio'],
    ['S2 -2', 'ion disulfuro', 'Na2S2', 'disulfuro de sodio'],
    ['C -4', 'ion carburo', 'Na4C', 'metanuro de sodio'],
    ['C2 -2', 'ion carburo (acetiluro)', 'Na2C2', 'carburo de sodio'],
];

test('every ion row is in the table', () => {
  assert.deepStrictEqual(ION_TABLE.map((r) => r[0]), IONS.concat(XAN).map(key));
});

test('ion rows: the heading, read back; a compound that holds the ion, both ways', () => {
  const rows = new Map(IONS.concat(XAN).map((r) => [key(r), r]));
  for (const [k, heading, f, name] of ION_TABLE) {
    const row = rows.get(k);
    assert.strictEqual(chem.ionName('es', row).name, heading, k);
    // The heading, also written "ión", reads back to the row (the two carbides share "carburo").
    for (const t of [heading, heading.replace(/^ion /, 'ión '), heading.toUpperCase()]) {
      const back = chem.readIonName('es', t);
      assert.ok(back === row || (back && chem.ionName('es', back).bare === chem.ionName('es', row).bare), t);
    }
    if (!f) continue;
    const x = chem.convert('es', f, isFormula).res;
    assert.strictEqual(x.name, name, f);
    assert.strictEqual(chem.convert('es', name, isName).res.f, f, name);
  }
});

// [formula, type, the stated name, other names schools use (each read back to the formula)]
const COMPOUNDS = [
  // ionic, fixed charge
  ['NaCl', 'ionic', 'cloruro de sodio', ['cloruro sódico', 'sal común', 'Cloruro de Sodio']],
  ['CaCl2', 'ionic', 'cloruro de calcio', ['dicloruro de calcio', 'cloruro cálcico']],
  ['Al2O3', 'ionic', 'óxido de aluminio', ['trióxido de dialuminio', 'alúmina']],
  ['ZnO', 'ionic', 'óxido de cinc', ['óxido de zinc']],
  ['AgNO3', 'ionic', 'nitrato de plata', []],
  ['Na2O', 'ionic', 'óxido de sodio', ['óxido de disodio']],
  // ionic, variable charge, with the Stock numeral
  ['Fe2(SO4)3', 'ionic', 'sulfato de hierro(III)', ['sulfato férrico', 'sulfato de hierro (III)', 'Sulfato de Hierro III',
    'sulfato de hierro(3+)']],
  ['FeSO4', 'ionic', 'sulfato de hierro(II)', ['sulfato ferroso']],
  ['FeCl3', 'ionic', 'cloruro de hierro(III)', ['cloruro férrico', 'tricloruro de hierro']],
  ['Fe2O3', 'ionic', 'óxido de hierro(III)', ['trióxido de dihierro', 'óxido férrico']],
  ['FeO', 'ionic', 'óxido de hierro(II)', ['monóxido de hierro', 'óxido ferroso']],
  ['CuO', 'ionic', 'óxido de cobre(II)', ['óxido cúprico']],
  ['Cu2O', 'ionic', 'óxido de cobre(I)', ['óxido cuproso', 'óxido de dicobre']],
  ['PbO2', 'ionic', 'óxido de plomo(IV)', ['dióxido de plomo', 'óxido plúmbico']],
  ['SnCl4', 'covalent', 'cloruro de estaño(IV)', ['tetracloruro de estaño', 'cloruro estánnico']],
  ['Mn2O7', 'covalent', 'óxido de manganeso(VII)', ['heptaóxido de dimanganeso', 'heptóxido de dimanganeso']],
  ['Fe3O4', 'ionic', 'óxido de hierro(II,III)', ['tetraóxido de trihierro', 'magnetita']],
  // polyatomic ions, in brackets when taken more than once
  ['Ca(OH)2', 'ionic', 'hidróxido de calcio', ['hidróxido cálcico', 'cal apagada']],
  ['(NH4)2SO4', 'ionic', 'sulfato de amonio', ['sulfato amónico']],
  ['Ca3(PO4)2', 'ionic', 'fosfato de calcio', ['fosfato cálcico', 'ortofosfato de calcio']],
  ['Al2(SO4)3', 'ionic', 'sulfato de aluminio', []],
  ['Cu(NO3)2', 'ionic', 'nitrato de cobre(II)', ['nitrato cúprico']],
  ['NaHCO3', 'ionic', 'hidrogenocarbonato de sodio', ['bicarbonato de sodio', 'bicarbonato sódico', 'carbonato ácido de sodio']],
  ['KMnO4', 'ionic', 'permanganato de potasio', ['permanganato potásico']],
  ['K2Cr2O7', 'ionic', 'dicromato de potasio', ['dicromato potásico']],
  ['NaN3', 'ionic', 'azida de sodio', ['azida sódica']],
  // mercury(I): the Hg2 unit kept whole
  ['Hg2Cl2', 'ionic', 'cloruro de mercurio(I)', ['cloruro mercurioso', 'dicloruro de dimercurio', 'calomelanos']],
  ['Hg2(NO3)2', 'ionic', 'nitrato de mercurio(I)', ['nitrato mercurioso']],
  ['HgCl2', 'covalent', 'cloruro de mercurio(II)', ['cloruro mercúrico', 'dicloruro de mercurio']],
  // peroxides: the O2 unit kept whole
  ['Na2O2', 'ionic', 'peróxido de sodio', ['peróxido sódico']],
  ['BaO2', 'ionic', 'peróxido de bario', []],
  ['H2O2', 'common', 'peróxido de hidrógeno', ['agua oxigenada']],
  // binary acids and their pure compounds
  ['HCl', 'acid', 'ácido clorhídrico', ['acido clorhidrico', 'ácido muriático', 'salfumán']],
  ['HF', 'acid', 'ácido fluorhídrico', []],
  ['HI', 'acid', 'ácido yodhídrico', ['ácido iodhídrico']],
  ['H2S', 'acid', 'ácido sulfhídrico', []],
  ['HCN', 'acid', 'ácido cianhídrico', []],
  // oxoacids
  ['H2SO4', 'acid', 'ácido sulfúrico', ['Ácido Sulfúrico']],
  ['H2SO3', 'acid', 'ácido sulfuroso', []],
  ['HNO3', 'acid', 'ácido nítrico', []],
  ['HNO2', 'acid', 'ácido nitroso', []],
  ['HClO', 'acid', 'ácido hipocloroso', []],
  ['HClO4', 'acid', 'ácido perclórico', []],
  ['H3PO4', 'acid', 'ácido fosfórico', ['ácido ortofosfórico']],
  ['H2CO3', 'acid', 'ácido carbónico', []],
  ['HIO4', 'acid', 'ácido peryódico', ['ácido periódico']],
  ['CH3COOH', 'acid', 'ácido acético', ['ácido etanoico']],
  // hydrates
  ['CuSO4·5H2O', 'hydrate', 'sulfato de cobre(II) pentahidratado', ['sulfato de cobre(II)—agua (1/5)',
    'sulfato de cobre(II) - agua (1/5)', 'sulfato de cobre(II) pentahidrato', 'sulfato cúprico pentahidratado', 'vitriolo azul']],
  ['CaSO4·2H2O', 'hydrate', 'sulfato de calcio dihidratado', ['yeso']],
  ['CaSO4·½H2O', 'hydrate', 'sulfato de calcio hemihidratado', ['sulfato de calcio—agua (2/1)']],
  ['Na2CO3·10H2O', 'hydrate', 'carbonato de sodio decahidratado', ['carbonato sódico decahidratado']],
  ['MgSO4·7H2O', 'hydrate', 'sulfato de magnesio heptahidratado', ['sal de Epsom']],
  ['CoCl2·6H2O', 'hydrate', 'cloruro de cobalto(II) hexahidratado', ['cloruro de cobalto(II)—agua (1/6)']],
  ['FeSO4·7H2O', 'hydrate', 'sulfato de hierro(II) heptahidratado', ['sulfato ferroso heptahidratado', 'vitriolo verde']],
  // molecular compounds with prefixes
  ['N2O5', 'covalent', 'pentaóxido de dinitrógeno', ['pentóxido de dinitrógeno']],
  ['N2O4', 'covalent', 'tetraóxido de dinitrógeno', ['tetróxido de dinitrógeno']],
  ['N2O', 'covalent', 'monóxido de dinitrógeno', ['óxido de dinitrógeno', 'óxido nitroso']],
  ['CO', 'covalent', 'monóxido de carbono', []],
  ['CO2', 'covalent', 'dióxido de carbono', ['anhídrido carbónico']],
  ['SO3', 'covalent', 'trióxido de azufre', []],
  ['PCl5', 'covalent', 'pentacloruro de fósforo', []],
  ['SF6', 'covalent', 'hexafluoruro de azufre', []],
  ['CCl4', 'covalent', 'tetracloruro de carbono', []],
  ['P4O10', 'covalent', 'decaóxido de tetrafósforo', ['decóxido de tetrafósforo']],
  ['SiC', 'covalent', 'carburo de silicio', []],
  // common names
  ['H2O', 'common', 'agua', []],
  ['NH3', 'common', 'amoníaco', ['amoniaco', 'azano']],
  ['CH4', 'common', 'metano', []],
];

test('every kind of compound: the stated name, and every name schools use read back', () => {
  for (const [f, type, name, others] of COMPOUNDS) {
    const x = chem.convert('es', f, isFormula).res;
    assert.strictEqual(x.name, name, f);
    assert.strictEqual(x.type, type, f);
    assert.strictEqual(x.en, ENG.formulaToName(f).name, f);
    for (const n of [name].concat(others)) {
      const y = chem.convert('es', n, isName).res;
      assert.strictEqual(y.f, f, n);
      assert.strictEqual(y.name, name, n);
      assert.strictEqual(y.type, ENG.nameToFormula(ENG.formulaToName(f).name).type, n);
    }
  }
});

test('an acid typed as the pure substance, and a pure compound typed by name', () => {
  // [text, formula side?, formula, name, type]
  const cases = [
    ['HCl(g)', false, 'HCl', 'cloruro de hidrógeno', 'covalent'],
    ['cloruro de hidrógeno', true, 'HCl', 'cloruro de hidrógeno', 'covalent'],
    ['sulfuro de hidrógeno', true, 'H2S', 'sulfuro de hidrógeno', 'covalent'],
    ['cianuro de hidrógeno', true, 'HCN', 'cianuro de hidrógeno', 'covalent'],
  ];
  for (const [t, named, f, name, type] of cases) {
    const x = chem.convert('es', t, named ? isName : isFormula).res;
    assert.deepStrictEqual([x.f, x.name, x.type], [f, name, type], t);
  }
  // The acid names its pure compound beside it, as the English answer does.
  assert.strictEqual(chem.convert('es', 'HCl', isFormula).res.alt, 'cloruro de hidrógeno');
  assert.strictEqual(chem.convert('es', 'H2SO4', isFormula).res.alt, null);
});

test('a name typed in English is read, and answered in Spanish', () => {
  const x = chem.convert('es', 'iron(III) sulfate', isName).res;
  assert.deepStrictEqual([x.f, x.name, x.en], ['Fe2(SO4)3', 'sulfato de hierro(III)', 'iron(III) sulfate']);
  assert.strictEqual(x.steps[0], 'Leído como nombre en inglés: «iron(III) sulfate».');
  const y = chem.convert('es', 'Copper(II) Sulphate Pentahydrate', isName).res;
  assert.deepStrictEqual([y.f, y.name, y.type], ['CuSO4·5H2O', 'sulfato de cobre(II) pentahidratado', 'hydrate']);
  // An English name the English reader half reads keeps its advice; a name read in neither language is said so.
  assert.strictEqual(chem.convert('es', 'iron chloride', isName).res.err, refusal('es', ENG.nameToFormula('iron chloride')));
  // A metal of more than one charge named without its numeral: the advice, in Spanish.
  assert.strictEqual(chem.convert('es', 'sulfato de cobre pentahidratado', isName).res.err,
    'El cobre puede formar más de un ion: indica su carga con un número romano, p. ej., «cobre(I)».');
  assert.strictEqual(chem.convert('es', 'cloruro de hierro', isName).res.err,
    'El hierro puede formar más de un ion: indica su carga con un número romano, p. ej., «hierro(II)».');
  assert.strictEqual(chem.convert('es', 'sulfato de hierrro(III)', isName).res.err,
    'Nombre no reconocido ni en español ni en inglés. Revisa la ortografía y los números romanos, p. ej., «sulfato de hierro(III)», «pentóxido de dinitrógeno», «ácido sulfúrico».');
});

test('worked examples: every step in Spanish', () => {
  assert.deepStrictEqual(chem.convert('es', 'Fe2(SO4)3', isFormula).res.steps, [
    'Empieza por un metal, hierro: se nombra como compuesto iónico, primero el anión y después, tras «de», el catión.',
    'Anión: SO<sub>4</sub><sup>2−</sup> = sulfato (3 iones, carga total −6).',
    'La carga del catión compensa la del anión: 6 ÷ 2 → Fe<sup>3+</sup>; el metal tiene más de una carga posible, así que el nombre la indica con un número romano: hierro(III).',
    'Un ion poliatómico que aparece más de una vez va entre paréntesis: Fe<sub>2</sub>(SO<sub>4</sub>)<sub>3</sub>.',
    'Las cargas se compensan: 2 × (+3) + 3 × (−2) = 0 → Fe<sub>2</sub>(SO<sub>4</sub>)<sub>3</sub>.',
    'Nombre: sulfato de hierro(III).',
    'También se aceptan: sulfato de hierro(3+), sulfato férrico.',
  ]);
  assert.deepStrictEqual(chem.convert('es', 'pentóxido de dinitrógeno', isName).res.steps, [
    'Nitrógeno y oxígeno son no metales → compuesto covalente (molecular): los prefijos indican cuántos átomos hay de cada elemento.',
    '2 × nitrógeno y 5 × oxígeno (los subíndices no se simplifican): N<sub>2</sub>O<sub>5</sub> = pentaóxido de dinitrógeno.',
    'También se aceptan: pentóxido de dinitrógeno, óxido de nitrógeno(V).',
  ]);
  // A compound the compounds table says does not exist is named as an exercise, as in English.
  const cu = chem.convert('es', 'peróxido de cobre(I)', isName).res;
  assert.strictEqual(cu.f, 'Cu2O2');
  assert.strictEqual(cu.steps[cu.steps.length - 1], 'Ejercicio de nomenclatura: Cu<sub>2</sub>O<sub>2</sub> no existe tal como está escrito.');
});

test('elements, acids and notes of the ion table in Spanish', () => {
  const row = (k) => IONS.concat(XAN).find((r) => key(r) === k);
  assert.strictEqual(chem.elementName('es', 'Fe'), 'hierro');
  assert.strictEqual(chem.elementName('es', 'W'), 'wolframio');
  assert.strictEqual(chem.acidName('es', row('SO4 -2')), 'ácido sulfúrico');
  assert.strictEqual(chem.acidName('es', row('O -2')), null);
  assert.match(chem.ionNote('es', row('Hg2 2')), /Hg₂Cl₂/);
  assert.strictEqual(chem.ionNote('es', row('SO4 -2')), null);
  assert.deepStrictEqual(chem.ionName('es', row('Fe 3')),
    { name: 'ion hierro(III)', bare: 'hierro(III)', others: ['hierro(3+)', 'férrico'] });
  // A generated cation, which has no row: the element with its numeral.
  assert.strictEqual(chem.ionName('es', ENG.genCat('Mn', 6)).bare, 'manganeso(VI)');
});

// Names Spanish schools and labs give, each read as the compound they mean (as English reads "phosphorus
// pentoxide" as P2O5), and the formula each is also the grammar's name of says so.
const SCHOOL = [
  ['pentóxido de fósforo', 'P2O5', 'PO5'],
  ['pentaóxido de fósforo', 'P2O5', 'PO5'],
  ['óxido de boro', 'B2O3', 'BO'],
  ['trióxido de boro', 'B2O3', null],
  ['óxido de silicio', 'SiO2', 'SiO'],
  ['trióxido de arsénico', 'As2O3', null],
];
test('school names read as the compound they mean; the other formula\'s answer says the name is taken', () => {
  for (const [n, f, other] of SCHOOL) {
    assert.strictEqual(chem.convert('es', n, isName).res.f, f, n);
    if (other) {
      const steps = chem.convert('es', other, isFormula).res.steps;
      assert.ok(steps.some((s) => s.includes(`«${n}» es también el nombre de ${ENG.fHTML(f)}`)), `${other}: ${steps.join(' / ')}`);
    }
  }
});

// Names read in neither language that get advice in Spanish instead of "no reconocido": [typed, the advice].
const ADVICE = [
  ['nitrato de plata(I)', 'El elemento plata tiene una sola carga común, así que no se usa número romano: escribe «nitrato de plata».'],
  ['cloruro de sodio(I)', 'El elemento sodio tiene una sola carga común, así que no se usa número romano: escribe «cloruro de sodio».'],
  ['monóxido de monocarbono', 'Quita el prefijo mono- del primer elemento: escribe «monóxido de carbono».'],
  ['dioxido de monocarbono', 'Quita el prefijo mono- del primer elemento: escribe «dióxido de carbono».'],
  ['ion sulfato', 'SO<sub>4</sub> es el ion sulfato SO<sub>4</sub><sup>2−</sup>: un ion, no un compuesto.'],
  ['ión sulfato', 'SO<sub>4</sub> es el ion sulfato SO<sub>4</sub><sup>2−</sup>: un ion, no un compuesto.'],
  ['hierro', 'Fe es el elemento hierro, no un compuesto.'],
  ['dioxígeno', 'O2 es el elemento oxígeno (moléculas de 2 átomos), no un compuesto.'],
  ['cloruro de hierro(3)', 'Escribe la carga en números romanos: «cloruro de hierro(III)».'],
  ['cloruro de hierro 3', 'Escribe la carga en números romanos: «cloruro de hierro(III)».'],
  ['cloruro de hierro(lll)', 'Escribe la carga en números romanos: «cloruro de hierro(III)».'],
  // An English name's advice names the compound in Spanish.
  ['monocarbon dioxide', 'Quita el prefijo mono- del primer elemento: escribe «dióxido de carbono».'],
  ['silver(I) nitrate', 'El elemento plata tiene una sola carga común, así que no se usa número romano: escribe «nitrato de plata».'],
];
test('a name read in neither language gets advice in Spanish', () => {
  for (const [t, want] of ADVICE) assert.strictEqual(chem.convert('es', t, isName).res.err, want, t);
});

// Stock names of compounds of two nonmetals, as Spanish ESO teaches them (English reads "sulfur(VI) oxide").
test('Stock names of compounds of two nonmetals are read, and accepted', () => {
  for (const [n, f] of [['óxido de azufre(VI)', 'SO3'], ['oxido de azufre (VI)', 'SO3'], ['óxido de carbono(IV)', 'CO2'],
    ['óxido de carbono(II)', 'CO'], ['cloruro de fósforo(III)', 'PCl3'], ['óxido de nitrógeno(V)', 'N2O5'],
    ['oxido de cloro(VII)', 'Cl2O7'], ['óxido de silicio(IV)', 'SiO2']]) {
    assert.strictEqual(chem.convert('es', n, isName).res.f, f, n);
  }
  assert.ok(chem.accepts('es', 'SO3').includes('óxido de azufre(VI)'));
});
