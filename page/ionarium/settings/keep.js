// Where the page's settings are kept: the flashcards' store holds them beside the reviews, under the
// page's one storage key. The settings do not reach into the flashcards for it: the page hands this
// module the store when it starts (app/keep.js), and until then, as at build time, nothing is stored and
// every setting takes its default.
var store = null;

// { here(): the store's state of this tab, setting(state, field, value): writes one setting }.
function use(s) { store = s; }

// The stored settings, or null when there is no store or it cannot be read. Never throws.
function read() {
  if (!store) return null;
  try { return store.here(); } catch (e) { return null; }
}

// Writes one setting; false when there is no store or it refuses (the choice then lasts this visit).
function write(field, value) {
  if (!store) return false;
  try { return !!store.setting(store.here(), field, value); } catch (e) { return false; }
}

export { use, read, write };
