// Ionarium's interface texts in Spanish, by key. A value is text that may hold the markup <b>, <i>,
// <sub>, <sup>, <bdi> and <br>, never an entity or an attribute; {name} marks a parameter. A value
// that depends on a number is a record of the plural categories Intl.PluralRules gives for the
// language ({ one, other }, and many where the language has it). Every catalogue holds the same keys.
export const CAT = {
  // app: header, tabs, footer, language and spelling settings, offline copy
  'app.language': 'Idioma',
  'app.title': 'Ionarium · Orvanta Education',
  'app.description': 'Tabla de iones con cargas, nombres y ácidos; reglas de nomenclatura de iones, ácidos, compuestos covalentes e hidratos; un conversor de fórmulas y nombres que explica cada paso. Funciona sin conexión.',
  'app.tagline': '· iones, nombres y fórmulas',
  'app.sections': 'Secciones',
  'app.tab.ions': 'Tabla de iones',
  'app.tab.rules': 'Reglas de nomenclatura',
  'app.tab.convert': 'Conversor',
  'app.tab.cards': 'Tarjetas',
  'app.tab.sheet': 'Hojas de ejercicios',
  'app.offline': 'Descargar copia sin conexión',
  'app.back': '← Volver a la lección',
  'app.source': 'Los nombres de los iones, las cargas y las respuestas del conversor salen de las mismas tablas y del mismo motor que la lección de Quentor.',
  'app.spelling': 'Ortografía del inglés',
  'app.withEnglish': 'También los nombres en inglés',
  'app.cut': { one: 'Solo se conserva el primer carácter: una fórmula o un nombre nunca es tan largo.', many: 'Solo se conservan los primeros {n} caracteres: una fórmula o un nombre nunca es tan largo.', other: 'Solo se conservan los primeros {n} caracteres: una fórmula o un nombre nunca es tan largo.' },
  'app.link': { one: 'El texto de este enlace tiene más de {n} carácter, así que no se ha leído: una fórmula o un nombre nunca es tan largo.', many: 'El texto de este enlace tiene más de {n} caracteres, así que no se ha leído: una fórmula o un nombre nunca es tan largo.', other: 'El texto de este enlace tiene más de {n} caracteres, así que no se ha leído: una fórmula o un nombre nunca es tan largo.' },
  // (end of app)

  // ions: the ion table
  // (end of ions)

  // rules: the naming rules
  // (end of rules)

  // convert: the converter pane
  'convert.title': 'Conversor de fórmulas ⇄ nombres',
  'convert.intro': 'Escribe una fórmula (Fe2(SO4)3, CuSO4·5H2O) o un nombre (sulfato de hierro(III)); el conversor dice cuál es y explica la respuesta paso a paso.',
  'convert.field': 'Fórmula o nombre',
  'convert.go': 'Convertir',
  'convert.examples': 'Ejemplos',
  'convert.exFormulas': 'Fórmulas:',
  'convert.exNames': 'Nombres:',
  'convert.empty': 'Escribe una fórmula o un nombre y pulsa Intro.',
  'convert.readName': 'Leído como nombre: {typed}',
  'convert.readFormula': 'Leído como fórmula: {typed}',
  'convert.kind': 'Tipo: <b>{kind}</b>',
  'convert.pure': 'Como compuesto puro (no en agua): <b>{name}</b>',
  'convert.also': 'También se acepta: <b>{name}</b>',
  'convert.english': 'En inglés: <b>{name}</b>',
  'convert.kind.ionic': 'compuesto iónico',
  'convert.kind.covalent': 'compuesto covalente',
  'convert.kind.acid': 'ácido',
  'convert.kind.common': 'conocido por su nombre común',
  'convert.kind.hydrate': 'hidrato (un compuesto iónico con agua)',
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
  'spoken.open': 'abre paréntesis',
  'spoken.close': 'cierra paréntesis',
  'spoken.openSquare': 'abre corchete',
  'spoken.closeSquare': 'cierra corchete',
  'spoken.dot': 'punto',
  'spoken.plus': 'carga {n} más',
  'spoken.minus': 'carga {n} menos',
  // (end of spoken)
};
