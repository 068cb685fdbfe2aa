// Ionarium's interface texts in German, by key. A value is text that may hold the markup <b>, <i>,
// <sub>, <sup>, <bdi> and <br>, never an entity or an attribute; {name} marks a parameter. A value
// that depends on a number is a record of the plural categories Intl.PluralRules gives for the
// language ({ one, other }, and many where the language has it). Every catalogue holds the same keys.
export const CAT = {
  // app: header, tabs, footer, language and spelling settings, offline copy
  'app.language': 'Sprache',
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
  'sheets.title': 'Arbeitsblätter mit Lösungen',
  'sheets.intro': 'Wähle Themen, eine Richtung und die Zahl der Aufgaben. Die Blattnummer macht das Blatt: Dieselbe Nummer mit denselben Einstellungen ergibt auf jedem Rechner und an jedem Tag dasselbe Blatt, und die Adresse der Seite hält alles fest, sodass ein Link das Blatt teilt. Die Versionen A bis D geben benachbarten Plätzen dieselbe Mischung, gleich schwer, mit anderen Aufgaben. Gedruckt wird das Blatt und danach seine Lösungen auf einer neuen Seite, oder alle vier Versionen oder alle vier Lösungen, jede Version auf eigenen Seiten.',
  'sheets.topics': 'Themen',
  'sheets.direction': 'Richtung',
  'sheets.count': 'Aufgaben ({min} bis {max})',
  'sheets.number': 'Blattnummer',
  'sheets.new': 'Neues Blatt',
  'sheets.maybe': 'Übungskombinationen aufnehmen, die es vielleicht nicht gibt',
  'sheets.version': 'Version',
  'sheets.verOption': 'Version {v}',
  'sheets.undrop': 'Entfernte Aufgaben zurückholen',
  'sheets.keyOnly': 'Nur die Lösungen drucken',
  'sheets.print': 'Drucken',
  'sheets.printAll': 'Alle Versionen drucken',
  'sheets.printKeys': 'Alle Lösungen',
  'sheets.printKeys.title': 'Die Lösungen der Versionen A bis D drucken',
  'sheets.exportTo': 'Für eine Lernplattform exportieren:',
  'sheets.allVer': 'Versionen A bis D zusammen exportieren',
  'sheets.topic.fixed': 'Ionische Verbindungen, Metalle mit fester Ladung',
  'sheets.topic.tm': 'Ionische Verbindungen, Metalle mit wechselnder Ladung',
  'sheets.topic.poly': 'Mehratomige Ionen',
  'sheets.topic.cov': 'Kovalente Verbindungen (griechische Zahlwörter)',
  'sheets.topic.acid': 'Säuren',
  'sheets.topic.hyd': 'Hydrate',
  'sheets.dir.nf': 'Name → Formel',
  'sheets.dir.fn': 'Formel → Name',
  'sheets.dir.mix': 'Gemischt',
  'sheets.task.nf': 'Schreibe die Formel jeder Verbindung auf.',
  'sheets.task.fn': 'Schreibe den Namen jeder Verbindung auf.',
  'sheets.task.mix': 'Schreibe zu jedem Namen die Formel und zu jeder Formel den Namen auf.',
  'sheets.mark.brackets': 'Klammern',
  'sheets.mark.whole': 'Hg₂²⁺',
  'sheets.mark.hydrate': 'Hydrate',
  'sheets.head.sheet': 'Chemische Formeln und Namen',
  'sheets.head.key': 'Lösungen',
  'sheets.head.no': 'Blatt Nr. {no}',
  'sheets.head.ver': 'Version {v}',
  'sheets.head.meta': { one: '{topics} — {dir} — {n} Aufgabe', other: '{topics} — {dir} — {n} Aufgaben' },
  'sheets.fill.name': 'Name',
  'sheets.fill.class': 'Klasse',
  'sheets.fill.date': 'Datum',
  'sheets.ask.nf': 'Formel von',
  'sheets.ask.fn': 'Name von',
  'sheets.drop.aria': 'Aufgabe {i} entfernen und eine andere ziehen',
  'sheets.drop.title': 'Diese Aufgabe entfernen und eine andere ziehen',
  'sheets.key.or': '(oder {alt})',
  'sheets.key.en': '(auf Englisch: {name})',
  'sheets.x.formulaOfEn': 'Gib die Formel von {name} ({en}) an.',
  'sheets.err.topic': 'Wähle mindestens ein Thema.',
  'sheets.err.count': 'Die Zahl der Aufgaben ist eine ganze Zahl von {min} bis {max}.',
  'sheets.err.number': 'Die Blattnummer ist eine ganze Zahl von 1 bis {max}.',
  'sheets.short': { one: 'Diese Themen bieten nur {n} verschiedene Aufgabe, also hat das Blatt {n}.', other: 'Diese Themen bieten nur {n} verschiedene Aufgaben, also hat das Blatt {n}.' },
  'sheets.crowded': 'Diese Themen bieten zu wenige Aufgaben für vier verschiedene Versionen: Zwei davon teilen bis zu {shared} ihrer {n} Aufgaben. Mehr Themen oder weniger Aufgaben machen die Versionen verschieden.',
  'sheets.drop.max': 'Aus einem Blatt lassen sich höchstens {n} Aufgaben entfernen.',
  'sheets.drop.stays': 'Aufgabe {i} bleibt: Ihr Thema hat keine andere mehr.',
  'sheets.drop.done': 'Aufgabe {i} entfernt; eine andere aus demselben Thema steht an ihrer Stelle.',
  'sheets.address': { one: 'Die Adresse enthielt keinen brauchbaren Wert für: {what}; es gilt der Standardwert.', other: 'Die Adresse enthielt keine brauchbaren Werte für: {what}; jeweils gilt der Standardwert.' },
  'sheets.field.sheet': 'Blattnummer',
  'sheets.field.topics': 'Themen',
  'sheets.field.dir': 'Richtung',
  'sheets.field.n': 'Zahl der Aufgaben',
  'sheets.field.maybe': 'Wahl der Übungskombinationen',
  'sheets.field.ver': 'Version',
  'sheets.field.drop': 'entfernte Aufgaben',
  'sheets.field.spell': 'Schreibweise',
  'sheets.field.lang': 'Sprache',
  'sheets.maybeNote': 'Übungskombination: gibt es vielleicht nicht',
  'sheets.x.sheet': 'Blatt {sheet}',
  'sheets.x.title': 'Blatt {sheet}, Aufgabe {i}',
  'sheets.x.item': 'Blatt {sheet}, Aufgabe {i}',
  'sheets.x.formulaOf': 'Gib die Formel von {name} an.',
  'sheets.x.nameOf': 'Gib den Namen von {f} an.',
  'sheets.x.giftHead': '{stem}: Kurzantwortfragen, jede akzeptierte Antwort nach "="',
  'sheets.x.giftCase': 'GIFT kann bei einer Antwort Groß- und Kleinschreibung nicht unterscheiden, daher würde Moodle Co für CO annehmen. Für Formeln die Moodle-XML-Datei importieren, die sie unterscheidet.',
  'sheets.x.csv.question': 'Frage',
  'sheets.x.csv.answer': 'Antwort',
  'sheets.x.csv.topic': 'Thema',
  'sheets.x.csv.direction': 'Richtung',
  'sheets.x.csv.version': 'Version',
  'sheets.x.label.moodle': 'Moodle-XML',
  'sheets.x.label.gift': 'GIFT',
  'sheets.x.label.qti': 'QTI-2.1-Paket',
  'sheets.x.label.csv': 'CSV',
  'sheets.x.refused': '{format} kann {item} nicht aufnehmen: „{text}“ enthält {why}. Exportiere es stattdessen als {instead}.',
  'sheets.why.moodleBackslash': 'einen Backslash, den Moodle in einer Antwort als Escape liest',
  'sheets.why.xml': 'ein Zeichen, das XML nicht aufnehmen kann',
  'sheets.why.arrow': '„->“, das GIFT als Zuordnungsfrage liest',
  'sheets.why.giftBackslash': 'einen Backslash, den GIFT als Escape liest',
  'sheets.why.break': 'einen Zeilenumbruch, der eine GIFT-Frage beendet',
  'sheets.why.percent': 'ein % am Anfang, das GIFT als Bewertung liest',
  // (end of sheets)

  // spoken: how formulas and charges are read aloud
  // (end of spoken)
};
