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
  // (end of spoken)
};
