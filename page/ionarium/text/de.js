// Ionarium's interface texts in German, by key. A value is text that may hold the markup <b>, <i>,
// <sub>, <sup>, <bdi> and <br>, never an entity or an attribute; {name} marks a parameter. A value
// that depends on a number is a record of the plural categories Intl.PluralRules gives for the
// language ({ one, other }, and many where the language has it). Every catalogue holds the same keys.
export const CAT = {
  // app: header, tabs, footer, language and spelling settings, offline copy
  'app.language': 'Sprache',
  'app.title': 'Ionarium · Orvanta Education',
  'app.description': 'Ionentabelle mit Ladungen, Namen und Säuren; Benennungsregeln für Ionen, Säuren, kovalente Verbindungen und Hydrate; ein Umrechner zwischen Formel und Name, der jeden Schritt erklärt. Funktioniert offline.',
  'app.tagline': '· Ionen, Namen und Formeln',
  'app.sections': 'Bereiche',
  'app.tab.ions': 'Ionentabelle',
  'app.tab.rules': 'Benennungsregeln',
  'app.tab.convert': 'Umrechner',
  'app.tab.cards': 'Lernkarten',
  'app.tab.sheet': 'Arbeitsblätter',
  'app.offline': 'Offline-Kopie herunterladen',
  'app.back': '← Zurück zur Lektion',
  'app.source': 'Ionennamen, Ladungen und die Antworten des Umrechners kommen aus denselben Tabellen und derselben Engine wie die Quentor-Lektion.',
  'app.spelling': 'Englische Schreibweise',
  'app.withEnglish': 'Auch englische Namen',
  'app.cut': { one: 'Nur das erste Zeichen wird behalten: Eine Formel oder ein Name ist nie so lang.', other: 'Nur die ersten {n} Zeichen werden behalten: Eine Formel oder ein Name ist nie so lang.' },
  'app.link': { one: 'Der Text dieses Links ist länger als {n} Zeichen und wurde daher nicht gelesen: Eine Formel oder ein Name ist nie so lang.', other: 'Der Text dieses Links ist länger als {n} Zeichen und wurde daher nicht gelesen: Eine Formel oder ein Name ist nie so lang.' },
  // (end of app)

  // ions: the ion table
  // (end of ions)

  // rules: the naming rules
  // (end of rules)

  // convert: the converter pane
  'convert.title': 'Umrechner Formel ⇄ Name',
  'convert.intro': 'Gib eine Formel (Fe2(SO4)3, CuSO4·5H2O) oder einen Namen (Eisen(III)-sulfat) ein; der Umrechner erkennt, was es ist, und erklärt die Antwort Schritt für Schritt.',
  'convert.field': 'Formel oder Name',
  'convert.go': 'Umrechnen',
  'convert.examples': 'Beispiele',
  'convert.exFormulas': 'Formeln:',
  'convert.exNames': 'Namen:',
  'convert.empty': 'Gib eine Formel oder einen Namen ein und drücke die Eingabetaste.',
  'convert.readName': 'Gelesen als Name: {typed}',
  'convert.readFormula': 'Gelesen als Formel: {typed}',
  'convert.kind': 'Art: <b>{kind}</b>',
  'convert.pure': 'Als Reinstoff (nicht in Wasser): <b>{name}</b>',
  'convert.also': 'Ebenfalls richtig: <b>{name}</b>',
  'convert.english': 'Auf Englisch: <b>{name}</b>',
  'convert.kind.ionic': 'Ionenverbindung',
  'convert.kind.covalent': 'kovalente Verbindung',
  'convert.kind.acid': 'Säure',
  'convert.kind.common': 'unter seinem Trivialnamen bekannt',
  'convert.kind.hydrate': 'Hydrat (eine Ionenverbindung mit Wasser)',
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
  'spoken.open': 'Klammer auf',
  'spoken.close': 'Klammer zu',
  'spoken.openSquare': 'eckige Klammer auf',
  'spoken.closeSquare': 'eckige Klammer zu',
  'spoken.dot': 'Punkt',
  'spoken.plus': 'Ladung {n} plus',
  'spoken.minus': 'Ladung {n} minus',
  // (end of spoken)
};
