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
  // (end of errors)

  // cards: the flashcards, the progress files and the class view
  // (end of cards)

  // sheets: worksheets, keys, printouts and exports
  // (end of sheets)

  // spoken: how formulas and charges are read aloud
  // (end of spoken)
};
