// Ionarium's interface texts in French, by key. A value is text that may hold the markup <b>, <i>,
// <sub>, <sup>, <bdi> and <br>, never an entity or an attribute; {name} marks a parameter. A value
// that depends on a number is a record of the plural categories Intl.PluralRules gives for the
// language ({ one, other }, and many where the language has it). Every catalogue holds the same keys.
export const CAT = {
  // app: header, tabs, footer, language and spelling settings, offline copy
  'app.language': 'Langue',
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
  'sheets.title': 'Fiches d’exercices avec corrigé',
  'sheets.intro': 'Choisissez les thèmes, un sens et le nombre d’exercices. Le numéro de fiche fait la fiche\u00a0: le même numéro avec les mêmes choix donne la même fiche sur tout ordinateur, n’importe quel jour, et l’adresse de la page les garde tous, si bien qu’un lien partage la fiche. Les versions A à D donnent aux tables voisines le même mélange, aussi difficile, avec d’autres exercices. L’impression donne la fiche, puis son corrigé sur une nouvelle page, ou les quatre versions, ou les quatre corrigés, chaque version sur ses propres pages.',
  'sheets.topics': 'Thèmes',
  'sheets.direction': 'Sens',
  'sheets.count': 'Exercices (de {min} à {max})',
  'sheets.number': 'Numéro de fiche',
  'sheets.new': 'Nouvelle fiche',
  'sheets.maybe': 'Inclure des combinaisons d’entraînement qui n’existent peut-être pas',
  'sheets.version': 'Version',
  'sheets.verOption': 'Version {v}',
  'sheets.undrop': 'Remettre les exercices retirés',
  'sheets.keyOnly': 'Imprimer seulement le corrigé',
  'sheets.print': 'Imprimer',
  'sheets.printAll': 'Imprimer toutes les versions',
  'sheets.printKeys': 'Tous les corrigés',
  'sheets.printKeys.title': 'Imprimer les corrigés des versions A à D',
  'sheets.exportTo': 'Exporter pour une plateforme d’apprentissage\u00a0:',
  'sheets.allVer': 'Exporter ensemble les versions A à D',
  'sheets.topic.fixed': 'Composés ioniques, métaux à charge fixe',
  'sheets.topic.tm': 'Composés ioniques, métaux à charge variable',
  'sheets.topic.poly': 'Ions polyatomiques',
  'sheets.topic.cov': 'Composés covalents (préfixes grecs)',
  'sheets.topic.acid': 'Acides',
  'sheets.topic.hyd': 'Hydrates',
  'sheets.dir.nf': 'Nom → formule',
  'sheets.dir.fn': 'Formule → nom',
  'sheets.dir.mix': 'Mélangé',
  'sheets.task.nf': 'Écrivez la formule de chaque composé.',
  'sheets.task.fn': 'Écrivez le nom de chaque composé.',
  'sheets.task.mix': 'Écrivez la formule de chaque composé nommé et le nom de chaque formule.',
  'sheets.mark.brackets': 'parenthèses',
  'sheets.mark.whole': 'Hg₂²⁺',
  'sheets.mark.hydrate': 'hydrates',
  'sheets.head.sheet': 'Formules et noms chimiques',
  'sheets.head.key': 'Corrigé',
  'sheets.head.no': 'Fiche n°\u00a0{no}',
  'sheets.head.ver': 'Version {v}',
  'sheets.head.meta': { one: '{topics} — {dir} — {n} exercice', other: '{topics} — {dir} — {n} exercices', many: '{topics} — {dir} — {n} exercices' },
  'sheets.fill.name': 'Nom',
  'sheets.fill.class': 'Classe',
  'sheets.fill.date': 'Date',
  'sheets.ask.nf': 'Formule de',
  'sheets.ask.fn': 'Nom de',
  'sheets.drop.aria': 'Retirer l’exercice {i} et en tirer un autre',
  'sheets.drop.title': 'Retirer cet exercice et en tirer un autre',
  'sheets.key.or': '(ou {alt})',
  'sheets.key.en': '(en anglais\u00a0: {name})',
  'sheets.x.formulaOfEn': 'Écrivez la formule du composé\u00a0: {name} ({en}).',
  'sheets.err.topic': 'Choisissez au moins un thème.',
  'sheets.err.count': 'Le nombre d’exercices est un nombre entier de {min} à {max}.',
  'sheets.err.number': 'Le numéro de fiche est un nombre entier de 1 à {max}.',
  'sheets.short': { one: 'Ces thèmes n’offrent que {n} exercice différent, la fiche en a donc {n}.', other: 'Ces thèmes n’offrent que {n} exercices différents, la fiche en a donc {n}.', many: 'Ces thèmes n’offrent que {n} exercices différents, la fiche en a donc {n}.' },
  'sheets.crowded': 'Ces thèmes offrent trop peu d’exercices pour quatre versions différentes\u00a0: deux d’entre elles partagent jusqu’à {shared} de leurs {n} exercices. Plus de thèmes ou moins d’exercices rendent les versions différentes.',
  'sheets.drop.max': 'On peut retirer au plus {n} exercices d’une fiche.',
  'sheets.drop.stays': 'L’exercice {i} reste\u00a0: son thème n’en a plus d’autre.',
  'sheets.drop.done': 'Exercice {i} retiré\u00a0; un autre du même thème prend sa place.',
  'sheets.address': { one: 'L’adresse ne donnait pas de valeur utilisable pour\u00a0: {what}\u00a0; la valeur par défaut est prise.', other: 'L’adresse ne donnait pas de valeurs utilisables pour\u00a0: {what}\u00a0; chacun prend sa valeur par défaut.', many: 'L’adresse ne donnait pas de valeurs utilisables pour\u00a0: {what}\u00a0; chacun prend sa valeur par défaut.' },
  'sheets.field.sheet': 'numéro de fiche',
  'sheets.field.topics': 'thèmes',
  'sheets.field.dir': 'sens',
  'sheets.field.n': 'nombre d’exercices',
  'sheets.field.maybe': 'choix des combinaisons d’entraînement',
  'sheets.field.ver': 'version',
  'sheets.field.drop': 'exercices retirés',
  'sheets.field.spell': 'orthographe',
  'sheets.field.lang': 'langue',
  'sheets.maybeNote': 'combinaison d’entraînement\u00a0: n’existe peut-être pas',
  'sheets.x.sheet': 'Fiche {sheet}',
  'sheets.x.title': 'Fiche {sheet}, exercice {i}',
  'sheets.x.item': 'la fiche {sheet}, exercice {i}',
  'sheets.x.formulaOf': 'Écrivez la formule du composé\u00a0: {name}.',
  'sheets.x.nameOf': 'Écrivez le nom de {f}.',
  'sheets.x.giftHead': '{stem}\u00a0: questions à réponse courte, chaque réponse acceptée après "="',
  'sheets.x.giftCase': 'GIFT ne peut pas rendre une réponse sensible à la casse, si bien que Moodle accepterait Co pour CO. Pour les formules, importez le fichier Moodle XML, qui respecte la casse.',
  'sheets.x.csv.question': 'question',
  'sheets.x.csv.answer': 'réponse',
  'sheets.x.csv.topic': 'thème',
  'sheets.x.csv.direction': 'sens',
  'sheets.x.csv.version': 'version',
  'sheets.x.label.moodle': 'Moodle XML',
  'sheets.x.label.gift': 'GIFT',
  'sheets.x.label.qti': 'Paquet QTI 2.1',
  'sheets.x.label.csv': 'CSV',
  'sheets.x.refused': '{format} ne peut pas porter {item}\u00a0: «\u00a0{text}\u00a0» contient {why}. Exportez-la plutôt en {instead}.',
  'sheets.why.moodleBackslash': 'une barre oblique inverse, que Moodle lit comme un échappement dans une réponse',
  'sheets.why.xml': 'un caractère que XML ne peut pas contenir',
  'sheets.why.arrow': '«\u00a0->\u00a0», que GIFT lit comme une question d’appariement',
  'sheets.why.giftBackslash': 'une barre oblique inverse, que GIFT lit comme un échappement',
  'sheets.why.break': 'un saut de ligne, qui termine une question GIFT',
  'sheets.why.percent': 'un % au début, que GIFT lit comme une note',
  // (end of sheets)

  // spoken: how formulas and charges are read aloud
  // (end of spoken)
};
