// Ionarium's interface texts in English, by key. A value is text that may hold the markup <b>, <i>,
// <sub>, <sup>, <bdi> and <br>, never an entity or an attribute; {name} marks a parameter. A value
// that depends on a number is a record of the plural categories Intl.PluralRules gives for the
// language ({ one, other }, and many where the language has it). Every catalogue holds the same keys.
export const CAT = {
  // app: header, tabs, footer, language and spelling settings, offline copy
  'app.language': 'Language',
  // (end of app)

  // ions: the ion table
  'ions.title': 'Ion table',
  'ions.intro': 'Every ion of the lesson with its charge, its names and, for anions, the acid it forms.',
  'ions.search': 'Search ions',
  'ions.placeholder': 'sulfate, SO4, Fe3+, 2−',
  'ions.count': { one: '{n} ion.', other: '{n} ions.' },
  'ions.found': { one: '{n} ion matches “{q}”.', other: '{n} ions match “{q}”.' },
  'ions.none': 'No ion matches “{q}”.',
  'ions.tryThis': 'Try a name ({name}), a formula (SO4, Fe3+) or a charge (2−).',
  'ions.and': '{a} and {b}',
  'ions.english': '{name} (English)',
  'ions.col.ion': 'Ion',
  'ions.col.name': 'Name',
  'ions.col.other': 'Other name',
  'ions.col.older': 'Older name (-ous/-ic)',
  'ions.col.charge': 'Charge',
  'ions.col.acid': 'Acid',
  'ions.sec.fixed': 'Cations with one charge',
  'ions.sec.variable': 'Metals with more than one charge',
  'ions.sec.polycat': 'Polyatomic cations',
  'ions.sec.monoan': 'Monatomic anions',
  'ions.sec.polyan': 'Polyatomic anions',
  'ions.note.fixed': 'The name needs no Roman numeral. For most of these the periodic group gives the charge.',
  'ions.note.fixedLearnt': 'The name needs no Roman numeral. For most of these the periodic group gives the charge; {names} have one common charge that does not follow from their group ({ions}): learn it.',
  'ions.note.variable': 'The Roman numeral in the Stock name is the charge of each metal atom, which is the charge of the ion. In the older names, -ous is the lower charge and -ic the higher.',
  'ions.note.variablePairs': 'The Roman numeral in the Stock name is the charge of each metal atom, which is the charge of the ion but for {pairs}. In the older names, -ous is the lower charge and -ic the higher.',
  'ions.note.pair': '{name}, {ion}, {n} atoms at {q} each',
  'ions.note.monoan': 'The element name ends in -ide. The acids of {hydro} are named hydro-…-ic acid; {noacid} give no acid.',
  'ions.note.polyan': 'Oxoanions of one element stand together: per-…-ate, -ate, -ite, hypo-…-ite. The acid of an -ate ion is an -ic acid, of an -ite ion an -ous acid.',
  'ions.sub.group': 'Group {g}: charge {q}',
  'ions.sub.learn': 'One common charge, not given by the group',
  'ions.sub.family': 'Oxoanions of {el}',
  'ions.sub.other': 'Other polyatomic anions',
  // (end of ions)

  // rules: the naming rules
  'rules.title': 'Naming rules',
  'rules.intro': 'The rules for naming ions and compounds, each with examples worked out by the page\'s own converter. Choose an example to open it in the converter.',
  'rules.or': '(or {name})',
  'rules.col.group': 'Group',
  'rules.col.charge': 'Charge',
  'rules.col.ions': 'Ions',
  'rules.col.ion': 'Ion',
  'rules.col.stock': 'Stock name',
  'rules.col.older': 'Older name',
  'rules.col.number': 'Number',
  'rules.col.prefix': 'Prefix',
  'rules.col.beforeOxide': 'Before “oxide”',
  'rules.col.formula': 'Formula',
  'rules.col.name': 'Name',
  'rules.col.anionAcid': 'Anion → acid',
  'rules.col.examples': 'Examples',
  'rules.col.acid': 'Acid',
  'rules.col.water': 'Water molecules',
  'rules.col.nameEnding': 'Name ending',
  'rules.col.formulaEnding': 'Formula ending',
  'rules.acid.ate': '-ate → -ic acid',
  'rules.acid.ite': '-ite → -ous acid',
  'rules.acid.ide': '-ide → hydro-…-ic acid',
  'rules.bad.noNumeral': 'iron chloride',
  'rules.bad.oneCharge': 'sodium(I) chloride',
  'rules.bad.mono': 'monocarbon dioxide',
  'rules.group.title': 'Charges from the periodic group',
  'rules.group.text': 'Metals lose electrons and form cations; nonmetals gain electrons and form anions. For the elements below the group gives the one charge, so their names need no Roman numeral. {learnt} also have one common charge ({ions}) and no numeral, but it does not follow from their group: learn it. The cation is named first, the anion second.',
  'rules.stock.title': 'Stock names and -ous/-ic names',
  'rules.stock.text': 'A metal with more than one charge carries the charge of each metal atom as a Roman numeral in brackets, right after the metal: {fe} is {fe3}. For most ions that is the charge of the ion; {hg} is the pair {hg2}, {n} atoms at {q} each.',
  'rules.stock.older': 'Older names add -ous for the lower charge and -ic for the higher to the name of the metal, for some metals its Latin name ({latin}).',
  'rules.stock.end': 'A metal with only one charge takes no numeral.',
  'rules.prefix.title': 'Greek prefixes for covalent compounds',
  'rules.prefix.text': 'Two nonmetals form a covalent compound: a Greek prefix gives the number of each atom, and the formula is never reduced. The first element takes no mono-. Before “oxide” a final a or o of the prefix is usually dropped (monoxide, pentoxide). The IUPAC rules keep the vowel (monooxide, pentaoxide) and allow “monoxide” as an exception through general use.',
  'rules.acid.title': 'Acid names',
  'rules.acid.text': 'An acid is hydrogen with an anion: as many H as the size of the anion’s charge. The anion’s ending gives the acid’s name. The {azide} ion is the exception: its acid is {azideAcid}. Not every ‑ide ion gives an acid: {noacid} give none.',
  'rules.family.title': 'Oxoanion families',
  'rules.family.text': 'The oxoanions of a halogen differ in their number of oxygen atoms, all with the same charge: per-…-ate has the most, then -ate, -ite and hypo-…-ite. An anion with one H more is named hydrogen …; the older name uses bi-.',
  'rules.hydrate.title': 'Hydrates',
  'rules.hydrate.text': 'A hydrate holds water molecules in its crystals. The formula adds a dot and the number of water molecules; the name adds a Greek prefix and “hydrate”. The converter names hydrates of ionic compounds.',
  'rules.whole.title': 'Two ions that are never split',
  'rules.whole.text': '{Hg} exists only as the pair {hg2} and the {o2name} is {o2}. Reduce the formula by whole ions only: the 2 inside these ions always stays.',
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
