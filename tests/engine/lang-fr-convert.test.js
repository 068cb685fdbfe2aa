// The converters in French, both ways: a table of stated names, one compound at least for every ion
// row and every kind of compound, gives the stated name from the formula and the formula (and the same
// name) from the name; the other names French schools use, typed loosely, read as the same formula; the
// ion table's names read back to their rows.
import test from 'node:test';
import assert from 'node:assert';
import { loadEngine } from './lib.js';
import * as chem from '../../page/lang/chem.js';
import { isName } from '../../page/ionarium/convert/convert.js';
import { NAMES } from '../../page/lang/names/fr.js';

const { IONS, ENG } = loadEngine();
const key = (r) => r.f + ' ' + r.q;
const ROWS = IONS.concat(ENG.ANS.filter((a) => IONS.indexOf(a) < 0));
const rows = (text) => text.trim().split('\n').map((l) => l.split('|').map((s) => s.trim()));

// formula | the name French schools and IUPAC's French recommendations give it
const STATED = rows(`
  LiCl | chlorure de lithium
  NaCl | chlorure de sodium
  KBr | bromure de potassium
  RbI | iodure de rubidium
  CsF | fluorure de césium
  AgNO3 | nitrate d'argent
  BeO | oxyde de béryllium
  MgO | oxyde de magnésium
  CaCO3 | carbonate de calcium
  Sr(NO3)2 | nitrate de strontium
  BaSO4 | sulfate de baryum
  ZnS | sulfure de zinc
  CdS | sulfure de cadmium
  AlCl3 | chlorure d'aluminium
  Al2O3 | oxyde d'aluminium
  Al2(SO4)3 | sulfate d'aluminium
  Ga2O3 | oxyde de gallium
  ScCl3 | chlorure de scandium
  Cu2O | oxyde de cuivre(I)
  CuSO4 | sulfate de cuivre(II)
  FeSO4 | sulfate de fer(II)
  Fe2(SO4)3 | sulfate de fer(III)
  FeCl3 | chlorure de fer(III)
  Fe2O3 | oxyde de fer(III)
  CoCl2 | chlorure de cobalt(II)
  Co2O3 | oxyde de cobalt(III)
  Ni(NO3)2 | nitrate de nickel(II)
  MnSO4 | sulfate de manganèse(II)
  Mn2O3 | oxyde de manganèse(III)
  CrCl2 | chlorure de chrome(II)
  Cr2O3 | oxyde de chrome(III)
  SnCl2 | chlorure d'étain(II)
  SnO2 | oxyde d'étain(IV)
  Pb(NO3)2 | nitrate de plomb(II)
  PbO2 | oxyde de plomb(IV)
  HgO | oxyde de mercure(II)
  Hg2Cl2 | chlorure de mercure(I)
  Hg2(NO3)2 | nitrate de mercure(I)
  AuCl | chlorure d'or(I)
  AuCl3 | chlorure d'or(III)
  TiO2 | oxyde de titane(IV)
  BiCl3 | chlorure de bismuth(III)
  NH4Cl | chlorure d'ammonium
  (NH4)2SO4 | sulfate d'ammonium
  (NH4)3PO4 | phosphate d'ammonium
  NaH | hydrure de sodium
  NaF | fluorure de sodium
  KI | iodure de potassium
  Na2S | sulfure de sodium
  Na2Se | séléniure de sodium
  Mg3N2 | nitrure de magnésium
  Ca3P2 | phosphure de calcium
  NaOH | hydroxyde de sodium
  Ca(OH)2 | hydroxyde de calcium
  Fe(OH)3 | hydroxyde de fer(III)
  KCN | cyanure de potassium
  KOCN | cyanate de potassium
  KSCN | thiocyanate de potassium
  NaN3 | azoture de sodium
  NaNH2 | amidure de sodium
  NaHS | hydrogénosulfure de sodium
  Na2O2 | peroxyde de sodium
  BaO2 | peroxyde de baryum
  H2O2 | peroxyde d'hydrogène
  KO2 | superoxyde de potassium
  NaCH3COO | acétate de sodium
  Pb(CH3COO)2 | acétate de plomb(II)
  NaHCOO | formiate de sodium
  NaC6H5COO | benzoate de sodium
  Na2C2O4 | oxalate de sodium
  NaHC2O4 | hydrogénooxalate de sodium
  Na2CO3 | carbonate de sodium
  NaHCO3 | hydrogénocarbonate de sodium
  KNO3 | nitrate de potassium
  NaNO2 | nitrite de sodium
  Na2SO4 | sulfate de sodium
  NaHSO4 | hydrogénosulfate de sodium
  Na2SO3 | sulfite de sodium
  NaHSO3 | hydrogénosulfite de sodium
  Na2S2O3 | thiosulfate de sodium
  Na3PO4 | phosphate de sodium
  Ca3(PO4)2 | phosphate de calcium
  Na2HPO4 | hydrogénophosphate de sodium
  NaH2PO4 | dihydrogénophosphate de sodium
  Na2HPO3 | hydrogénophosphite de sodium
  KClO4 | perchlorate de potassium
  KClO3 | chlorate de potassium
  NaClO2 | chlorite de sodium
  NaClO | hypochlorite de sodium
  Ca(ClO)2 | hypochlorite de calcium
  KBrO4 | perbromate de potassium
  KBrO3 | bromate de potassium
  NaBrO2 | bromite de sodium
  NaBrO | hypobromite de sodium
  KIO4 | periodate de potassium
  KIO3 | iodate de potassium
  NaIO2 | iodite de sodium
  NaIO | hypoiodite de sodium
  KMnO4 | permanganate de potassium
  K2MnO4 | manganate de potassium
  K2CrO4 | chromate de potassium
  K2Cr2O7 | dichromate de potassium
  Na2SiO3 | silicate de sodium
  Na4SiO4 | orthosilicate de sodium
  Na3BO3 | borate de sodium
  Na3AsO4 | arséniate de sodium
  Na3AsO3 | arsénite de sodium
  Na[Al(OH)4] | tétrahydroxidoaluminate de sodium
  K4[Fe(CN)6] | hexacyanidoferrate(II) de potassium
  K3[Fe(CN)6] | hexacyanidoferrate(III) de potassium
  Fe4[Fe(CN)6]3 | hexacyanidoferrate(II) de fer(III)
  FeS2 | disulfure de fer(II)
  Al4C3 | carbure d'aluminium
  CaC2 | carbure de calcium
  Fe3O4 | oxyde de fer(II,III)
  Pb3O4 | oxyde de plomb(II,IV)
  MnO2 | oxyde de manganèse(IV)
  TiCl4 | chlorure de titane(IV)
  V2O5 | oxyde de vanadium(V)
  OsO4 | oxyde d'osmium(VIII)
  SnCl4 | chlorure d'étain(IV)
  HgCl2 | chlorure de mercure(II)
  Y2O3 | oxyde d'yttrium
  HF | acide fluorhydrique
  HCl | acide chlorhydrique
  HBr | acide bromhydrique
  HI | acide iodhydrique
  H2S | acide sulfhydrique
  HCN | acide cyanhydrique
  HN3 | acide azothydrique
  H2SO4 | acide sulfurique
  H2SO3 | acide sulfureux
  HNO3 | acide nitrique
  HNO2 | acide nitreux
  H3PO4 | acide phosphorique
  H3PO3 | acide phosphoreux
  H2CO3 | acide carbonique
  HClO4 | acide perchlorique
  HClO3 | acide chlorique
  HClO2 | acide chloreux
  HClO | acide hypochloreux
  HBrO3 | acide bromique
  HIO4 | acide periodique
  HMnO4 | acide permanganique
  H2CrO4 | acide chromique
  H2Cr2O7 | acide dichromique
  H3BO3 | acide borique
  H3AsO4 | acide arsénique
  H3AsO3 | acide arsénieux
  H2S2O3 | acide thiosulfurique
  H2SiO3 | acide silicique
  H2C2O4 | acide oxalique
  CH3COOH | acide acétique
  HCOOH | acide formique
  C6H5COOH | acide benzoïque
  HSCN | acide thiocyanique
  HOCN | acide cyanique
  CuSO4·5H2O | sulfate de cuivre(II) pentahydraté
  MgSO4·7H2O | sulfate de magnésium heptahydraté
  CaCl2·2H2O | chlorure de calcium dihydraté
  Na2CO3·10H2O | carbonate de sodium décahydraté
  CaSO4·½H2O | sulfate de calcium hémihydraté
  LiCl·H2O | chlorure de lithium monohydraté
  FeCl3·6H2O | chlorure de fer(III) hexahydraté
  Fe(NO3)3·9H2O | nitrate de fer(III) nonahydraté
  MnCl2·4H2O | chlorure de manganèse(II) tétrahydraté
  Ba(OH)2·8H2O | hydroxyde de baryum octahydraté
  Cu(NO3)2·3H2O | nitrate de cuivre(II) trihydraté
  Pb(CH3COO)2·3H2O | acétate de plomb(II) trihydraté
  CO2 | dioxyde de carbone
  CO | monoxyde de carbone
  N2O5 | pentaoxyde de diazote
  N2O4 | tétraoxyde de diazote
  N2O3 | trioxyde de diazote
  N2O | monoxyde de diazote
  NO | monoxyde d'azote
  NO2 | dioxyde d'azote
  SO2 | dioxyde de soufre
  SO3 | trioxyde de soufre
  P4O10 | décaoxyde de tétraphosphore
  P4O6 | hexaoxyde de tétraphosphore
  P2O5 | pentaoxyde de diphosphore
  PCl5 | pentachlorure de phosphore
  PCl3 | trichlorure de phosphore
  CCl4 | tétrachlorure de carbone
  CS2 | disulfure de carbone
  SF6 | hexafluorure de soufre
  NF3 | trifluorure d'azote
  NCl3 | trichlorure d'azote
  Cl2O7 | heptaoxyde de dichlore
  Cl2O | monoxyde de dichlore
  ClO2 | dioxyde de chlore
  OF2 | difluorure d'oxygène
  S2Cl2 | dichlorure de disoufre
  SiO2 | dioxyde de silicium
  SiCl4 | tétrachlorure de silicium
  Si3N4 | tétranitrure de trisilicium
  BF3 | trifluorure de bore
  B2O3 | trioxyde de dibore
  XeF4 | tétrafluorure de xénon
  IF7 | heptafluorure d'iode
  ICl | monochlorure d'iode
  As2O3 | trioxyde de diarsenic
  H2Se | séléniure d'hydrogène
  SiC | carbure de silicium
  BN | nitrure de bore
  AlN | nitrure d'aluminium
  H2O | eau
  NH3 | ammoniac
  CH4 | méthane
  N2H4 | hydrazine
  PH3 | phosphine
  SiH4 | silane
  AsH3 | arsine
  B2H6 | diborane
`);

// typed | the formula it reads as: other names French schools use, typed as learners type them
const READ = rows(`
  chlorure ferrique | FeCl3
  sulfate ferreux | FeSO4
  sulfate ferrique | Fe2(SO4)3
  oxyde cuivreux | Cu2O
  oxyde cuivrique | CuO
  chlorure stanneux | SnCl2
  chlorure stannique | SnCl4
  chlorure mercureux | Hg2Cl2
  chlorure mercurique | HgCl2
  trichlorure de fer | FeCl3
  dichlorure de fer | FeCl2
  trioxyde de difer | Fe2O3
  monoxyde de fer | FeO
  oxyde de dicuivre | Cu2O
  dioxyde de manganèse | MnO2
  dioxyde de titane | TiO2
  tétrachlorure de titane | TiCl4
  trichlorure d'aluminium | AlCl3
  tétroxyde d'osmium | OsO4
  pentoxyde de vanadium | V2O5
  tétraoxyde de trifer | Fe3O4
  bicarbonate de sodium | NaHCO3
  hydrogenocarbonate de sodium | NaHCO3
  hydrogéno-carbonate de sodium | NaHCO3
  bisulfate de sodium | NaHSO4
  éthanoate de sodium | NaCH3COO
  méthanoate de sodium | NaHCOO
  ferrocyanure de potassium | K4[Fe(CN)6]
  hexacyanoferrate(III) de potassium | K3[Fe(CN)6]
  CHLORURE DE SODIUM | NaCl
  Chlorure D’Aluminium | AlCl3
  OXYDE DE PLOMB(IV) | PbO2
  oxyde d'ÉTAIN(IV) | SnO2
  chlorure d ' aluminium | AlCl3
  Chlorure d‘Aluminium | AlCl3
  sulfate de fer (III) | Fe2(SO4)3
  sulfate de fer III | Fe2(SO4)3
  sulfate de fer(3+) | Fe2(SO4)3
  oxyde d'etain(IV) | SnO2
  chlorure de mercure (I) | Hg2Cl2
  pentoxyde de diazote | N2O5
  tétroxyde de diazote | N2O4
  tetraoxyde de diazote | N2O4
  décoxyde de tétraphosphore | P4O10
  heptoxyde de dichlore | Cl2O7
  monooxyde de carbone | CO
  oxyde de carbone | CO
  oxyde de diazote | N2O
  protoxyde d'azote | N2O
  chlorure d'hydrogène | HCl
  sulfure d'hydrogène | H2S
  cyanure d'hydrogène | HCN
  acide ethanoique | CH3COOH
  acide méthanoïque | HCOOH
  acide orthophosphorique | H3PO4
  acide hydrazoïque | HN3
  sulfate de cuivre(II) pentahydrate | CuSO4·5H2O
  Sulfate de cuivre (II) pentahydraté | CuSO4·5H2O
  pentahydrate de sulfate de cuivre(II) | CuSO4·5H2O
  sulfate cuivrique pentahydraté | CuSO4·5H2O
  chlorure de cobalt(II) hexahydraté | CoCl2·6H2O
  sulfate de calcium hemihydrate | CaSO4·½H2O
  eau oxygénée | H2O2
  bicarbonate de soude | NaHCO3
  soude caustique | NaOH
  chaux vive | CaO
  chaux éteinte | Ca(OH)2
  vitriol bleu | CuSO4·5H2O
  sel d'Epsom | MgSO4·7H2O
  calomel | Hg2Cl2
  gaz carbonique | CO2
  carbure de silicium | SiC
  oxyde de fer(II,III) | Fe3O4
  iron(III) sulfate | Fe2(SO4)3
  dinitrogen pentoxide | N2O5
  copper(II) sulfate pentahydrate | CuSO4·5H2O
  sulphuric acid | H2SO4
`);

const CONVERT = (text) => chem.convert('fr', text, isName);

test('every stated formula gives its stated French name, and the name gives back the formula and the name', () => {
  for (const [f, name] of STATED) {
    const fw = CONVERT(f).res;
    assert.ok(fw && fw.name, f + ': ' + JSON.stringify(fw && fw.err));
    assert.strictEqual(fw.name, name, f);
    assert.strictEqual(fw.f, f, f);
    const bw = CONVERT(name).res;
    assert.ok(bw && bw.f, name + ': ' + JSON.stringify(bw && bw.err));
    assert.strictEqual(bw.f, f, name);
    assert.strictEqual(bw.name, name, name);
    assert.deepStrictEqual(chem.accepts('fr', f)[0], name, f);
  }
});

test('the table holds every ion row that forms a compound, and every kind of compound', () => {
  const seen = new Set(), kinds = new Set();
  for (const [f] of STATED) {
    const r = ENG.formulaToName(f);
    const p = r.parts;
    kinds.add(p.kind + (p.hyd ? '+water' : '') + (p.cat && p.cat.whole ? '+whole cation' : '') +
      (p.an && p.an.whole ? '+whole anion' : '') + (p.kind === 'binary' && !p.plain && !p.net ? '+prefixes' : ''));
    if (p.cat) seen.add(key(p.cat));
    if (p.an) seen.add(key(p.an));
    if (p.kind === 'acid') seen.add('H 1');
  }
  const missing = ROWS.filter((r) => !seen.has(key(r)) && !(r.nosalt && r.t === 'cation' && r.f !== 'H'));
  assert.deepStrictEqual(missing.map(key), []);
  for (const k of ['salt', 'salt+whole cation', 'salt+whole anion', 'salt+water', 'acid', 'binary+prefixes', 'binary',
    'common', 'mixed']) assert.ok(kinds.has(k), k);
});

test('the other names French schools use, typed loosely, and English names read as the same formula', () => {
  for (const [typed, f] of READ) {
    const r = CONVERT(typed).res;
    assert.ok(r && r.f, typed + ': ' + JSON.stringify(r && r.err));
    assert.strictEqual(r.f, f, typed);
  }
});

test('every name the French writer gives a compound reads back to that compound', () => {
  for (const [f] of STATED) {
    for (const n of chem.accepts('fr', f)) {
      const r = CONVERT(n).res;
      assert.ok(r && r.f === f, n + ' → ' + (r && (r.f || r.err)) + ', not ' + f);
    }
  }
});

test('the ion table heads every row "ion …" in French, and the heading and the other names read back to the row', () => {
  const HEAD = rows(`
    H 1 | ion hydrogène
    H3O 1 | ion oxonium
    Fe 3 | ion fer(III)
    Hg2 2 | ion mercure(I)
    NH4 1 | ion ammonium
    SO4 -2 | ion sulfate
    HCO3 -1 | ion hydrogénocarbonate
    CH3COO -1 | ion acétate
    N3 -1 | ion azoture
    O2 -2 | ion peroxyde
    Al(OH)4 -1 | ion tétrahydroxidoaluminate
  `);
  for (const [k, head] of HEAD) assert.strictEqual(chem.ionName('fr', ROWS.find((r) => key(r) === k)).name, head, k);
  for (const r of ROWS) {
    const n = chem.ionName('fr', r);
    assert.strictEqual(n.name, 'ion ' + n.bare, key(r));
    // The two carbides share their name, as in English; the reader gives the first. The ions that form
    // no salt (H⁺, H₃O⁺) are not read, in English either.
    if (n.bare === 'carbure' || r.nosalt) continue;
    for (const typed of [n.name, n.bare, n.name.toUpperCase()].concat(n.others)) {
      const back = chem.readIonName('fr', typed);
      assert.ok(back && key(back) === key(r), typed + ' → ' + (back && key(back)) + ', not ' + key(r));
    }
  }
  const OTHERS = rows(`
    ion ferrique | Fe 3
    ion ferreux | Fe 2
    ion bicarbonate | HCO3 -1
    ion ethanoate | CH3COO -1
    ion mercureux | Hg2 2
  `);
  for (const [typed, k] of OTHERS) assert.strictEqual(key(chem.readIonName('fr', typed)), k, typed);
});

test('an acid typed as the pure compound is named as the pure compound, as in English', () => {
  for (const [typed, f, name] of [['HCl(g)', 'HCl', 'chlorure d\'hydrogène'], ['H2S(g)', 'H2S', 'sulfure d\'hydrogène'],
    ['HCl(aq)', 'HCl', 'acide chlorhydrique'], ['chlorure d\'hydrogène', 'HCl', 'chlorure d\'hydrogène']]) {
    const r = CONVERT(typed).res;
    assert.deepStrictEqual([r.f, r.name], [f, name], typed);
  }
});

test('acids, notes and element names in French', () => {
  const an = (k) => ROWS.find((r) => key(r) === k);
  assert.strictEqual(chem.acidName('fr', an('SO4 -2')), 'acide sulfurique');
  assert.strictEqual(chem.acidName('fr', an('Cl -1')), 'acide chlorhydrique');
  assert.strictEqual(chem.acidName('fr', an('OH -1')), null);
  assert.match(chem.ionNote('fr', an('Hg2 2')), /Hg₂Cl₂/);
  assert.strictEqual(chem.ionNote('fr', an('Fe 3')), null);
  assert.strictEqual(chem.elementName('fr', 'N'), 'azote');
  assert.strictEqual(chem.elementName('fr', 'Sn'), 'étain');
});

test('every other name of the names table reads as its own formula', () => {
  const more = Object.entries(NAMES.more).concat(Object.entries(NAMES.mixed), Object.entries(NAMES.netw));
  for (const [f, list] of more) {
    for (const n of [].concat(list)) {
      const r = CONVERT(n).res;
      assert.ok(r && r.f === f, n + ' → ' + (r && (r.f || r.err)) + ', not ' + f);
    }
  }
});

// Names French schools and labs give, each read as the compound they mean (as English reads "phosphorus
// pentoxide" as P2O5), and the formula each is also the grammar's name of says so.
const SCHOOL = [
  ['pentoxyde de phosphore', 'P2O5', 'PO5'],
  ['pentaoxyde de phosphore', 'P2O5', 'PO5'],
  ['oxyde de bore', 'B2O3', 'BO'],
  ['oxyde de silicium', 'SiO2', 'SiO'],
  ['trioxyde d\'arsenic', 'As2O3', null],
  ['pentoxyde d\'azote', 'N2O5', 'NO5'],
];
test('school names read as the compound they mean; the other formula\'s answer says the name is taken', () => {
  for (const [n, f, other] of SCHOOL) {
    assert.strictEqual(chem.convert('fr', n, isName).res.f, f, n);
    if (other) {
      const steps = chem.convert('fr', other, () => false).res.steps;
      assert.ok(steps.some((s) => s.includes(`«\u00a0${n.replace("'", '&#39;')}\u00a0» est aussi le nom de ${ENG.fHTML(f)}`)), `${other}: ${steps.join(' / ')}`);
    }
  }
});

// Names read in neither language that get advice in French instead of "non reconnu", typed as pupils type
// them (capitals, an elided word): [typed, the advice].
const ADVICE = [
  ['chlorure de sodium(I)', 'L’élément sodium n’a qu’une charge courante, on n’emploie donc pas de chiffre romain\u00a0: écrivez «\u00a0chlorure de sodium\u00a0».'],
  ['dioxyde de monocarbone', 'Omettez mono- devant le premier élément\u00a0: écrivez «\u00a0dioxyde de carbone\u00a0».'],
  ['ion sulfate', 'SO<sub>4</sub> est l’ion sulfate SO<sub>4</sub><sup>2−</sup>\u00a0: un ion, pas un composé.'],
  ['fer', 'Fe est l’élément fer, pas un composé.'],
  ['dichlore', 'Cl2 est l’élément chlore (molécules de 2 atomes), pas un composé.'],
  ['chlorure de fer(3)', 'Écrivez la charge en chiffres romains\u00a0: «\u00a0chlorure de fer(III)\u00a0».'],
];
test('a name read in neither language gets advice in French; a name in capitals is read as a name', () => {
  for (const [t, want] of ADVICE) assert.strictEqual(chem.convert('fr', t, isName).res.err, want, t);
  assert.strictEqual(chem.convert('fr', 'CHLORURE D\'ALUMINIUM', isName).res.f, 'AlCl3');
  assert.strictEqual(chem.convert('fr', 'OXYDE D’ÉTAIN(IV)', isName).res.f, 'SnO2');
});

// Stock names of compounds of two nonmetals (English reads "sulfur(VI) oxide").
test('Stock names of compounds of two nonmetals are read, and accepted', () => {
  for (const [n, f] of [['oxyde de soufre(VI)', 'SO3'], ['oxyde de carbone(IV)', 'CO2'], ['chlorure de phosphore(V)', 'PCl5'],
    ['oxyde d\'azote(V)', 'N2O5']]) {
    assert.strictEqual(chem.convert('fr', n, isName).res.f, f, n);
  }
  assert.ok(chem.accepts('fr', 'SO3').includes('oxyde de soufre(VI)'));
});

test('a hydrate\'s formula written with a comma, as French books write it, is the hydrate', () => {
  for (const [t, f] of [['CuSO4,5H2O', 'CuSO4·5H2O'], ['Na2CO3,10H2O', 'Na2CO3·10H2O'], ['CuSO4, 5H2O', 'CuSO4·5H2O']]) {
    assert.strictEqual(chem.convert('fr', t, () => false).res.f, f, t);
  }
  // Only before the water: a comma elsewhere is no hydrate.
  assert.ok(chem.convert('fr', 'NaCl,KCl', () => false).res.err);
});
