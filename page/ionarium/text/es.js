// Ionarium's interface texts in Spanish, by key. A value is text that may hold the markup <b>, <i>,
// <sub>, <sup>, <bdi> and <br>, never an entity or an attribute; {name} marks a parameter. A value
// that depends on a number is a record of the plural categories Intl.PluralRules gives for the
// language ({ one, other }, and many where the language has it). Every catalogue holds the same keys.
export const CAT = {
  // app: header, tabs, footer, language and spelling settings, offline copy
  'app.language': 'Idioma',
  // (end of app)

  // ions: the ion table
  'ions.title': 'Tabla de iones',
  'ions.intro': 'Todos los iones de la lección con su carga, sus nombres y, para los aniones, el ácido que forman.',
  'ions.search': 'Buscar iones',
  'ions.placeholder': 'sulfato, SO4, Fe3+, 2−',
  'ions.count': { one: '{n} ion.', many: '{n} de iones.', other: '{n} iones.' },
  'ions.found': { one: '{n} ion coincide con «{q}».', many: '{n} de iones coinciden con «{q}».', other: '{n} iones coinciden con «{q}».' },
  'ions.none': 'Ningún ion coincide con «{q}».',
  'ions.tryThis': 'Prueba con un nombre ({name}), una fórmula (SO4, Fe3+) o una carga (2−).',
  'ions.and': '{a} y {b}',
  'ions.english': '{name} (inglés)',
  'ions.col.ion': 'Ion',
  'ions.col.name': 'Nombre',
  'ions.col.other': 'Otros nombres',
  'ions.col.older': 'Nombre tradicional (-oso/-ico)',
  'ions.col.charge': 'Carga',
  'ions.col.acid': 'Ácido',
  'ions.sec.fixed': 'Cationes con una sola carga',
  'ions.sec.variable': 'Metales con más de una carga',
  'ions.sec.polycat': 'Cationes poliatómicos',
  'ions.sec.monoan': 'Aniones monoatómicos',
  'ions.sec.polyan': 'Aniones poliatómicos',
  'ions.note.fixed': 'El nombre no lleva número romano. En casi todos, el grupo de la tabla periódica da la carga.',
  'ions.note.fixedLearnt': 'El nombre no lleva número romano. En casi todos, el grupo de la tabla periódica da la carga; {names} tienen una sola carga habitual que no se deduce de su grupo ({ions}): hay que aprenderla.',
  'ions.note.variable': 'El número romano del nombre de Stock es la carga de cada átomo del metal, que es la carga del ion. En los nombres tradicionales, -oso indica la carga menor e -ico la mayor.',
  'ions.note.variablePairs': 'El número romano del nombre de Stock es la carga de cada átomo del metal, que es la carga del ion salvo en {pairs}. En los nombres tradicionales, -oso indica la carga menor e -ico la mayor.',
  'ions.note.pair': '{name}, {ion}, {n} átomos de {q} cada uno',
  'ions.note.monoan': 'El nombre del anión es la raíz del elemento con la terminación -uro (para el oxígeno, óxido). Los ácidos de {hydro} se nombran «ácido …hídrico»; {noacid} no dan ácido.',
  'ions.note.polyan': 'Los oxoaniones de un mismo elemento van juntos: per-…-ato, -ato, -ito, hipo-…-ito. El ácido de un ion -ato es un ácido …ico; el de un ion -ito, un ácido …oso.',
  'ions.sub.group': 'Grupo {g}: carga {q}',
  'ions.sub.learn': 'Una sola carga habitual, que no da el grupo',
  'ions.sub.family': 'Oxoaniones del {el}',
  'ions.sub.other': 'Otros aniones poliatómicos',
  // (end of ions)

  // rules: the naming rules
  'rules.title': 'Reglas de nomenclatura',
  'rules.intro': 'Las reglas para nombrar iones y compuestos, cada una con ejemplos resueltos por el propio conversor de la página. Elige un ejemplo para abrirlo en el conversor.',
  'rules.or': '(o {name})',
  'rules.col.group': 'Grupo',
  'rules.col.charge': 'Carga',
  'rules.col.ions': 'Iones',
  'rules.col.ion': 'Ion',
  'rules.col.stock': 'Nombre de Stock',
  'rules.col.older': 'Nombre tradicional',
  'rules.col.number': 'Número',
  'rules.col.prefix': 'Prefijo',
  'rules.col.beforeOxide': 'Ante «óxido»',
  'rules.col.formula': 'Fórmula',
  'rules.col.name': 'Nombre',
  'rules.col.anionAcid': 'Anión → ácido',
  'rules.col.examples': 'Ejemplos',
  'rules.col.acid': 'Ácido',
  'rules.col.water': 'Moléculas de agua',
  'rules.col.nameEnding': 'Final del nombre',
  'rules.col.formulaEnding': 'Final de la fórmula',
  'rules.acid.ate': '-ato → ácido …ico',
  'rules.acid.ite': '-ito → ácido …oso',
  'rules.acid.ide': '-uro → ácido …hídrico',
  'rules.bad.noNumeral': 'cloruro de hierro',
  'rules.bad.oneCharge': 'cloruro de sodio(I)',
  'rules.bad.mono': 'dióxido de monocarbono',
  'rules.group.title': 'Cargas según el grupo de la tabla periódica',
  'rules.group.text': 'Los metales pierden electrones y forman cationes; los no metales ganan electrones y forman aniones. Para los elementos de la tabla, el grupo da la única carga, así que sus nombres no llevan número romano. {learnt} también tienen una sola carga habitual ({ions}) y no llevan número, pero no se deduce de su grupo: hay que aprenderla. En el nombre va primero el anión y después el catión, unidos por «de»: anión + de + catión.',
  'rules.stock.title': 'Nomenclatura de Stock y nombres tradicionales (-oso/-ico)',
  'rules.stock.text': 'Un metal con más de una carga lleva la carga de cada átomo del metal como número romano entre paréntesis, justo después del nombre del metal y sin espacio: {fe} es {fe3}. En casi todos los iones es la carga del ion; el {hg} es el par {hg2}, {n} átomos de {q} cada uno.',
  'rules.stock.older': 'Los nombres tradicionales añaden -oso para la carga menor e -ico para la mayor a la raíz del nombre del metal, en algunos metales la latina ({latin}).',
  'rules.stock.end': 'Un metal con una sola carga no lleva número.',
  'rules.prefix.title': 'Prefijos griegos en los compuestos covalentes',
  'rules.prefix.text': 'Dos no metales forman un compuesto covalente: un prefijo griego da el número de átomos de cada elemento, y la fórmula nunca se simplifica. Se nombra primero el elemento que va a la derecha en la fórmula, con la terminación -uro (u «óxido»), y después, tras «de», el de la izquierda. El elemento que se nombra al final no lleva mono-. Ante «óxido», las recomendaciones de la IUPAC mantienen la vocal del prefijo (pentaóxido), aunque en el uso se suele elidir (monóxido, pentóxido).',
  'rules.acid.title': 'Nombres de los ácidos',
  'rules.acid.text': 'Un ácido es hidrógeno unido a un anión: tantos H como indica la carga del anión. La terminación del anión da el nombre del ácido. El ion {azide} es la excepción: su ácido es el {azideAcid}. No todos estos aniones dan un ácido: {noacid} no dan ninguno.',
  'rules.family.title': 'Familias de oxoaniones',
  'rules.family.text': 'Los oxoaniones de un halógeno se diferencian en el número de átomos de oxígeno, todos con la misma carga: per-…-ato tiene más, luego -ato, -ito e hipo-…-ito. Un anión con un H más lleva delante «hidrogeno» (hidrogeno…); el nombre tradicional usa bi-.',
  'rules.hydrate.title': 'Hidratos',
  'rules.hydrate.text': 'Un hidrato contiene moléculas de agua en sus cristales. La fórmula añade un punto y el número de moléculas de agua; el nombre añade un prefijo griego y «hidratado» (pentahidratado). El conversor nombra los hidratos de los compuestos iónicos.',
  'rules.whole.title': 'Dos iones que nunca se separan',
  'rules.whole.text': '{Hg} y el {o2name}: el primero solo existe como el par {hg2}, y el segundo es {o2}. La fórmula se simplifica solo por iones enteros: el 2 de dentro de estos iones siempre se queda.',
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
