// Ionarium's interface texts in English, by key. A value is text that may hold the markup <b>, <i>,
// <sub>, <sup>, <bdi> and <br>, never an entity or an attribute; {name} marks a parameter. A value
// that depends on a number is a record of the plural categories Intl.PluralRules gives for the
// language ({ one, other }, and many where the language has it). Every catalogue holds the same keys.
export const CAT = {
  // app: header, tabs, footer, language and spelling settings, offline copy
  'app.language': 'Language',
  'app.title': 'Ionarium · Orvanta Education',
  'app.description': 'Ion table with charges, names and acids; naming rules for ions, acids, covalent compounds and hydrates; a formula and name converter that explains every step. Works offline.',
  'app.tagline': '· ions, names and formulas',
  'app.sections': 'Sections',
  'app.tab.ions': 'Ion table',
  'app.tab.rules': 'Naming rules',
  'app.tab.convert': 'Converter',
  'app.tab.cards': 'Flashcards',
  'app.tab.sheet': 'Worksheets',
  'app.offline': 'Download offline copy',
  'app.back': '← Back to the lesson',
  'app.source': 'Ion names, charges and converter answers come from the same tables and engine as the Quentor lesson.',
  'app.spelling': 'Spelling',
  'app.withEnglish': 'English names too',
  'app.cut': { one: 'Only the first character is kept: a formula or a name is never this long.', other: 'Only the first {n} characters are kept: a formula or a name is never this long.' },
  'app.link': { one: 'The text of this link is longer than {n} character, so it was not read: a formula or a name is never this long.', other: 'The text of this link is longer than {n} characters, so it was not read: a formula or a name is never this long.' },
  // (end of app)

  // ions: the ion table
  // (end of ions)

  // rules: the naming rules
  // (end of rules)

  // convert: the converter pane
  'convert.title': 'Formula ⇄ name converter',
  'convert.intro': 'Type a formula (Fe2(SO4)3, CuSO4·5H2O) or a name (iron(III) sulfate); the converter tells which it is and explains the answer step by step.',
  'convert.field': 'Formula or name',
  'convert.go': 'Convert',
  'convert.examples': 'Examples',
  'convert.exFormulas': 'Formulas:',
  'convert.exNames': 'Names:',
  'convert.empty': 'Type a formula or a name, then press Enter.',
  'convert.readName': 'Read as a name: {typed}',
  'convert.readFormula': 'Read as a formula: {typed}',
  'convert.kind': 'Kind: <b>{kind}</b>',
  'convert.pure': 'As the pure compound (not in water): <b>{name}</b>',
  'convert.also': 'Also accepted: <b>{name}</b>',
  'convert.english': 'In English: <b>{name}</b>',
  'convert.kind.ionic': 'ionic compound',
  'convert.kind.covalent': 'covalent compound',
  'convert.kind.acid': 'acid',
  'convert.kind.common': 'known by its common name',
  'convert.kind.hydrate': 'hydrate (an ionic compound with water)',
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
  // Each text is a refusal code's message; its parameters are the refusal's facts (see lang/refusals.js):
  // {f} a formula, {f_name} its compound's name, {el} an element's name, {ion} an ion, {ion_bare} its name
  // in a compound, {text} typed text. A capital first letter ({El}) capitalises the name.
  'err.ion': 'This looks like an ion (it has a charge). Enter a neutral compound, or see the Ionarium table for ion names.',
  'err.hydrate-dots': 'Use only one dot (for a hydrate).',
  'err.hydrate-part': 'Hydrate part must look like 5H2O.',
  'err.hydrate-salt': 'This tool names hydrates of salts (ionic compounds) only.',
  'err.zero': 'A subscript of 0 would mean none of that atom or ion: leave it out, or write the right count.',
  'err.element-molecule': '{text} is the element {el} (molecules of {n} atoms), not a compound.',
  'err.element-molecule-named': '{text} is the element {el} (molecules of {n} atoms, called {enName}), not a compound.',
  'err.element': '{text} is the element {el}, not a compound.',
  'err.element-two': '{text} is the element {el}, not a compound. For a compound of two elements, use two capital letters (e.g. {f}).',
  'err.ion-alone': '{f} is {ions}: an ion, not a compound.',
  'err.ion-alone-pair-anion': '{f} is {ions}: an ion, not a compound. Pair it with an anion, for example {pair}.',
  'err.ion-alone-pair-cation': '{f} is {ions}: an ion, not a compound. Pair it with a cation, for example {pair}.',
  'err.part.ion': 'the {ion_bare} ion {ion}',
  'err.part.or': '{a} or {b}',
  'err.whole-unit': '{ion_Bare} exists only as the pair {ion_u}, so its formulas contain {ion_fu} — e.g. {good_u}, not {bad_u}.',
  'err.charges-fixed': 'The charges do not balance with the common ions in this tool. {El} forms only {ion} in its common compounds; check the subscripts (e.g. NaCl, not NaCl₂).',
  'err.not-recognised': 'Not recognised. Check capital letters (Co = cobalt, CO = carbon monoxide) and subscripts.',
  'err.no-split': '{f} does not split into one cation and one anion that this tool knows. It may hold an ion that is not in the tool, or more than one kind of cation or anion (as double and basic salts do).',
  'err.brackets-missing': 'The symbols and numbers fit {f}, {f_name}, but the brackets are missing: brackets go round a polyatomic ion only when there is more than one of it, with the subscript outside.',
  'err.h-first': 'Hydrogen is written first in a formula with {el}: {f}.',
  'err.h-after': 'Hydrogen is written after {el} in a formula: {f}.',
  'err.no-ide': 'Second element cannot be named with -ide here.',
  'err.prefix-range': 'Subscripts above 10 are outside the prefix range.',
  'err.organic': '{f} is an organic compound; this converter names inorganic compounds.',
  'err.organic-named': '{f} is an organic compound ({enName}); this converter names inorganic compounds.',
  'err.organic-name': '{Text}, {f}, is an organic compound; this converter names inorganic compounds.',
  'err.mono-first': 'Leave out mono- on the first element: write "{text}".',
  'err.roman-needed': '{el} can form more than one ion — include the charge as a Roman numeral, e.g. "{el}(II) …".',
  'err.roman-not-used': '{el} has only one common charge, so no Roman numeral is used: write "{text}".',
  'err.name-not-recognised': 'Name not recognised. Check spelling and Roman numerals, e.g. "iron(III) sulfate", "dinitrogen pentoxide", "sulfuric acid".',
  'err.unknown-acid': 'Unknown acid name.',
  'err.other': 'The converter cannot read this.',
  // (end of errors)

  // cards: the flashcards, the progress files and the class view
  // (end of cards)

  // sheets: worksheets, keys, printouts and exports
  // (end of sheets)

  // spoken: how formulas and charges are read aloud
  'spoken.open': 'open bracket',
  'spoken.close': 'close bracket',
  'spoken.openSquare': 'open square bracket',
  'spoken.closeSquare': 'close square bracket',
  'spoken.dot': 'dot',
  'spoken.plus': 'charge {n} plus',
  'spoken.minus': 'charge {n} minus',
  // (end of spoken)
};
