// Ionarium's interface texts in French, by key. A value is text that may hold the markup <b>, <i>,
// <sub>, <sup>, <bdi> and <br>, never an entity or an attribute; {name} marks a parameter. A value
// that depends on a number is a record of the plural categories Intl.PluralRules gives for the
// language ({ one, other }, and many where the language has it). Every catalogue holds the same keys.
export const CAT = {
  // app: header, tabs, footer, language and spelling settings, offline copy
  'app.language': 'Langue',
  'app.title': 'Ionarium · Orvanta Education',
  'app.description': 'Tableau des ions avec leurs charges, leurs noms et leurs acides ; règles de nomenclature des ions, des acides, des composés covalents et des hydrates ; un convertisseur formule ⇄ nom qui explique chaque étape. Fonctionne hors ligne.',
  'app.tagline': '· ions, noms et formules',
  'app.sections': 'Sections',
  'app.tab.ions': 'Tableau des ions',
  'app.tab.rules': 'Règles de nomenclature',
  'app.tab.convert': 'Convertisseur',
  'app.tab.cards': 'Cartes mémoire',
  'app.tab.sheet': 'Fiches d’exercices',
  'app.offline': 'Télécharger une copie hors ligne',
  'app.back': '← Retour à la leçon',
  'app.source': 'Les noms des ions, les charges et les réponses du convertisseur viennent des mêmes tables et du même moteur que la leçon Quentor.',
  'app.spelling': 'Orthographe anglaise',
  'app.withEnglish': 'Noms anglais aussi',
  'app.cut': { one: 'Seul le premier caractère est gardé : une formule ou un nom n’est jamais aussi long.', many: 'Seuls les {n} premiers caractères sont gardés : une formule ou un nom n’est jamais aussi long.', other: 'Seuls les {n} premiers caractères sont gardés : une formule ou un nom n’est jamais aussi long.' },
  'app.link': { one: 'Le texte de ce lien dépasse {n} caractère, il n’a donc pas été lu : une formule ou un nom n’est jamais aussi long.', many: 'Le texte de ce lien dépasse {n} caractères, il n’a donc pas été lu : une formule ou un nom n’est jamais aussi long.', other: 'Le texte de ce lien dépasse {n} caractères, il n’a donc pas été lu : une formule ou un nom n’est jamais aussi long.' },
  // (end of app)

  // ions: the ion table
  // (end of ions)

  // rules: the naming rules
  // (end of rules)

  // convert: the converter pane
  'convert.title': 'Convertisseur formule ⇄ nom',
  'convert.intro': 'Tapez une formule (Fe2(SO4)3, CuSO4·5H2O) ou un nom (sulfate de fer(III)) ; le convertisseur dit de quoi il s’agit et explique la réponse étape par étape.',
  'convert.field': 'Formule ou nom',
  'convert.go': 'Convertir',
  'convert.examples': 'Exemples',
  'convert.exFormulas': 'Formules :',
  'convert.exNames': 'Noms :',
  'convert.empty': 'Tapez une formule ou un nom, puis appuyez sur Entrée.',
  'convert.readName': 'Lu comme un nom : {typed}',
  'convert.readFormula': 'Lu comme une formule : {typed}',
  'convert.kind': 'Type : <b>{kind}</b>',
  'convert.pure': 'Composé pur (hors de l’eau) : <b>{name}</b>',
  'convert.also': 'Aussi accepté : <b>{name}</b>',
  'convert.english': 'En anglais : <b>{name}</b>',
  'convert.kind.ionic': 'composé ionique',
  'convert.kind.covalent': 'composé covalent',
  'convert.kind.acid': 'acide',
  'convert.kind.common': 'connu sous son nom usuel',
  'convert.kind.hydrate': 'hydrate (un composé ionique avec de l’eau)',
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
  'spoken.open': 'parenthèse ouvrante',
  'spoken.close': 'parenthèse fermante',
  'spoken.openSquare': 'crochet ouvrant',
  'spoken.closeSquare': 'crochet fermant',
  'spoken.dot': 'point',
  'spoken.plus': 'charge {n} plus',
  'spoken.minus': 'charge {n} moins',
  // (end of spoken)
};
