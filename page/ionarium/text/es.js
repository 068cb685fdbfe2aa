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
  // (end of errors)

  // cards: the flashcards, the progress files and the class view
  // (end of cards)

  // sheets: worksheets, keys, printouts and exports
  'sheets.title': 'Hojas de ejercicios con soluciones',
  'sheets.intro': 'Elige los temas, una dirección y el número de ejercicios. El número de hoja hace la hoja: el mismo número con las mismas opciones da la misma hoja en cualquier ordenador y cualquier día, y la dirección de la página las guarda todas, así que un enlace comparte la hoja. Las versiones A a D dan a los pupitres vecinos la misma mezcla, igual de difícil, con otros ejercicios. Al imprimir sale la hoja y después sus soluciones en una página nueva, o las cuatro versiones, o las cuatro soluciones, cada versión en sus propias páginas.',
  'sheets.topics': 'Temas',
  'sheets.direction': 'Dirección',
  'sheets.count': 'Ejercicios (de {min} a {max})',
  'sheets.number': 'Número de hoja',
  'sheets.new': 'Hoja nueva',
  'sheets.maybe': 'Incluir combinaciones de práctica que quizá no existan',
  'sheets.version': 'Versión',
  'sheets.verOption': 'Versión {v}',
  'sheets.undrop': 'Recuperar los ejercicios quitados',
  'sheets.keyOnly': 'Imprimir solo las soluciones',
  'sheets.print': 'Imprimir',
  'sheets.printAll': 'Imprimir todas las versiones',
  'sheets.printKeys': 'Todas las soluciones',
  'sheets.printKeys.title': 'Imprimir las soluciones de las versiones A a D',
  'sheets.exportTo': 'Exportar para una plataforma de aprendizaje:',
  'sheets.allVer': 'Exportar juntas las versiones A a D',
  'sheets.topic.fixed': 'Compuestos iónicos, metales de carga fija',
  'sheets.topic.tm': 'Compuestos iónicos, metales de carga variable',
  'sheets.topic.poly': 'Iones poliatómicos',
  'sheets.topic.cov': 'Compuestos covalentes (prefijos griegos)',
  'sheets.topic.acid': 'Ácidos',
  'sheets.topic.hyd': 'Hidratos',
  'sheets.dir.nf': 'Nombre → fórmula',
  'sheets.dir.fn': 'Fórmula → nombre',
  'sheets.dir.mix': 'Mezcla',
  'sheets.task.nf': 'Escribe la fórmula de cada compuesto.',
  'sheets.task.fn': 'Escribe el nombre de cada compuesto.',
  'sheets.task.mix': 'Escribe la fórmula de cada compuesto nombrado y el nombre de cada fórmula.',
  'sheets.mark.brackets': 'paréntesis',
  'sheets.mark.whole': 'Hg₂²⁺',
  'sheets.mark.hydrate': 'hidratos',
  'sheets.head.sheet': 'Fórmulas y nombres químicos',
  'sheets.head.key': 'Soluciones',
  'sheets.head.no': 'Hoja n.º {no}',
  'sheets.head.ver': 'Versión {v}',
  'sheets.head.meta': { one: '{topics} — {dir} — {n} ejercicio', other: '{topics} — {dir} — {n} ejercicios', many: '{topics} — {dir} — {n} ejercicios' },
  'sheets.fill.name': 'Nombre',
  'sheets.fill.class': 'Clase',
  'sheets.fill.date': 'Fecha',
  'sheets.ask.nf': 'Fórmula de',
  'sheets.ask.fn': 'Nombre de',
  'sheets.drop.aria': 'Quitar el ejercicio {i} y sacar otro',
  'sheets.drop.title': 'Quitar este ejercicio y sacar otro',
  'sheets.key.or': '(o {alt})',
  'sheets.key.en': '(en inglés: {name})',
  'sheets.x.formulaOfEn': 'Escribe la fórmula de {name} ({en}).',
  'sheets.err.topic': 'Elige al menos un tema.',
  'sheets.err.count': 'El número de ejercicios es un número entero de {min} a {max}.',
  'sheets.err.number': 'El número de hoja es un número entero de 1 a {max}.',
  'sheets.short': { one: 'Estos temas solo tienen {n} ejercicio distinto, así que la hoja tiene {n}.', other: 'Estos temas solo tienen {n} ejercicios distintos, así que la hoja tiene {n}.', many: 'Estos temas solo tienen {n} ejercicios distintos, así que la hoja tiene {n}.' },
  'sheets.crowded': 'Estos temas tienen muy pocos ejercicios para cuatro versiones distintas: dos de ellas comparten hasta {shared} de sus {n} ejercicios. Con más temas o menos ejercicios las versiones se diferencian.',
  'sheets.drop.max': 'Se pueden quitar como máximo {n} ejercicios de una hoja.',
  'sheets.drop.stays': 'El ejercicio {i} se queda: a su tema no le quedan otros.',
  'sheets.drop.done': 'Ejercicio {i} quitado; otro del mismo tema ocupa su lugar.',
  'sheets.address': { one: 'La dirección no daba un valor útil para: {what}; se usa el valor por defecto.', other: 'La dirección no daba valores útiles para: {what}; cada uno toma su valor por defecto.', many: 'La dirección no daba valores útiles para: {what}; cada uno toma su valor por defecto.' },
  'sheets.field.sheet': 'número de hoja',
  'sheets.field.topics': 'temas',
  'sheets.field.dir': 'dirección',
  'sheets.field.n': 'número de ejercicios',
  'sheets.field.maybe': 'opción de combinaciones de práctica',
  'sheets.field.ver': 'versión',
  'sheets.field.drop': 'ejercicios quitados',
  'sheets.field.spell': 'ortografía',
  'sheets.field.lang': 'idioma',
  'sheets.maybeNote': 'combinación de práctica: quizá no exista',
  'sheets.x.sheet': 'Hoja {sheet}',
  'sheets.x.title': 'Hoja {sheet}, ejercicio {i}',
  'sheets.x.item': 'la hoja {sheet}, ejercicio {i}',
  'sheets.x.formulaOf': 'Escribe la fórmula de {name}.',
  'sheets.x.nameOf': 'Escribe el nombre de {f}.',
  'sheets.x.giftHead': '{stem}: preguntas de respuesta corta, cada respuesta aceptada tras "="',
  'sheets.x.giftCase': 'GIFT no puede distinguir mayúsculas y minúsculas en una respuesta, así que Moodle aceptaría Co por CO. Para fórmulas, importa el archivo Moodle XML, que sí las distingue.',
  'sheets.x.csv.question': 'pregunta',
  'sheets.x.csv.answer': 'respuesta',
  'sheets.x.csv.topic': 'tema',
  'sheets.x.csv.direction': 'dirección',
  'sheets.x.csv.version': 'versión',
  'sheets.x.label.moodle': 'Moodle XML',
  'sheets.x.label.gift': 'GIFT',
  'sheets.x.label.qti': 'Paquete QTI 2.1',
  'sheets.x.label.csv': 'CSV',
  'sheets.x.refused': '{format} no puede llevar {item}: "{text}" contiene {why}. Expórtala como {instead}.',
  'sheets.why.moodleBackslash': 'una barra invertida, que Moodle lee como escape en una respuesta',
  'sheets.why.xml': 'un carácter que XML no admite',
  'sheets.why.arrow': '"->", que GIFT lee como pregunta de emparejamiento',
  'sheets.why.giftBackslash': 'una barra invertida, que GIFT lee como escape',
  'sheets.why.break': 'un salto de línea, que termina una pregunta GIFT',
  'sheets.why.percent': 'un % al principio, que GIFT lee como nota',
  // (end of sheets)

  // spoken: how formulas and charges are read aloud
  // (end of spoken)
};
