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
  'chem.kind.ionic': 'compuesto iónico',
  'chem.kind.covalent': 'compuesto covalente',
  'chem.kind.acid': 'ácido',
  'chem.kind.common': 'conocido por su nombre común',
  'chem.kind.hydrate': 'hidrato (un compuesto iónico con agua)',
  'chem.step.salt.metal': 'Empieza por un metal, {metal}: se nombra como compuesto iónico, primero el anión y después, tras «de», el catión.',
  'chem.step.salt.ammonium': 'Empieza por el ion amonio, {ion}: se nombra como compuesto iónico, primero el anión y después, tras «de», el catión.',
  'chem.step.salt.anion': { one: 'Anión: {ion} = {name}.', other: 'Anión: {ion} = {name} ({n} iones, carga total −{t}).' },
  'chem.step.salt.whole': 'El mercurio(I) solo existe como el par {ion}, dos átomos de Hg unidos entre sí; sus fórmulas conservan la unidad Hg₂: {name}.',
  'chem.step.salt.variable': 'La carga del catión compensa la del anión: {t} ÷ {n} → {ion}; el metal tiene más de una carga posible, así que el nombre la indica con un número romano: {name}.',
  'chem.step.salt.molecular': 'Empieza por un metal, {metal}, pero con +{q} forma un compuesto molecular, no iónico.',
  'chem.step.salt.giant': 'Empieza por un metal, {metal}, pero {f} es una estructura covalente gigante (una red, capas o cadenas), no iónica.',
  'chem.step.salt.nosimple': 'Empieza por un metal, {metal}, pero con +{q} no forma un ion simple, así que el nombre indica su número de oxidación.',
  'chem.step.salt.oxstate': '{t} ÷ {n} → +{q} para cada átomo de {metal}: es un número de oxidación, no la carga de un ion; el nombre de Stock lo indica con un número romano: {name}.',
  'chem.step.salt.fixed': 'Catión: {ion} = {name} (una sola carga habitual, así que sin número romano).',
  'chem.step.salt.rare': '+{q} es una carga poco habitual para este metal ({metal}).',
  'chem.step.salt.unit': 'El ion {ion} mantiene unidos sus dos átomos de O: la unidad O₂ nunca se separa ni se simplifica.',
  'chem.step.salt.brackets': 'Un ion poliatómico que aparece más de una vez va entre paréntesis: {f}.',
  'chem.step.salt.balance': 'Las cargas se compensan: {nc} × (+{qc}) + {na} × ({qa}) = 0 → {f}.',
  'chem.step.salt.name': 'Nombre: {name}.',
  'chem.step.hydrate': { one: '·H₂O → una molécula de agua por unidad fórmula: {name}.', other: '·{w}H₂O → {n} moléculas de agua por unidad fórmula: {name}.' },
  'chem.step.hydrate.half': '·½H₂O → una molécula de agua por cada dos unidades fórmula (hemi- = medio): {name}.',
  'chem.step.mixed': '{f} es un óxido mixto: contiene el metal con dos cargas distintas, y el nombre indica ambas: {name}.',
  'chem.step.acid.hydracid': 'La fórmula empieza por H y el resto es el ion {anion} ({ion}), sin oxígeno: un hidrácido (en disolución acuosa): {name}.',
  'chem.step.acid.oxo': 'La fórmula empieza por H y el resto es el oxoanión {anion} ({ion}): un oxoácido: {name}.',
  'chem.step.acid.h': { one: 'Un H⁺ compensa la carga del anión: {f}.', other: 'Hacen falta {n} H⁺ para compensar la carga del anión: {f}.' },
  'chem.step.acid.pure': 'Como sustancia pura (no disuelta en agua): {name}.',
  'chem.step.common': '{f} se conoce siempre por su nombre común: {name}.',
  'chem.step.binary.net': '{f} es un sólido covalente reticular 1 : 1; su nombre no lleva el prefijo mono-: {name}.',
  'chem.step.binary.plain': 'Los compuestos de hidrógeno de los elementos de los grupos 16 y 17 se nombran sin prefijos: {name}.',
  'chem.step.binary.pair': '{a} y {b} son no metales → compuesto covalente (molecular): los prefijos indican cuántos átomos hay de cada elemento.',
  'chem.step.binary.counts': '{na} × {a} y {nb} × {b} (los subíndices no se simplifican): {f} = {name}.',
  'chem.step.binary.empirical': '{f} solo da la proporción más sencilla de los átomos: la molécula es {mol}.',
  'chem.step.also': 'También se aceptan: {names}.',
  'chem.step.fact.no': 'Ejercicio de nomenclatura: {f} no existe tal como está escrito.',
  'chem.step.fact.unlisted': 'Ejercicio de nomenclatura: {f} no figura en la tabla de compuestos de esta herramienta, así que aquí no se dice si existe.',
  'chem.step.english': 'Leído como nombre en inglés: «{name}».',
  'chem.unread': 'Nombre no reconocido ni en español ni en inglés. Revisa la ortografía y los números romanos, p. ej. «sulfato de hierro(III)», «pentóxido de dinitrógeno», «ácido sulfúrico».',
  'chem.step.salt.oxone': '{t} ÷ {n} → +{q} para cada átomo de {metal}, su único número de oxidación habitual, así que el nombre no lleva número romano: {name}.',
  'chem.step.salt.balanceox': 'Los números de oxidación se compensan: {nc} × (+{qc}) + {na} × ({qa}) = 0 → {f}.',
  'chem.step.binary.giant': '{a} y {b} son no metales → compuesto covalente, aquí una estructura covalente gigante (una red, capas o cadenas), no moléculas: los prefijos indican cuántos átomos hay de cada elemento.',
  'chem.step.other': '«{name}» es también el nombre de {f}, que es otro compuesto.',
  'chem.numeral': 'El {metal} puede formar más de un ion: indica su carga con un número romano, p. ej. «{example}».',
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
  'spoken.open': 'abre paréntesis',
  'spoken.close': 'cierra paréntesis',
  'spoken.openSquare': 'abre corchete',
  'spoken.closeSquare': 'cierra corchete',
  'spoken.dot': 'punto',
  'spoken.plus': 'carga {n} más',
  'spoken.minus': 'carga {n} menos',
  // (end of spoken)
};
