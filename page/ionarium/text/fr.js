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
  'chem.kind.ionic': 'composé ionique',
  'chem.kind.covalent': 'composé covalent',
  'chem.kind.acid': 'acide',
  'chem.kind.common': 'connu par son nom usuel',
  'chem.kind.hydrate': 'hydrate (un composé ionique avec de l’eau)',
  'chem.step.salt.metal': 'La formule commence par un métal, {metal}\u00a0: on la nomme comme un composé ionique, l’anion d’abord, puis «\u00a0de\u00a0» et le cation.',
  'chem.step.salt.ammonium': 'La formule commence par l’ion ammonium, {ion}\u00a0: on la nomme comme un composé ionique, l’anion d’abord, puis «\u00a0de\u00a0» et le cation.',
  'chem.step.salt.anion': { one: 'Anion\u00a0: {ion} = {name}.', other: 'Anion\u00a0: {ion} = {name} ({n} ions, charge totale −{t}).' },
  'chem.step.salt.whole': 'Le mercure(I) n’existe que sous la forme du groupe {ion}, deux atomes Hg liés l’un à l’autre\u00a0; ses formules gardent Hg₂ entier\u00a0: {name}.',
  'chem.step.salt.variable': 'La charge du cation équilibre celle de l’anion\u00a0: {t} ÷ {n} → {ion}\u00a0; le métal a plusieurs charges possibles, le nom l’indique donc en chiffres romains\u00a0: {name}.',
  'chem.step.salt.molecular': 'La formule commence par un métal, {metal}, mais à +{q} il forme un composé moléculaire, non ionique.',
  'chem.step.salt.giant': 'La formule commence par un métal, {metal}, mais {f} est une structure covalente géante (un réseau, des couches ou des chaînes), non ionique.',
  'chem.step.salt.nosimple': 'La formule commence par un métal, {metal}, mais à +{q} il ne forme pas d’ion simple\u00a0: le nom donne donc son nombre d’oxydation.',
  'chem.step.salt.oxstate': '{t} ÷ {n} → +{q} pour chaque atome de {metal}\u00a0: un nombre d’oxydation, pas la charge d’un ion\u00a0; le nom de Stock le donne en chiffres romains\u00a0: {name}.',
  'chem.step.salt.fixed': 'Cation\u00a0: {ion} = {name} (une seule charge courante, donc pas de chiffre romain).',
  'chem.step.salt.rare': '+{q} est une charge peu courante pour ce métal ({metal}).',
  'chem.step.salt.unit': 'L’ion {ion} garde ses deux atomes O liés\u00a0: le groupe O₂ n’est jamais séparé ni simplifié.',
  'chem.step.salt.brackets': 'Un ion polyatomique pris plus d’une fois s’écrit entre parenthèses\u00a0: {f}.',
  'chem.step.salt.balance': 'Les charges s’équilibrent\u00a0: {nc} × (+{qc}) + {na} × ({qa}) = 0 → {f}.',
  'chem.step.salt.name': 'Nom\u00a0: {name}.',
  'chem.step.hydrate': { one: '·H₂O → une molécule d’eau par unité formulaire\u00a0: {name}.', other: '·{w}H₂O → {n} molécules d’eau par unité formulaire\u00a0: {name}.' },
  'chem.step.hydrate.half': '·½H₂O → une molécule d’eau pour deux unités formulaires (hémi- = moitié)\u00a0: {name}.',
  'chem.step.mixed': '{f} est un oxyde mixte\u00a0: le métal y a deux charges, et le nom les indique toutes les deux\u00a0: {name}.',
  'chem.step.acid.hydracid': 'La formule commence par H et le reste est l’ion {anion} ({ion}), sans oxygène\u00a0: un hydracide (en solution aqueuse)\u00a0: {name}.',
  'chem.step.acid.oxo': 'La formule commence par H et le reste est l’oxoanion {anion} ({ion})\u00a0: un oxoacide\u00a0: {name}.',
  'chem.step.acid.h': { one: 'Un H⁺ compense la charge de l’anion\u00a0: {f}.', other: '{n} H⁺ compensent la charge de l’anion\u00a0: {f}.' },
  'chem.step.acid.pure': 'Comme corps pur (non dissous dans l’eau)\u00a0: {name}.',
  'chem.step.common': '{f} porte toujours son nom usuel\u00a0: {name}.',
  'chem.step.binary.net': '{f} est un solide covalent 1 : 1 à réseau\u00a0; son nom ne prend pas le préfixe mono-\u00a0: {name}.',
  'chem.step.binary.plain': 'Les composés hydrogénés des éléments des groupes 16 et 17 se nomment sans préfixe\u00a0: {name}.',
  'chem.step.binary.pair': '{a} et {b} sont des non-métaux → composé covalent (moléculaire)\u00a0: les préfixes donnent le nombre d’atomes de chaque élément.',
  'chem.step.binary.counts': '{na} × {a} et {nb} × {b} (les indices ne se simplifient pas)\u00a0: {f} = {name}.',
  'chem.step.binary.empirical': '{f} ne donne que le rapport le plus simple des atomes\u00a0: la molécule est {mol}.',
  'chem.step.also': 'Noms également acceptés\u00a0: {names}.',
  'chem.step.fact.no': 'Exercice de nomenclature\u00a0: {f} n’existe pas tel qu’il est écrit.',
  'chem.step.fact.unlisted': 'Exercice de nomenclature\u00a0: {f} ne figure pas dans la table des composés de cet outil, son existence n’est donc pas indiquée ici.',
  'chem.step.english': 'Lu comme nom anglais\u00a0: «\u00a0{name}\u00a0».',
  'chem.unread': 'Nom non reconnu, ni en français ni en anglais. Vérifiez l’orthographe et les chiffres romains, par exemple «\u00a0sulfate de fer(III)\u00a0», «\u00a0pentaoxyde de diazote\u00a0», «\u00a0acide sulfurique\u00a0».',
  'chem.step.salt.oxone': '{t} ÷ {n} → +{q} pour chaque atome de {metal}, son seul nombre d’oxydation courant, donc le nom ne prend pas de chiffre romain\u00a0: {name}.',
  'chem.step.salt.balanceox': 'Les nombres d’oxydation s’équilibrent\u00a0: {nc} × (+{qc}) + {na} × ({qa}) = 0 → {f}.',
  'chem.step.binary.giant': '{a} et {b} sont des non-métaux → composé covalent, ici une structure covalente géante (un réseau, des couches ou des chaînes), pas des molécules\u00a0: les préfixes donnent le nombre d’atomes de chaque élément.',
  'chem.step.other': '«\u00a0{name}\u00a0» est aussi le nom de {f}, qui est un autre composé.',
  'chem.numeral': 'Ce métal ({metal}) peut former plusieurs ions\u00a0: indiquez sa charge en chiffres romains, par exemple «\u00a0{example}\u00a0».',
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
