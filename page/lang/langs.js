// The languages Ionarium speaks. Each is one record: its id (also the page's lang attribute and the
// address's lang=), the label its own speakers read in the language menu, and for every language but
// English its chemistry: the names table (names/<id>.js) and the grammar record (grammar/<id>.js).
// English names come from the engine itself. An unknown id throws.
var LANGS = [
  { id: 'en', label: 'English' },
  { id: 'es', label: 'Español' },
  { id: 'fr', label: 'Français' },
  { id: 'de', label: 'Deutsch' }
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
