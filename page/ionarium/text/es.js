// Ionarium's interface texts in Spanish, by key. A value is text that may hold the markup <b>, <i>,
// <sub>, <sup>, <bdi> and <br>, never an entity or an attribute; {name} marks a parameter. A value
// that depends on a number is a record of the plural categories Intl.PluralRules gives for the
// language ({ one, other }, and many where the language has it). Every catalogue holds the same keys.
export const CAT = {
  // app: header, tabs, footer, language and spelling settings, offline copy
  'app.language': 'Idioma',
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
  'err.ion': 'Parece un ion (tiene carga). Escribe un compuesto neutro, o consulta los nombres de los iones en la tabla de Ionarium.',
  'err.hydrate-dots': 'Usa un solo punto (para un hidrato).',
  'err.hydrate-part': 'La parte del hidrato debe tener la forma 5H2O.',
  'err.hydrate-salt': 'Esta herramienta solo nombra hidratos de sales (compuestos iónicos).',
  'err.zero': 'Un subíndice 0 significaría que no hay ningún átomo o ion de ese tipo: quítalo o escribe el número correcto.',
  'err.element-molecule': '{text} es el elemento {el} (moléculas de {n} átomos), no un compuesto.',
  'err.element-molecule-named': '{text} es una forma del elemento {el} (moléculas de {n} átomos), no un compuesto.',
  'err.element': '{text} es el elemento {el}, no un compuesto.',
  'err.element-two': '{text} es el elemento {el}, no un compuesto. Para un compuesto de dos elementos, usa dos mayúsculas (p. ej., {f}).',
  'err.ion-alone': '{f} es {ions}: un ion, no un compuesto.',
  'err.ion-alone-pair-anion': '{f} es {ions}: un ion, no un compuesto. Combínalo con un anión, por ejemplo {pair}.',
  'err.ion-alone-pair-cation': '{f} es {ions}: un ion, no un compuesto. Combínalo con un catión, por ejemplo {pair}.',
  'err.part.ion': 'el {ion_name} {ion}',
  'err.part.or': '{a} o {b}',
  'err.whole-unit': 'El {ion_name} solo existe como el par {ion_u}, así que sus fórmulas contienen {ion_fu}: p. ej., {good_u}, no {bad_u}.',
  'err.charges-fixed': 'Las cargas no se compensan con los iones comunes de esta herramienta. En sus compuestos comunes, el elemento {el} solo forma {ion}; revisa los subíndices (p. ej., NaCl, no NaCl₂).',
  'err.not-recognised': 'No reconocido. Revisa las mayúsculas (Co = cobalto, CO = monóxido de carbono) y los subíndices.',
  'err.no-split': '{f} no se divide en un catión y un anión que esta herramienta conozca. Puede contener un ion que no está en la herramienta, o más de un tipo de catión o de anión (como las sales dobles y las sales básicas).',
  'err.brackets-missing': 'Los símbolos y los números corresponden a {f}, {f_name}, pero faltan los paréntesis: un ion poliatómico va entre paréntesis solo cuando hay más de uno, con el subíndice fuera.',
  'err.h-first': 'En una fórmula con {el}, el hidrógeno se escribe primero: {f}.',
  'err.h-after': 'En una fórmula con {el}, el hidrógeno se escribe detrás: {f}.',
  'err.no-ide': 'Aquí el segundo elemento ({el}) no se puede nombrar con la terminación -uro.',
  'err.prefix-range': 'Los subíndices mayores que 10 quedan fuera de la lista de prefijos.',
  'err.organic': '{f} es un compuesto orgánico; este convertidor nombra compuestos inorgánicos.',
  'err.organic-named': '{f} es un compuesto orgánico; este convertidor nombra compuestos inorgánicos.',
  'err.organic-name': '«{text}», {f}, es un compuesto orgánico; este convertidor nombra compuestos inorgánicos.',
  'err.mono-first': 'Quita el prefijo mono- del primer elemento: escribe «{text}».',
  'err.roman-needed': 'El elemento {el} puede formar más de un ion: indica la carga con un número romano, p. ej., «{el}(II)».',
  'err.roman-not-used': 'El elemento {el} tiene una sola carga común, así que no se usa número romano: escribe «{text}».',
  'err.name-not-recognised': 'Nombre no reconocido. Revisa la ortografía y los números romanos, p. ej., «sulfato de hierro(III)», «pentóxido de dinitrógeno», «ácido sulfúrico».',
  'err.unknown-acid': 'Nombre de ácido desconocido.',
  'err.other': 'El convertidor no puede leer esto.',
  // (end of errors)

  // cards: the flashcards, the progress files and the class view
  // (end of cards)

  // sheets: worksheets, keys, printouts and exports
  // (end of sheets)

  // spoken: how formulas and charges are read aloud
  // (end of spoken)
};
