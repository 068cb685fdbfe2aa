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
  'chem.kind.ionic': 'Ionenverbindung',
  'chem.kind.covalent': 'kovalente Verbindung',
  'chem.kind.acid': 'Säure',
  'chem.kind.common': 'unter ihrem Trivialnamen bekannt',
  'chem.kind.hydrate': 'Hydrat (eine Ionenverbindung mit Kristallwasser)',
  'chem.step.salt.metal': 'Die Formel beginnt mit einem Metall, {metal}: Sie wird wie eine Ionenverbindung benannt, erst das Kation, dann das Anion.',
  'chem.step.salt.ammonium': 'Die Formel beginnt mit dem Ammonium-Ion {ion}: Sie wird wie eine Ionenverbindung benannt, erst das Kation, dann das Anion.',
  'chem.step.salt.anion': { one: 'Anion: {ion} = {name}.', other: 'Anion: {ion} = {name} ({n}-mal, Gesamtladung −{t}).' },
  'chem.step.salt.whole': 'Quecksilber(I) liegt nur als zweiatomiges Ion {ion} vor, aus zwei miteinander verbundenen Hg-Atomen; in Formeln bleibt Hg₂ als Einheit erhalten: {name}.',
  'chem.step.salt.variable': 'Die Ladung der Kationen muss die der Anionen ausgleichen: {t} ÷ {n} → {ion}; das Metall kann verschiedene Ladungen haben, daher steht die Ladung als römische Zahl im Namen: {name}.',
  'chem.step.salt.molecular': 'Die Formel beginnt mit einem Metall, {metal}; mit +{q} bildet es jedoch eine Molekülverbindung, keine Ionenverbindung.',
  'chem.step.salt.giant': 'Die Formel beginnt mit einem Metall, {metal}; {f} ist jedoch eine kovalente Gitterstruktur (ein Raumnetz, Schichten oder Ketten) und nicht aus Ionen aufgebaut.',
  'chem.step.salt.nosimple': 'Die Formel beginnt mit einem Metall, {metal}; mit +{q} bildet es jedoch kein einfaches Ion, daher gibt der Name seine Oxidationszahl an.',
  'chem.step.salt.oxstate': '{t} ÷ {n} → +{q} für jedes {metal}-Atom: eine Oxidationszahl, nicht die Ladung eines Ions; der Stock-Name gibt sie als römische Zahl an: {name}.',
  'chem.step.salt.fixed': 'Kation: {ion} = {name} (nur eine übliche Ladung, daher keine römische Zahl).',
  'chem.step.salt.rare': '+{q} ist eine weniger übliche Ladung von {metal}.',
  'chem.step.salt.unit': 'Im Ion {ion} sind die zwei O-Atome miteinander verbunden: Die O₂-Einheit wird nie getrennt oder gekürzt.',
  'chem.step.salt.brackets': 'Ein mehratomiges Ion, das mehr als einmal vorkommt, steht in Klammern: {f}.',
  'chem.step.salt.balance': 'Die Ladungen gleichen sich aus: {nc} × (+{qc}) + {na} × ({qa}) = 0 → {f}.',
  'chem.step.salt.name': 'Name: {name}.',
  'chem.step.hydrate': { one: '·H₂O → ein Wassermolekül je Formeleinheit: {name}.', other: '·{w}H₂O → {n} Wassermoleküle je Formeleinheit: {name}.' },
  'chem.step.hydrate.half': '·½H₂O → ein Wassermolekül auf zwei Formeleinheiten (hemi- = halb): {name}.',
  'chem.step.mixed': '{f} ist ein Mischoxid: Es enthält das Metall in zwei Ladungsstufen, und der Name gibt beide an: {name}.',
  'chem.step.acid.hydracid': 'Die Formel beginnt mit H, der Rest ist das {anion}-Ion ({ion}) ohne Sauerstoff: eine sauerstofffreie Säure (in Wasser gelöst): {name}.',
  'chem.step.acid.oxo': 'Die Formel beginnt mit H, der Rest ist das {anion}-Ion ({ion}), ein Oxoanion: eine Sauerstoffsäure (Oxosäure): {name}.',
  'chem.step.acid.h': { one: 'Ein H⁺ gleicht die Ladung des Anions aus: {f}.', other: '{n} H⁺ gleichen die Ladung des Anions aus: {f}.' },
  'chem.step.acid.pure': 'Als Reinstoff (nicht in Wasser gelöst): {name}.',
  'chem.step.common': '{f} wird immer mit seinem Trivialnamen bezeichnet: {name}.',
  'chem.step.binary.net': '{f} ist ein kovalenter Festkörper mit Netzstruktur im Verhältnis 1 : 1; die Vorsilbe Mono- entfällt: {name}.',
  'chem.step.binary.plain': 'Wasserstoffverbindungen der Elemente der 16. und 17. Gruppe werden ohne Zahlwörter benannt: {name}.',
  'chem.step.binary.pair': '{a} und {b} sind Nichtmetalle → kovalente (molekulare) Verbindung: Griechische Zahlwörter (Di-, Tri-, Tetra- …) geben die Anzahl der Atome jedes Elements an.',
  'chem.step.binary.counts': '{na} × {a} und {nb} × {b} (die Indizes werden nicht gekürzt): {f} = {name}.',
  'chem.step.binary.empirical': '{f} gibt nur das einfachste Verhältnis der Atome an: Das Molekül ist {mol}.',
  'chem.step.also': 'Ebenfalls richtig: {names}.',
  'chem.step.fact.no': 'Benennungsübung: {f} gibt es in dieser Form nicht.',
  'chem.step.fact.unlisted': 'Benennungsübung: {f} steht nicht in der Verbindungstabelle dieses Werkzeugs, daher wird hier nicht gesagt, ob es existiert.',
  'chem.step.english': 'Als englischer Name gelesen: „{name}“.',
  'chem.unread': 'Name weder auf Deutsch noch auf Englisch erkannt. Prüfe die Schreibweise und die römischen Zahlen, z. B. „Eisen(III)-sulfat“, „Distickstoffpentoxid“, „Schwefelsäure“.',
  'chem.step.salt.oxone': '{t} ÷ {n} → +{q} für jedes {metal}-Atom, seine einzige übliche Oxidationszahl, daher braucht der Name keine römische Zahl: {name}.',
  'chem.step.salt.balanceox': 'Die Oxidationszahlen gleichen sich aus: {nc} × (+{qc}) + {na} × ({qa}) = 0 → {f}.',
  'chem.step.binary.giant': '{a} und {b} sind Nichtmetalle → kovalente Verbindung, hier eine Gitterstruktur (ein Raumnetz, Schichten oder Ketten), keine Moleküle: Griechische Zahlwörter (Di-, Tri-, Tetra- …) geben die Anzahl der Atome jedes Elements an.',
  'chem.step.other': '„{name}“ ist auch der Name von {f}, einer anderen Verbindung.',
  'chem.numeral': '{metal} kann mehr als ein Ion bilden: Gib die Ladung als römische Zahl an, z. B. „{example}“.',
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
