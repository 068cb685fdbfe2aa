// Ionarium's interface texts in English, by key. A value is text that may hold the markup <b>, <i>,
// <sub>, <sup>, <bdi> and <br>, never an entity or an attribute; {name} marks a parameter. A value
// that depends on a number is a record of the plural categories Intl.PluralRules gives for the
// language ({ one, other }, and many where the language has it). Every catalogue holds the same keys.
export const CAT = {
  // app: header, tabs, footer, language and spelling settings, offline copy
  'app.language': 'Language',
  // (end of app)

  // ions: the ion table
  // (end of ions)

  // rules: the naming rules
  // (end of rules)

  // convert: the converter pane
  // (end of convert)

  // chem: the converter's answers in the language: kinds, steps and messages
  'chem.kind.ionic': 'ionic compound',
  'chem.kind.covalent': 'covalent compound',
  'chem.kind.acid': 'acid',
  'chem.kind.common': 'known by its common name',
  'chem.kind.hydrate': 'hydrate (an ionic compound with water)',
  'chem.step.salt.metal': 'It starts with a metal, {metal}, so it is named as an ionic compound: name the cation, then the anion.',
  'chem.step.salt.ammonium': 'It starts with the ammonium ion ({ion}), so it is named as an ionic compound: name the cation, then the anion.',
  'chem.step.salt.anion': { one: 'Anion: {ion} = {name}.', other: 'Anion: {ion} = {name} ({n} of them, total charge −{t}).' },
  'chem.step.salt.whole': 'Mercury(I) exists only as the pair {ion}, two Hg atoms bonded together; its formulas keep Hg₂ whole: {name}.',
  'chem.step.salt.variable': 'Cation charge must balance: {t} ÷ {n} → {ion}; the metal has more than one possible charge, so add a Roman numeral: {name}.',
  'chem.step.salt.molecular': 'It starts with a metal, {metal}, but at +{q} {metal} forms a molecular compound, not one made of ions.',
  'chem.step.salt.giant': 'It starts with a metal, {metal}, but {f} is a giant covalent structure (a network, layers or chains), not made of ions.',
  'chem.step.salt.nosimple': 'It starts with a metal, {metal}, but at +{q} {metal} forms no simple ion, so the name gives its oxidation state.',
  'chem.step.salt.oxstate': '{t} ÷ {n} → +{q} for each {metal} atom: an oxidation state, not the charge of an ion; the Stock name gives it as a Roman numeral: {name}.',
  'chem.step.salt.fixed': 'Cation: {ion} = {name} (only one common charge, so no Roman numeral).',
  'chem.step.salt.rare': '+{q} is a less usual charge for {metal}.',
  'chem.step.salt.unit': 'The {ion} ion keeps its two O atoms together: the O₂ unit is never split or reduced.',
  'chem.step.salt.brackets': 'A polyatomic ion taken more than once stands in brackets: {f}.',
  'chem.step.salt.balance': 'Balance the charges: {nc} × (+{qc}) + {na} × ({qa}) = 0 → {f}.',
  'chem.step.salt.name': 'Name: {name}.',
  'chem.step.hydrate': { one: '·H₂O → one water molecule for each formula unit: {name}.', other: '·{w}H₂O → {n} water molecules for each formula unit: {name}.' },
  'chem.step.hydrate.half': '·½H₂O → one water molecule for every two formula units (hemi- = one half): {name}.',
  'chem.step.mixed': '{f} is a mixed oxide: it contains the metal in two charge states, and the name shows both: {name}.',
  'chem.step.acid.hydracid': 'Formula starts with H and the rest is the {anion} ion ({ion}), with no oxygen: a binary acid (when dissolved in water): {name}.',
  'chem.step.acid.oxo': 'Formula starts with H and the rest is the oxoanion {anion} ({ion}): an oxoacid: {name}.',
  'chem.step.acid.h': { one: 'One H⁺ cancels the charge of the anion: {f}.', other: '{n} H⁺ cancel the charge of the anion: {f}.' },
  'chem.step.acid.pure': 'As the pure compound (not in water): {name}.',
  'chem.step.common': '{f} is always called by its common name: {name}.',
  'chem.step.binary.net': '{f} is a 1 : 1 network solid; the prefix mono- is normally left out: {name}.',
  'chem.step.binary.plain': 'Hydrogen compounds of group 16 and 17 elements are named without prefixes: {name}.',
  'chem.step.binary.pair': 'Both {a} and {b} are nonmetals → covalent (molecular) compound: use Greek prefixes.',
  'chem.step.binary.counts': '{na} × {a} and {nb} × {b} (never reduced): {f} = {name}.',
  'chem.step.binary.empirical': '{f} gives only the simplest ratio of the atoms: the molecule is {mol}.',
  'chem.step.also': 'Also accepted: {names}.',
  'chem.step.fact.no': 'Naming exercise: {f} does not exist as written.',
  'chem.step.fact.unlisted': 'Naming exercise: {f} is not in this tool\'s compounds table, so whether it exists is not said here.',
  'chem.step.english': 'Read as the English name "{name}".',
  'chem.unread': 'Name not recognised. Check spelling and Roman numerals, e.g. "iron(III) sulfate", "dinitrogen pentoxide", "sulfuric acid".',
  'chem.step.salt.oxone': '{t} ÷ {n} → +{q} for each {metal} atom, its one common oxidation state, so the name needs no Roman numeral: {name}.',
  'chem.step.salt.balanceox': 'Balance the oxidation states: {nc} × (+{qc}) + {na} × ({qa}) = 0 → {f}.',
  'chem.step.binary.giant': 'Both {a} and {b} are nonmetals → a covalent compound, here a giant covalent structure (a network, layers or chains), not molecules: use Greek prefixes.',
  'chem.step.other': '"{name}" is also the name of {f}, which is another compound.',
  'chem.numeral': '{metal} can form more than one ion — include the charge as a Roman numeral, e.g. "{example}".',
  // (end of chem)

  // errors: the converter's refusals in the language, one per refusal code of the engine
  // (end of errors)

  // cards: the flashcards, the progress files and the class view
  // (end of cards)

  // sheets: worksheets, keys, printouts and exports
  // (end of sheets)

  // spoken: how formulas and charges are read aloud
  // (end of spoken)
};
