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
  'chem.kind.hydrate': 'Hydrat (eine Ionenverbindung mit Wasser)',
  'chem.step.salt.metal': 'Die Formel beginnt mit einem Metall, {metal}: Sie wird wie eine Ionenverbindung benannt, erst das Kation, dann das Anion.',
  'chem.step.salt.ammonium': 'Die Formel beginnt mit dem Ammonium-Ion {ion}: Sie wird wie eine Ionenverbindung benannt, erst das Kation, dann das Anion.',
  'chem.step.salt.anion': { one: 'Anion: {ion} = {name}.', other: 'Anion: {ion} = {name} ({n} Stück, Gesamtladung −{t}).' },
  'chem.step.salt.whole': 'Quecksilber(I) gibt es nur als Paar {ion}, zwei miteinander verbundene Hg-Atome; seine Formeln behalten Hg₂ als Einheit: {name}.',
  'chem.step.salt.variable': 'Die Ladung des Kations gleicht die des Anions aus: {t} ÷ {n} → {ion}; das Metall kann mehrere Ladungen haben, daher gibt der Name sie als römische Zahl an: {name}.',
  'chem.step.salt.oxstate': 'Mit +{q} bildet dieses Element ({metal}) kein einfaches Ion: Die römische Zahl gibt seine Oxidationszahl an, nicht die Ladung eines Ions: {name}.',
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
