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
  'chem.kind.ionic': 'Ionenverbindung',
  'chem.kind.covalent': 'kovalente Verbindung',
  'chem.kind.acid': 'Säure',
  'chem.kind.common': 'unter ihrem Trivialnamen bekannt',
  'chem.kind.hydrate': 'Hydrat (eine Ionenverbindung mit Wasser)',
  'chem.step.salt.metal': 'Die Formel beginnt mit einem Metall, {metal}: Sie wird wie eine Ionenverbindung benannt, erst das Kation, dann das Anion.',
  'chem.step.salt.ammonium': 'Die Formel beginnt mit dem Ammonium-Ion {ion}: Sie wird wie eine Ionenverbindung benannt, erst das Kation, dann das Anion.',
  'chem.step.salt.anion': { one: 'Anion: {ion} = {name}.', other: 'Anion: {ion} = {name} ({n} Stück, Gesamtladung −{t}).' },
  'chem.step.salt.whole': 'Quecksilber(I) gibt es nur als Paar {ion}, zwei miteinander verbundene Hg-Atome; seine Formeln behalten Hg₂ als Einheit: {name}.',
  'chem.step.salt.variable': 'Die Ladung des Kations gleicht die des Anions aus: {t} ÷ {n} → {ion}; das Metall kann mehrere Ladungen haben, daher gibt der Name sie als römische Zahl an: {name}.',
  'chem.step.salt.molecular': 'Die Formel beginnt mit einem Metall, {metal}, doch mit +{q} bildet es eine molekulare Verbindung, keine Ionenverbindung.',
  'chem.step.salt.giant': 'Die Formel beginnt mit einem Metall, {metal}, doch {f} ist eine kovalente Riesenstruktur (ein Netz, Schichten oder Ketten), nicht aus Ionen aufgebaut.',
  'chem.step.salt.nosimple': 'Die Formel beginnt mit einem Metall, {metal}, doch mit +{q} bildet es kein einfaches Ion; der Name gibt daher seine Oxidationszahl an.',
  'chem.step.salt.oxstate': '{t} ÷ {n} → +{q} für jedes Atom {metal}: eine Oxidationszahl, nicht die Ladung eines Ions; der Stock-Name gibt sie als römische Zahl an: {name}.',
  'chem.step.salt.fixed': 'Kation: {ion} = {name} (nur eine übliche Ladung, daher keine römische Zahl).',
  'chem.step.salt.rare': '+{q} ist eine seltene Ladung für dieses Metall ({metal}).',
  'chem.step.salt.unit': 'Das Ion {ion} hält seine zwei O-Atome zusammen: Die O₂-Einheit wird nie getrennt oder gekürzt.',
  'chem.step.salt.brackets': 'Ein mehratomiges Ion, das mehr als einmal vorkommt, steht in Klammern: {f}.',
  'chem.step.salt.balance': 'Die Ladungen gleichen sich aus: {nc} × (+{qc}) + {na} × ({qa}) = 0 → {f}.',
  'chem.step.salt.name': 'Name: {name}.',
  'chem.step.hydrate': { one: '·H₂O → ein Wassermolekül je Formeleinheit: {name}.', other: '·{w}H₂O → {n} Wassermoleküle je Formeleinheit: {name}.' },
  'chem.step.hydrate.half': '·½H₂O → ein Wassermolekül auf zwei Formeleinheiten (hemi- = halb): {name}.',
  'chem.step.mixed': '{f} ist ein Mischoxid: Es enthält das Metall in zwei Ladungsstufen, und der Name gibt beide an: {name}.',
  'chem.step.acid.hydracid': 'Die Formel beginnt mit H, der Rest ist das Ion {anion} ({ion}) ohne Sauerstoff: eine sauerstofffreie Säure (in Wasser gelöst): {name}.',
  'chem.step.acid.oxo': 'Die Formel beginnt mit H, der Rest ist das Oxoanion {anion} ({ion}): eine Sauerstoffsäure: {name}.',
  'chem.step.acid.h': { one: 'Ein H⁺ gleicht die Ladung des Anions aus: {f}.', other: '{n} H⁺ gleichen die Ladung des Anions aus: {f}.' },
  'chem.step.acid.pure': 'Als Reinstoff (nicht in Wasser gelöst): {name}.',
  'chem.step.common': '{f} wird immer mit seinem Trivialnamen bezeichnet: {name}.',
  'chem.step.binary.net': '{f} ist ein kovalenter Festkörper mit Netzstruktur im Verhältnis 1 : 1; der Name braucht keine Vorsilbe mono-: {name}.',
  'chem.step.binary.plain': 'Wasserstoffverbindungen der Elemente der 16. und 17. Gruppe werden ohne Zahlwörter benannt: {name}.',
  'chem.step.binary.pair': '{a} und {b} sind Nichtmetalle → kovalente (molekulare) Verbindung: Zahlwörter geben die Anzahl der Atome jedes Elements an.',
  'chem.step.binary.counts': '{na} × {a} und {nb} × {b} (die Indizes werden nicht gekürzt): {f} = {name}.',
  'chem.step.binary.empirical': '{f} gibt nur das einfachste Verhältnis der Atome an: Das Molekül ist {mol}.',
  'chem.step.also': 'Ebenfalls richtig: {names}.',
  'chem.step.fact.no': 'Benennungsübung: {f} gibt es in dieser Form nicht.',
  'chem.step.fact.unlisted': 'Benennungsübung: {f} steht nicht in der Verbindungstabelle dieses Werkzeugs, daher wird hier nicht gesagt, ob es existiert.',
  'chem.step.english': 'Als englischer Name gelesen: „{name}“.',
  'chem.unread': 'Name weder auf Deutsch noch auf Englisch erkannt. Prüfe die Schreibweise und die römischen Zahlen, z. B. „Eisen(III)-sulfat“, „Distickstoffpentoxid“, „Schwefelsäure“.',
  'chem.step.salt.oxone': '{t} ÷ {n} → +{q} für jedes Atom {metal}, seine einzige übliche Oxidationszahl, daher braucht der Name keine römische Zahl: {name}.',
  'chem.step.salt.balanceox': 'Die Oxidationszahlen gleichen sich aus: {nc} × (+{qc}) + {na} × ({qa}) = 0 → {f}.',
  'chem.step.binary.giant': '{a} und {b} sind Nichtmetalle → kovalente Verbindung, hier eine kovalente Riesenstruktur (ein Netz, Schichten oder Ketten), keine Moleküle: Zahlwörter geben die Anzahl der Atome jedes Elements an.',
  'chem.step.other': '„{name}“ ist auch der Name von {f}, einer anderen Verbindung.',
  'chem.numeral': '{metal} kann mehr als ein Ion bilden: Gib die Ladung als römische Zahl an, z. B. „{example}“.',
  // (end of chem)

  // errors: the converter's refusals in the language, one per refusal code of the engine
  'err.ion': 'Das sieht nach einem Ion aus (es trägt eine Ladung). Bitte eine neutrale Verbindung eingeben oder die Namen der Ionen in der Ionarium-Tabelle nachschlagen.',
  'err.hydrate-dots': 'Nur einen Punkt verwenden (für ein Hydrat).',
  'err.hydrate-part': 'Der Hydratteil muss die Form 5H2O haben.',
  'err.hydrate-salt': 'Dieses Werkzeug benennt nur Hydrate von Salzen (Ionenverbindungen).',
  'err.zero': 'Ein Index 0 hieße, dass dieses Atom oder Ion gar nicht vorkommt: den Index weglassen oder die richtige Anzahl schreiben.',
  'err.element-molecule': '{text} ist das Element {el} (Moleküle aus {n} Atomen), keine Verbindung.',
  'err.element-molecule-named': '{text} ist eine Form des Elements {el} (Moleküle aus {n} Atomen), keine Verbindung.',
  'err.element': '{text} ist das Element {el}, keine Verbindung.',
  'err.element-two': '{text} ist das Element {el}, keine Verbindung. Für eine Verbindung aus zwei Elementen zwei Großbuchstaben schreiben (z. B. {f}).',
  'err.ion-alone': '{f} ist {ions}: ein Ion, keine Verbindung.',
  'err.ion-alone-pair-anion': '{f} ist {ions}: ein Ion, keine Verbindung. Mit einem Anion kombinieren, zum Beispiel {pair}.',
  'err.ion-alone-pair-cation': '{f} ist {ions}: ein Ion, keine Verbindung. Mit einem Kation kombinieren, zum Beispiel {pair}.',
  'err.part.ion': 'das {ion_name} {ion}',
  'err.part.or': '{a} oder {b}',
  'err.whole-unit': 'Das {ion_name} existiert nur als Paar {ion_u}, daher enthalten seine Formeln {ion_fu} – z. B. {good_u}, nicht {bad_u}.',
  'err.charges-fixed': 'Die Ladungen gleichen sich mit den üblichen Ionen dieses Werkzeugs nicht aus. {El} bildet in seinen üblichen Verbindungen nur {ion}; bitte die Indizes prüfen (z. B. NaCl, nicht NaCl₂).',
  'err.not-recognised': 'Nicht erkannt. Bitte Groß- und Kleinschreibung (Co = Cobalt, CO = Kohlenstoffmonoxid) und Indizes prüfen.',
  'err.no-split': '{f} lässt sich nicht in ein Kation und ein Anion zerlegen, die dieses Werkzeug kennt. Vielleicht enthält es ein Ion, das das Werkzeug nicht kennt, oder mehr als eine Art von Kation oder Anion (wie Doppelsalze und basische Salze).',
  'err.brackets-missing': 'Die Symbole und Zahlen passen zu {f}, {f_name}, aber die Klammern fehlen: Ein mehratomiges Ion steht nur dann in Klammern, wenn es mehr als einmal vorkommt, mit dem Index außerhalb.',
  'err.h-first': 'In einer Formel mit {el} steht der Wasserstoff vorne: {f}.',
  'err.h-after': 'In einer Formel mit {el} steht der Wasserstoff dahinter: {f}.',
  'err.no-ide': 'Das zweite Element ({el}) lässt sich hier nicht mit der Endung -id benennen.',
  'err.prefix-range': 'Für Indizes über 10 gibt es hier keine Zahlpräfixe.',
  'err.organic': '{f} ist eine organische Verbindung; dieses Werkzeug benennt anorganische Verbindungen.',
  'err.organic-named': '{f} ist eine organische Verbindung; dieses Werkzeug benennt anorganische Verbindungen.',
  'err.organic-name': '„{text}“, {f}, ist eine organische Verbindung; dieses Werkzeug benennt anorganische Verbindungen.',
  'err.mono-first': 'Beim ersten Element mono- weglassen: „{text}“ schreiben.',
  'err.roman-needed': '{El} kann mehr als ein Ion bilden – die Ladung als römische Zahl angeben, z. B. „{El}(II)-…“.',
  'err.roman-not-used': '{El} hat nur eine übliche Ladung, daher steht keine römische Zahl: „{text}“ schreiben.',
  'err.name-not-recognised': 'Name nicht erkannt. Bitte Schreibweise und römische Zahlen prüfen, z. B. „Eisen(III)-sulfat“, „Distickstoffpentoxid“, „Schwefelsäure“.',
  'err.unknown-acid': 'Unbekannter Säurename.',
  'err.other': 'Diese Eingabe lässt sich nicht umwandeln.',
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
