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
  'sheets.title': 'Worksheets with answer key',
  'sheets.intro': 'Choose topics, a direction and the number of items. The sheet number makes the sheet: the same number with the same choices gives the same sheet on any computer, on any day, and the page\'s address holds them all, so a link shares the sheet. Versions A to D give neighbouring desks the same mix, as hard, with different items. Printing gives the sheet, then its answer key on a new page, or all four versions, or all four keys, each version on pages of its own.',
  'sheets.topics': 'Topics',
  'sheets.direction': 'Direction',
  'sheets.count': 'Items ({min} to {max})',
  'sheets.number': 'Sheet number',
  'sheets.new': 'New sheet',
  'sheets.maybe': 'Include practice combinations that may not exist',
  'sheets.version': 'Version',
  'sheets.verOption': 'Version {v}',
  'sheets.undrop': 'Put back dropped items',
  'sheets.keyOnly': 'Print the answer key only',
  'sheets.print': 'Print',
  'sheets.printAll': 'Print all versions',
  'sheets.printKeys': 'All keys',
  'sheets.printKeys.title': 'Print the answer keys of versions A to D',
  'sheets.exportTo': 'Export for a learning platform:',
  'sheets.allVer': 'Export versions A to D together',
  'sheets.topic.fixed': 'Ionic compounds, fixed-charge metals',
  'sheets.topic.tm': 'Ionic compounds, variable-charge metals',
  'sheets.topic.poly': 'Polyatomic ions',
  'sheets.topic.cov': 'Covalent compounds (Greek prefixes)',
  'sheets.topic.acid': 'Acids',
  'sheets.topic.hyd': 'Hydrates',
  'sheets.dir.nf': 'Name → formula',
  'sheets.dir.fn': 'Formula → name',
  'sheets.dir.mix': 'Mixed',
  'sheets.task.nf': 'Write the formula of each compound.',
  'sheets.task.fn': 'Write the name of each compound.',
  'sheets.task.mix': 'Write the formula of each named compound and the name of each formula.',
  'sheets.mark.brackets': 'brackets',
  'sheets.mark.whole': 'Hg₂²⁺',
  'sheets.mark.hydrate': 'hydrates',
  'sheets.head.sheet': 'Chemical formulas and names',
  'sheets.head.key': 'Answer key',
  'sheets.head.no': 'Sheet no. {no}',
  'sheets.head.ver': 'Version {v}',
  'sheets.head.meta': { one: '{topics} — {dir} — {n} item', other: '{topics} — {dir} — {n} items' },
  'sheets.fill.name': 'Name',
  'sheets.fill.class': 'Class',
  'sheets.fill.date': 'Date',
  'sheets.ask.nf': 'Formula of',
  'sheets.ask.fn': 'Name of',
  'sheets.drop.aria': 'Drop item {i} and draw another',
  'sheets.drop.title': 'Drop this item and draw another',
  'sheets.key.or': '(or {alt})',
  'sheets.key.en': '(in English: {name})',
  'sheets.x.formulaOfEn': 'Write the formula of {name} ({en}).',
  'sheets.err.topic': 'Choose at least one topic.',
  'sheets.err.count': 'The number of items is a whole number from {min} to {max}.',
  'sheets.err.number': 'The sheet number is a whole number from 1 to {max}.',
  'sheets.short': { one: 'These topics hold only {n} different item, so the sheet has {n}.', other: 'These topics hold only {n} different items, so the sheet has {n}.' },
  'sheets.crowded': 'These topics hold too few items for four different versions: two of them share up to {shared} of their {n} items. More topics or fewer items make the versions differ.',
  'sheets.drop.max': 'At most {n} items can be dropped from one sheet.',
  'sheets.drop.stays': 'Item {i} stays: its topic has no other item left.',
  'sheets.drop.done': 'Item {i} dropped; another item of the same topic took its place.',
  'sheets.address': { one: 'The address gave no usable {what}; it takes its default.', other: 'The address gave no usable {what}; each takes its default.' },
  'sheets.field.sheet': 'sheet number',
  'sheets.field.topics': 'topics',
  'sheets.field.dir': 'direction',
  'sheets.field.n': 'number of items',
  'sheets.field.maybe': 'choice of practice combinations',
  'sheets.field.ver': 'version',
  'sheets.field.drop': 'dropped items',
  'sheets.field.spell': 'spelling',
  'sheets.field.lang': 'language',
  'sheets.maybeNote': 'practice combination: may not exist',
  'sheets.x.sheet': 'Sheet {sheet}',
  'sheets.x.title': 'Sheet {sheet}, item {i}',
  'sheets.x.item': 'sheet {sheet}, item {i}',
  'sheets.x.formulaOf': 'Write the formula of {name}.',
  'sheets.x.nameOf': 'Write the name of {f}.',
  'sheets.x.giftHead': '{stem}: short-answer questions, every accepted answer after "="',
  'sheets.x.giftCase': 'GIFT cannot mark an answer case-sensitive, so Moodle would accept Co for CO. For formulas, import the Moodle XML file, which keeps the case.',
  'sheets.x.csv.question': 'question',
  'sheets.x.csv.answer': 'answer',
  'sheets.x.csv.topic': 'topic',
  'sheets.x.csv.direction': 'direction',
  'sheets.x.csv.version': 'version',
  'sheets.x.label.moodle': 'Moodle XML',
  'sheets.x.label.gift': 'GIFT',
  'sheets.x.label.qti': 'QTI 2.1 package',
  'sheets.x.label.csv': 'CSV',
  'sheets.x.refused': '{format} cannot carry {item}: "{text}" holds {why}. Export it as {instead} instead.',
  'sheets.why.moodleBackslash': 'a backslash, which Moodle reads as an escape in an answer',
  'sheets.why.xml': 'a character XML cannot hold',
  'sheets.why.arrow': '"->", which GIFT reads as a matching question',
  'sheets.why.giftBackslash': 'a backslash, which GIFT reads as an escape',
  'sheets.why.break': 'a line break, which ends a GIFT question',
  'sheets.why.percent': 'a % at its start, which GIFT reads as a grade',
  // (end of sheets)

  // spoken: how formulas and charges are read aloud
  // (end of spoken)
};
