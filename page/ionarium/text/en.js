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
  // (end of chem)

  // errors: the converter's refusals in the language, one per refusal code of the engine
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
