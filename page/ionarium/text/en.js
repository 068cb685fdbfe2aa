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
  // (end of errors)

  // cards: the flashcards, the progress files and the class view
  // (end of cards)

  // sheets: worksheets, keys, printouts and exports
  // (end of sheets)

  // spoken: how formulas and charges are read aloud
  // (end of spoken)
};
