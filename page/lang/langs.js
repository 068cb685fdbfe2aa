// The languages Ionarium speaks. Each is one record: its id (also the page's lang attribute and the
// address's lang=), the label its own speakers read in the language menu, and for every language but
// English its chemistry: the names table (names/<id>.js) and the grammar record (grammar/<id>.js), or
// null while they are not in (the language then answers in English). English names come from the engine
// itself. An unknown id throws.
import { NAMES as esNames } from './names/es.js';
import { GRAMMAR as esGrammar } from './grammar/es.js';

// French chemistry
import { NAMES as frNames } from './names/fr.js';
import { GRAMMAR as frGrammar } from './grammar/fr.js';

// German chemistry
import { NAMES as deNames } from './names/de.js';
import { GRAMMAR as deGrammar } from './grammar/de.js';

var LANGS = [
  { id: 'en', label: 'English' },

  { id: 'es', label: 'Español', names: esNames, grammar: esGrammar },

  { id: 'fr', label: 'Français', names: frNames, grammar: frGrammar },

  { id: 'de', label: 'Deutsch', names: deNames, grammar: deGrammar }
];

function byId(id) {
  for (var i = 0; i < LANGS.length; i++) if (LANGS[i].id === id) return LANGS[i];
  throw new Error('unknown language: ' + id);
}
function known(id) {
  for (var i = 0; i < LANGS.length; i++) if (LANGS[i].id === id) return true;
  return false;
}

export { LANGS, byId, known };
