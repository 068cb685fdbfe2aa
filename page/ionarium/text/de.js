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
  // (end of spoken)
};
