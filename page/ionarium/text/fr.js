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
  'chem.kind.ionic': 'composé ionique',
  'chem.kind.covalent': 'composé covalent',
  'chem.kind.acid': 'acide',
  'chem.kind.common': 'connu par son nom usuel',
  'chem.kind.hydrate': 'hydrate (composé ionique associé à de l’eau)',
  'chem.step.salt.metal': 'La formule commence par un métal ({metal})\u00a0: on la nomme comme un composé ionique, l’anion d’abord, puis «\u00a0de\u00a0» (ou «\u00a0d’\u00a0» devant une voyelle) et le cation.',
  'chem.step.salt.ammonium': 'La formule commence par l’ion ammonium, {ion}\u00a0: on la nomme comme un composé ionique, l’anion d’abord, puis «\u00a0d’\u00a0» et le cation.',
  'chem.step.salt.anion': { one: 'Anion\u00a0: {ion} = {name}.', other: 'Anion\u00a0: {ion} = {name} ({n} ions, charge totale −{t}).' },
  'chem.step.salt.whole': 'Le mercure(I) n’existe que sous la forme de l’ion {ion}, deux atomes Hg liés l’un à l’autre\u00a0; ses formules gardent Hg₂ entier\u00a0: {name}.',
  'chem.step.salt.variable': 'La charge des cations compense celle des anions\u00a0: {t} ÷ {n} → {ion}\u00a0; le métal a plusieurs charges possibles, le nom la précise donc en chiffres romains\u00a0: {name}.',
  'chem.step.salt.molecular': 'La formule commence par un métal ({metal}), mais au nombre d’oxydation +{q} il forme un composé moléculaire, non un composé ionique.',
  'chem.step.salt.giant': 'La formule commence par un métal ({metal}), mais {f} est une structure covalente géante (un réseau, des couches ou des chaînes), non un composé ionique.',
  'chem.step.salt.nosimple': 'La formule commence par un métal ({metal}), mais à +{q} il ne forme pas d’ion simple\u00a0: le nom donne donc son nombre d’oxydation.',
  'chem.step.salt.oxstate': '{t} ÷ {n} → +{q} pour chaque atome du métal ({metal})\u00a0: c’est un nombre d’oxydation, pas la charge d’un ion\u00a0; le nom de Stock le donne en chiffres romains\u00a0: {name}.',
  'chem.step.salt.fixed': 'Cation\u00a0: {ion} = {name} (une seule charge courante, donc pas de chiffre romain).',
  'chem.step.salt.rare': '+{q} est une charge peu courante pour ce métal ({metal}).',
  'chem.step.salt.unit': 'L’ion {ion} garde ses deux atomes O liés\u00a0: le groupe O₂ n’est jamais séparé ni simplifié.',
  'chem.step.salt.brackets': 'Un ion polyatomique pris plus d’une fois s’écrit entre parenthèses\u00a0: {f}.',
  'chem.step.salt.balance': 'Les charges s’équilibrent\u00a0: {nc} × (+{qc}) + {na} × ({qa}) = 0 → {f}.',
  'chem.step.salt.name': 'Nom\u00a0: {name}.',
  'chem.step.hydrate': { one: '·H₂O → une molécule d’eau par unité formulaire\u00a0: {name}.', other: '·{w}H₂O → {n} molécules d’eau par unité formulaire\u00a0: {name}.' },
  'chem.step.hydrate.half': '·½H₂O → une molécule d’eau pour deux unités formulaires (hémi- = moitié)\u00a0: {name}.',
  'chem.step.mixed': '{f} est un oxyde mixte\u00a0: le métal y a deux charges, et le nom les indique toutes les deux\u00a0: {name}.',
  'chem.step.acid.hydracid': 'La formule commence par H et le reste est l’ion {anion} ({ion}), sans oxygène\u00a0: c’est un hydracide (en solution dans l’eau), nommé {name}.',
  'chem.step.acid.oxo': 'La formule commence par H et le reste est l’oxoanion {anion} ({ion})\u00a0: c’est un oxoacide, nommé {name}.',
  'chem.step.acid.h': { one: 'Un H⁺ compense la charge de l’anion\u00a0: {f}.', other: '{n} H⁺ compensent la charge de l’anion\u00a0: {f}.' },
  'chem.step.acid.pure': 'Comme corps pur (non dissous dans l’eau)\u00a0: {name}.',
  'chem.step.common': '{f} porte toujours son nom usuel\u00a0: {name}.',
  'chem.step.binary.net': '{f} est un solide covalent à réseau, de rapport 1\u00a0:\u00a01\u00a0; son nom ne prend pas le préfixe mono-\u00a0: {name}.',
  'chem.step.binary.plain': 'Les composés hydrogénés des éléments des groupes 16 et 17 se nomment sans préfixe\u00a0: {name}.',
  'chem.step.binary.pair': 'Deux non-métaux, {a} et {b} → composé covalent (moléculaire)\u00a0: des préfixes donnent le nombre d’atomes de chaque élément.',
  'chem.step.binary.counts': '{na} × {a} et {nb} × {b} (les indices ne se simplifient pas)\u00a0: {f} = {name}.',
  'chem.step.binary.empirical': '{f} ne donne que le rapport le plus simple des atomes\u00a0: la molécule est {mol}.',
  'chem.step.also': 'Noms également acceptés\u00a0: {names}.',
  'chem.step.fact.no': 'Exercice de nomenclature\u00a0: {f} n’existe pas tel qu’il est écrit.',
  'chem.step.fact.unlisted': 'Exercice de nomenclature\u00a0: {f} ne figure pas dans la table des composés de cet outil, son existence n’est donc pas indiquée ici.',
  'chem.step.english': 'Lu comme nom anglais\u00a0: «\u00a0{name}\u00a0».',
  'chem.unread': 'Nom non reconnu, ni en français ni en anglais. Vérifiez l’orthographe et les chiffres romains, par exemple «\u00a0sulfate de fer(III)\u00a0», «\u00a0pentaoxyde de diazote\u00a0», «\u00a0acide sulfurique\u00a0».',
  'chem.step.salt.oxone': '{t} ÷ {n} → +{q} pour chaque atome du métal ({metal}), son seul nombre d’oxydation courant\u00a0: le nom ne prend donc pas de chiffre romain\u00a0: {name}.',
  'chem.step.salt.balanceox': 'Les nombres d’oxydation s’équilibrent\u00a0: {nc} × (+{qc}) + {na} × ({qa}) = 0 → {f}.',
  'chem.step.binary.giant': 'Deux non-métaux, {a} et {b} → composé covalent, ici une structure covalente géante (un réseau, des couches ou des chaînes), non des molécules\u00a0: des préfixes donnent le nombre d’atomes de chaque élément.',
  'chem.step.other': '«\u00a0{name}\u00a0» est aussi le nom de {f}, qui est un autre composé.',
  'chem.numeral': 'Ce métal ({metal}) peut former plusieurs ions\u00a0: indiquez sa charge en chiffres romains, par exemple «\u00a0{example}\u00a0».',
  // (end of chem)

  // errors: the converter's refusals in the language, one per refusal code of the engine
  'err.ion': 'Ceci ressemble à un ion (il porte une charge). Saisissez un composé neutre, ou cherchez les noms des ions dans le tableau d’Ionarium.',
  'err.hydrate-dots': 'N’utilisez qu’un seul point (pour un hydrate).',
  'err.hydrate-part': 'La partie hydrate doit s’écrire comme 5H2O.',
  'err.hydrate-salt': 'Cet outil ne nomme que les hydrates de sels (composés ioniques).',
  'err.zero': 'Un indice 0 signifierait qu’il n’y a aucun atome ou ion de ce type : supprimez-le, ou écrivez le bon nombre.',
  'err.element-molecule': '{text} est l’élément {el} (molécules de {n} atomes), pas un composé.',
  'err.element-molecule-named': '{text} est une forme de l’élément {el} (molécules de {n} atomes), pas un composé.',
  'err.element': '{text} est l’élément {el}, pas un composé.',
  'err.element-two': '{text} est l’élément {el}, pas un composé. Pour un composé de deux éléments, utilisez deux majuscules (p. ex. {f}).',
  'err.ion-alone': '{f} est {ions} : un ion, pas un composé.',
  'err.ion-alone-pair-anion': '{f} est {ions} : un ion, pas un composé. Associez-le à un anion, par exemple {pair}.',
  'err.ion-alone-pair-cation': '{f} est {ions} : un ion, pas un composé. Associez-le à un cation, par exemple {pair}.',
  'err.part.ion': 'l’{ion_name} {ion}',
  'err.part.or': '{a} ou {b}',
  'err.whole-unit': 'L’{ion_name} n’existe que sous forme de la paire {ion_u} : ses formules contiennent donc {ion_fu} — p. ex. {good_u}, et non {bad_u}.',
  'err.charges-fixed': 'Les charges ne s’équilibrent pas avec les ions courants de cet outil. Dans ses composés courants, l’élément {el} ne forme que {ion} ; vérifiez les indices (p. ex. NaCl, et non NaCl₂).',
  'err.not-recognised': 'Non reconnu. Vérifiez les majuscules (Co = cobalt, CO = monoxyde de carbone) et les indices.',
  'err.no-split': '{f} ne se décompose pas en un cation et un anion connus de cet outil. Il contient peut-être un ion absent de l’outil, ou plusieurs sortes de cations ou d’anions (comme les sels doubles et les sels basiques).',
  'err.brackets-missing': 'Les symboles et les nombres correspondent à {f}, {f_name}, mais les parenthèses manquent : un ion polyatomique ne se met entre parenthèses que s’il y en a plus d’un, avec l’indice à l’extérieur.',
  'err.h-first': 'Dans une formule avec l’élément {el}, l’hydrogène s’écrit en premier : {f}.',
  'err.h-after': 'Dans une formule avec l’élément {el}, l’hydrogène s’écrit après lui : {f}.',
  'err.no-ide': 'Ici, le second élément ({el}) ne peut pas être nommé avec la terminaison -ure.',
  'err.prefix-range': 'Les indices supérieurs à 10 dépassent la liste des préfixes.',
  'err.organic': '{f} est un composé organique ; ce convertisseur nomme les composés inorganiques.',
  'err.organic-named': '{f} est un composé organique ; ce convertisseur nomme les composés inorganiques.',
  'err.organic-name': '« {text} », {f}, est un composé organique ; ce convertisseur nomme les composés inorganiques.',
  'err.mono-first': 'Omettez mono- devant le premier élément : écrivez « {text} ».',
  'err.roman-needed': 'L’élément {el} peut former plusieurs ions : indiquez la charge en chiffres romains, p. ex. « {el}(II) ».',
  'err.roman-not-used': 'L’élément {el} n’a qu’une charge courante, on n’emploie donc pas de chiffre romain : écrivez « {text} ».',
  'err.name-not-recognised': 'Nom non reconnu. Vérifiez l’orthographe et les chiffres romains, p. ex. « sulfate de fer(III) », « pentoxyde de diazote », « acide sulfurique ».',
  'err.unknown-acid': 'Nom d’acide inconnu.',
  'err.other': 'Le convertisseur ne peut pas lire ceci.',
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
