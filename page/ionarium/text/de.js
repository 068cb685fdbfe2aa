// Ionarium's interface texts in German, by key. A value is text that may hold the markup <b>, <i>,
// <sub>, <sup>, <bdi> and <br>, never an entity or an attribute; {name} marks a parameter. A value
// that depends on a number is a record of the plural categories Intl.PluralRules gives for the
// language ({ one, other }, and many where the language has it). Every catalogue holds the same keys.
export const CAT = {
  // app: header, tabs, footer, language and spelling settings, offline copy
  'app.language': 'Sprache',
  // (end of app)

  // ions: the ion table
  'ions.title': 'Ionentabelle',
  'ions.intro': 'Alle Ionen der Lektion mit ihrer Ladung, ihren Namen und bei Anionen der Säure, die sie bilden.',
  'ions.search': 'Ionen suchen',
  'ions.placeholder': 'Sulfat, SO4, Fe3+, 2−',
  'ions.count': { one: '{n} Ion.', other: '{n} Ionen.' },
  'ions.found': { one: '{n} Ion passt zu „{q}“.', other: '{n} Ionen passen zu „{q}“.' },
  'ions.none': 'Kein Ion passt zu „{q}“.',
  'ions.tryThis': 'Versuche einen Namen ({name}), eine Formel (SO4, Fe3+) oder eine Ladung (2−).',
  'ions.and': '{a} und {b}',
  'ions.english': '{name} (englisch)',
  'ions.col.ion': 'Ion',
  'ions.col.name': 'Name',
  'ions.col.other': 'Andere Namen',
  'ions.col.older': 'Andere Namen',
  'ions.col.charge': 'Ladung',
  'ions.col.acid': 'Säure',
  'ions.sec.fixed': 'Kationen mit einer Ladung',
  'ions.sec.variable': 'Metalle mit mehreren Ladungen',
  'ions.sec.polycat': 'Mehratomige Kationen',
  'ions.sec.monoan': 'Einatomige Anionen',
  'ions.sec.polyan': 'Mehratomige Anionen',
  'ions.note.fixed': 'Der Name braucht keine römische Zahl. Bei den meisten gibt die Gruppe im Periodensystem die Ladung an.',
  'ions.note.fixedLearnt': 'Der Name braucht keine römische Zahl. Bei den meisten gibt die Gruppe im Periodensystem die Ladung an; {names} haben eine übliche Ladung, die nicht aus ihrer Gruppe folgt ({ions}): Man lernt sie.',
  'ions.note.variable': 'Die römische Zahl im Stock-Namen ist die Ladung jedes Metallatoms und damit die Ladung des Ions.',
  'ions.note.variablePairs': 'Die römische Zahl im Stock-Namen ist die Ladung jedes Metallatoms und damit die Ladung des Ions, außer bei {pairs}.',
  'ions.note.pair': '{name}, {ion}, {n} Atome mit je {q}',
  'ions.note.monoan': 'Der Name des Anions ist der Wortstamm des Elements, oft der lateinische, mit der Endung -id. Die Säuren von {hydro} heißen meist „…wasserstoffsäure“; {noacid} bilden keine Säure.',
  'ions.note.polyan': 'Die Oxoanionen eines Elements stehen beisammen: Per…at, -at, -it, Hypo…it. Zu einem -at-Ion gehört meist eine „…säure“, zu einem -it-Ion eine „…ige Säure“; die Namen der Säuren lernt man.',
  'ions.sub.group': 'Gruppe {g}: Ladung {q}',
  'ions.sub.learn': 'Eine übliche Ladung, nicht aus der Gruppe',
  'ions.sub.family': 'Oxoanionen von {el}',
  'ions.sub.other': 'Andere mehratomige Anionen',
  // (end of ions)

  // rules: the naming rules
  'rules.title': 'Regeln der Nomenklatur',
  'rules.intro': 'Die Regeln für die Namen von Ionen und Verbindungen, jede mit Beispielen, die der Umrechner der Seite selbst ausrechnet. Wähle ein Beispiel, um es im Umrechner zu öffnen.',
  'rules.or': '(oder {name})',
  'rules.col.group': 'Gruppe',
  'rules.col.charge': 'Ladung',
  'rules.col.ions': 'Ionen',
  'rules.col.ion': 'Ion',
  'rules.col.stock': 'Stock-Name',
  'rules.col.older': 'Älterer Name',
  'rules.col.number': 'Anzahl',
  'rules.col.prefix': 'Zahlwort',
  'rules.col.beforeOxide': 'Vor „oxid“',
  'rules.col.formula': 'Formel',
  'rules.col.name': 'Name',
  'rules.col.anionAcid': 'Anion → Säure',
  'rules.col.examples': 'Beispiele',
  'rules.col.acid': 'Säure',
  'rules.col.water': 'Wassermoleküle',
  'rules.col.nameEnding': 'Namensende',
  'rules.col.formulaEnding': 'Formelende',
  'rules.acid.ate': '-at → …säure',
  'rules.acid.ite': '-it → …ige Säure',
  'rules.acid.ide': '-id → …wasserstoffsäure',
  'rules.bad.noNumeral': 'Eisenchlorid',
  'rules.bad.oneCharge': 'Natrium(I)-chlorid',
  'rules.bad.mono': 'Monokohlenstoffdioxid',
  'rules.group.title': 'Ladungen aus der Gruppe im Periodensystem',
  'rules.group.text': 'Metalle geben Elektronen ab und bilden Kationen; Nichtmetalle nehmen Elektronen auf und bilden Anionen. Bei den Elementen der Tabelle gibt die Gruppe die einzige Ladung an, darum tragen ihre Namen keine römische Zahl. {learnt} haben ebenfalls nur eine übliche Ladung ({ions}) und keine römische Zahl, doch sie folgt nicht aus ihrer Gruppe: Man lernt sie. Der Name ist ein Wort, zuerst das Kation, dann das Anion.',
  'rules.stock.title': 'Stock-Namen: die Ladung als römische Zahl',
  'rules.stock.text': 'Ein Metall mit mehreren Ladungen trägt die Ladung jedes Metallatoms als römische Zahl in Klammern direkt hinter dem Namen des Metalls: {fe} ist {fe3}. Bei den meisten Ionen ist das die Ladung des Ions; {hg} ist das Paar {hg2}, {n} Atome mit je {q}. Vor dem Namen des Anions steht dann ein Bindestrich.',
  'rules.stock.older': 'Ältere Namen hängen an den lateinischen Namen des Metalls -o für die niedrigere und -i für die höhere Ladung ({latin}).',
  'rules.stock.end': 'Ein Metall mit nur einer Ladung bekommt keine römische Zahl.',
  'rules.prefix.title': 'Griechische Zahlwörter für Molekülverbindungen',
  'rules.prefix.text': 'Zwei Nichtmetalle bilden eine Molekülverbindung: Ein griechisches Zahlwort gibt die Zahl der Atome jedes Elements an, und die Formel wird nie gekürzt. Der Name ist ein Wort, zuerst das Element, das in der Formel links steht, dann das zweite mit der Endung -id. Das erste Element bekommt kein Mono-. Vor „oxid“ fällt das a oder o des Zahlworts meist weg (Monoxid, Pentoxid); die IUPAC-Regeln behalten den Vokal (Pentaoxid).',
  'rules.acid.title': 'Namen der Säuren',
  'rules.acid.text': 'Eine Säure ist Wasserstoff mit einem Anion: so viele H, wie die Ladung des Anions angibt. Die Endung des Anions zeigt, welche Säure dazugehört; die Namen der Säuren lernt man. Eine Ausnahme ist das {azide}-Ion: Seine Säure heißt {azideAcid}. Nicht jedes dieser Anionen bildet eine Säure: {noacid} bilden keine.',
  'rules.family.title': 'Familien von Oxoanionen',
  'rules.family.text': 'Die Oxoanionen eines Halogens unterscheiden sich in der Zahl der Sauerstoffatome, alle mit derselben Ladung: Per…at hat die meisten, dann -at, -it und Hypo…it. Ein Anion mit einem H mehr heißt Hydrogen…; der ältere Name verwendet Bi-.',
  'rules.hydrate.title': 'Hydrate',
  'rules.hydrate.text': 'Ein Hydrat enthält Wassermoleküle in seinen Kristallen. Die Formel bekommt einen Punkt und die Zahl der Wassermoleküle; der Name bekommt mit Bindestrich ein griechisches Zahlwort und „hydrat“ (-Pentahydrat). Der Umrechner benennt Hydrate von Ionenverbindungen.',
  'rules.whole.title': 'Zwei Ionen, die nie geteilt werden',
  'rules.whole.text': '{Hg} gibt es nur als Paar {hg2}, und das {o2name} ist {o2}. Man kürzt eine Formel nur um ganze Ionen: Die 2 in diesen Ionen bleibt immer.',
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
