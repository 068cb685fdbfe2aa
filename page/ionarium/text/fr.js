// Ionarium's interface texts in French, by key. A value is text that may hold the markup <b>, <i>,
// <sub>, <sup>, <bdi> and <br>, never an entity or an attribute; {name} marks a parameter. A value
// that depends on a number is a record of the plural categories Intl.PluralRules gives for the
// language ({ one, other }, and many where the language has it). Every catalogue holds the same keys.
export const CAT = {
  // app: header, tabs, footer, language and spelling settings, offline copy
  'app.language': 'Langue',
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
  'err.ion': 'Ceci ressemble à un ion (il porte une charge). Saisissez un composé neutre, ou cherchez les noms des ions dans le tableau d’Ionarium.',
  'err.hydrate-dots': 'N’utilisez qu’un seul point (pour un hydrate).',
  'err.hydrate-part': 'La partie hydrate doit s’écrire comme 5H2O.',
  'err.hydrate-salt': 'Cet outil ne nomme que les hydrates de sels (composés ioniques).',
  'err.zero': 'Un indice 0 signifierait qu’il n’y a aucun atome ou ion de ce type : supprimez-le, ou écrivez le bon nombre.',
  'err.element-molecule': '{text} est l’élément {el} (molécules de {n} atomes), pas un composé.',
  'err.element-molecule-named': '{text} est une forme de l’élément {el} (molécules de {n} atomes), pas un composé.',
  'err.element': '{text} est l’élément {el}, pas un composé.',
  'err.element-two': '{text} est l’élément {el}, pas un composé. Pour un composé de deux éléments, utilisez deux majuscules (p. ex. {f}).',
  'err.ion-alone': '{f} est {ions} : un ion, pas un composé.',
  'err.ion-alone-pair-anion': '{f} est {ions} : un ion, pas un composé. Associez-le à un anion, par exemple {pair}.',
  'err.ion-alone-pair-cation': '{f} est {ions} : un ion, pas un composé. Associez-le à un cation, par exemple {pair}.',
  'err.part.ion': 'l’{ion_name} {ion}',
  'err.part.or': '{a} ou {b}',
  'err.whole-unit': 'L’{ion_name} n’existe que sous forme de la paire {ion_u} : ses formules contiennent donc {ion_fu} — p. ex. {good_u}, et non {bad_u}.',
  'err.charges-fixed': 'Les charges ne s’équilibrent pas avec les ions courants de cet outil. Dans ses composés courants, l’élément {el} ne forme que {ion} ; vérifiez les indices (p. ex. NaCl, et non NaCl₂).',
  'err.not-recognised': 'Non reconnu. Vérifiez les majuscules (Co = cobalt, CO = monoxyde de carbone) et les indices.',
  'err.no-split': '{f} ne se décompose pas en un cation et un anion connus de cet outil. Il contient peut-être un ion absent de l’outil, ou plusieurs sortes de cations ou d’anions (comme les sels doubles et les sels basiques).',
  'err.brackets-missing': 'Les symboles et les nombres correspondent à {f}, {f_name}, mais les parenthèses manquent : un ion polyatomique ne se met entre parenthèses que s’il y en a plus d’un, avec l’indice à l’extérieur.',
  'err.h-first': 'Dans une formule avec l’élément {el}, l’hydrogène s’écrit en premier : {f}.',
  'err.h-after': 'Dans une formule avec l’élément {el}, l’hydrogène s’écrit après lui : {f}.',
  'err.no-ide': 'Ici, le second élément ({el}) ne peut pas être nommé avec la terminaison -ure.',
  'err.prefix-range': 'Les indices supérieurs à 10 dépassent la liste des préfixes.',
  'err.organic': '{f} est un composé organique ; ce convertisseur nomme les composés inorganiques.',
  'err.organic-named': '{f} est un composé organique ; ce convertisseur nomme les composés inorganiques.',
  'err.organic-name': '« {text} », {f}, est un composé organique ; ce convertisseur nomme les composés inorganiques.',
  'err.mono-first': 'Omettez mono- devant le premier élément : écrivez « {text} ».',
  'err.roman-needed': 'L’élément {el} peut former plusieurs ions : indiquez la charge en chiffres romains, p. ex. « {el}(II) ».',
  'err.roman-not-used': 'L’élément {el} n’a qu’une charge courante, on n’emploie donc pas de chiffre romain : écrivez « {text} ».',
  'err.name-not-recognised': 'Nom non reconnu. Vérifiez l’orthographe et les chiffres romains, p. ex. « sulfate de fer(III) », « pentoxyde de diazote », « acide sulfurique ».',
  'err.unknown-acid': 'Nom d’acide inconnu.',
  'err.other': 'Le convertisseur ne peut pas lire ceci.',
  // (end of errors)

  // cards: the flashcards, the progress files and the class view
  // (end of cards)

  // sheets: worksheets, keys, printouts and exports
  // (end of sheets)

  // spoken: how formulas and charges are read aloud
  // (end of spoken)
};
