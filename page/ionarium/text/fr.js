// Ionarium's interface texts in French, by key. A value is text that may hold the markup <b>, <i>,
// <sub>, <sup>, <bdi> and <br>, never an entity or an attribute; {name} marks a parameter. A value
// that depends on a number is a record of the plural categories Intl.PluralRules gives for the
// language ({ one, other }, and many where the language has it). Every catalogue holds the same keys.
export const CAT = {
  // app: header, tabs, footer, language and spelling settings, offline copy
  'app.language': 'Langue',
  // (end of app)

  // ions: the ion table
  'ions.title': 'Tableau des ions',
  'ions.intro': 'Tous les ions de la leçon avec leur charge, leurs noms et, pour les anions, l\'acide qu\'ils forment.',
  'ions.search': 'Chercher un ion',
  'ions.placeholder': 'sulfate, SO4, Fe3+, 2−',
  'ions.count': { one: '{n} ion.', many: '{n} d\'ions.', other: '{n} ions.' },
  'ions.found': { one: '{n} ion correspond à « {q} ».', many: '{n} d\'ions correspondent à « {q} ».', other: '{n} ions correspondent à « {q} ».' },
  'ions.none': 'Aucun ion ne correspond à « {q} ».',
  'ions.tryThis': 'Essayez un nom ({name}), une formule (SO4, Fe3+) ou une charge (2−).',
  'ions.and': '{a} et {b}',
  'ions.english': '{name} (anglais)',
  'ions.col.ion': 'Ion',
  'ions.col.name': 'Nom',
  'ions.col.other': 'Autres noms',
  'ions.col.older': 'Nom ancien (-eux/-ique)',
  'ions.col.charge': 'Charge',
  'ions.col.acid': 'Acide',
  'ions.sec.fixed': 'Cations à une seule charge',
  'ions.sec.variable': 'Métaux à plusieurs charges',
  'ions.sec.polycat': 'Cations polyatomiques',
  'ions.sec.monoan': 'Anions monoatomiques',
  'ions.sec.polyan': 'Anions polyatomiques',
  'ions.note.fixed': 'Le nom ne prend pas de chiffre romain. Pour la plupart, le groupe du tableau périodique donne la charge.',
  'ions.note.fixedLearnt': 'Le nom ne prend pas de chiffre romain. Pour la plupart, le groupe du tableau périodique donne la charge ; {names} ont une seule charge courante qui ne se déduit pas de leur groupe ({ions}) : il faut l\'apprendre.',
  'ions.note.variable': 'Le chiffre romain du nom de Stock est la charge de chaque atome du métal, qui est la charge de l\'ion. Dans les noms anciens, -eux indique la charge la plus basse et -ique la plus haute.',
  'ions.note.variablePairs': 'Le chiffre romain du nom de Stock est la charge de chaque atome du métal, qui est la charge de l\'ion sauf pour {pairs}. Dans les noms anciens, -eux indique la charge la plus basse et -ique la plus haute.',
  'ions.note.pair': '{name}, {ion}, {n} atomes de charge {q} chacun',
  'ions.note.monoan': 'Le nom de l\'anion est la racine de l\'élément suivie de -ure (pour l\'oxygène : oxyde). Les acides de {hydro} se nomment « acide …hydrique » ; {noacid} ne donnent pas d\'acide.',
  'ions.note.polyan': 'Les oxoanions d\'un même élément sont regroupés : per…ate, -ate, -ite, hypo…ite. L\'acide d\'un ion -ate est un acide …ique ; celui d\'un ion -ite, un acide …eux.',
  'ions.sub.group': 'Groupe {g} : charge {q}',
  'ions.sub.learn': 'Une seule charge courante, que le groupe ne donne pas',
  'ions.sub.family': 'Oxoanions de l\'élément {el}',
  'ions.sub.other': 'Autres anions polyatomiques',
  // (end of ions)

  // rules: the naming rules
  'rules.title': 'Règles de nomenclature',
  'rules.intro': 'Les règles pour nommer les ions et les composés, chacune avec des exemples calculés par le convertisseur de la page. Choisissez un exemple pour l\'ouvrir dans le convertisseur.',
  'rules.or': '(ou {name})',
  'rules.col.group': 'Groupe',
  'rules.col.charge': 'Charge',
  'rules.col.ions': 'Ions',
  'rules.col.ion': 'Ion',
  'rules.col.stock': 'Nom de Stock',
  'rules.col.older': 'Nom ancien',
  'rules.col.number': 'Nombre',
  'rules.col.prefix': 'Préfixe',
  'rules.col.beforeOxide': 'Devant « oxyde »',
  'rules.col.formula': 'Formule',
  'rules.col.name': 'Nom',
  'rules.col.anionAcid': 'Anion → acide',
  'rules.col.examples': 'Exemples',
  'rules.col.acid': 'Acide',
  'rules.col.water': 'Molécules d\'eau',
  'rules.col.nameEnding': 'Fin du nom',
  'rules.col.formulaEnding': 'Fin de la formule',
  'rules.acid.ate': '-ate → acide …ique',
  'rules.acid.ite': '-ite → acide …eux',
  'rules.acid.ide': '-ure → acide …hydrique',
  'rules.bad.noNumeral': 'chlorure de fer',
  'rules.bad.oneCharge': 'chlorure de sodium(I)',
  'rules.bad.mono': 'dioxyde de monocarbone',
  'rules.group.title': 'Charges d\'après le groupe du tableau périodique',
  'rules.group.text': 'Les métaux perdent des électrons et forment des cations ; les non-métaux gagnent des électrons et forment des anions. Pour les éléments du tableau, le groupe donne la seule charge : leurs noms ne prennent pas de chiffre romain. {learnt} ont aussi une seule charge courante ({ions}) et pas de chiffre romain, mais elle ne se déduit pas de leur groupe : il faut l\'apprendre. On nomme d\'abord l\'anion, puis le cation, reliés par « de », élidé en « d\' » devant une voyelle.',
  'rules.stock.title': 'Nomenclature de Stock et noms anciens (-eux/-ique)',
  'rules.stock.text': 'Un métal qui a plusieurs charges porte la charge de chaque atome du métal en chiffre romain entre parenthèses, juste après le nom du métal, sans espace : {fe} est {fe3}. Pour la plupart des ions, c\'est la charge de l\'ion ; le {hg} est la paire {hg2}, {n} atomes de charge {q} chacun.',
  'rules.stock.older': 'Les noms anciens ajoutent -eux pour la charge la plus basse et -ique pour la plus haute au radical du métal, souvent tiré de son nom latin ({latin}).',
  'rules.stock.end': 'Un métal qui n\'a qu\'une charge ne prend pas de chiffre romain.',
  'rules.prefix.title': 'Préfixes grecs des composés covalents',
  'rules.prefix.text': 'Deux non-métaux forment un composé covalent : un préfixe grec donne le nombre d\'atomes de chaque élément, et la formule n\'est jamais simplifiée. On nomme d\'abord l\'élément écrit à droite dans la formule, avec la terminaison -ure (ou « oxyde »), puis, après « de », celui de gauche. L\'élément nommé en dernier ne prend pas mono-. Devant « oxyde », les recommandations de l\'IUPAC gardent la voyelle du préfixe (pentaoxyde) ; l\'usage l\'élide souvent (monoxyde, pentoxyde).',
  'rules.acid.title': 'Noms des acides',
  'rules.acid.text': 'Un acide est de l\'hydrogène lié à un anion : autant de H que l\'indique la charge de l\'anion. La terminaison de l\'anion donne le nom de l\'acide. L\'ion {azide} fait exception : son acide est l\'{azideAcid}. Ces anions ne donnent pas tous un acide : {noacid} n\'en donnent aucun.',
  'rules.family.title': 'Familles d\'oxoanions',
  'rules.family.text': 'Les oxoanions d\'un halogène diffèrent par leur nombre d\'atomes d\'oxygène, tous avec la même charge : per…ate en a le plus, puis -ate, -ite et hypo…ite. Un anion qui porte un H de plus se nomme hydrogéno… ; le nom ancien utilise bi-.',
  'rules.hydrate.title': 'Hydrates',
  'rules.hydrate.text': 'Un hydrate contient des molécules d\'eau dans ses cristaux. La formule ajoute un point et le nombre de molécules d\'eau ; le nom ajoute un préfixe grec et « hydraté » (pentahydraté). Le convertisseur nomme les hydrates des composés ioniques.',
  'rules.whole.title': 'Deux ions que l\'on ne sépare jamais',
  'rules.whole.text': '{Hg} et l\'{o2name} : le premier n\'existe que sous forme de la paire {hg2}, le second est {o2}. On ne simplifie une formule que par ions entiers : le 2 à l\'intérieur de ces ions reste toujours.',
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
