// The flashcards' progress in the browser's storage, under the page's one key. Nothing read back is trusted:
// entries that do not fit are dropped, and a storage that refuses (blocked, full) leaves the cards
// working without saving.
import * as cardSched from './cards-sched.js';

var KEY = 'ionarium';

function isObj(x) { return x !== null && typeof x === 'object' && !Array.isArray(x); }
function isInt(x, lo, hi) { return typeof x === 'number' && Math.floor(x) === x && x >= lo && x <= hi; }

// Reads the stored progress. valid(id) tells a card of this page; kinds and sets list the choices.
// Returns { prog, kind, set, saving, dropped }: saving false when the storage cannot be used,
// dropped true when something stored was unreadable and left out.
function read(getStorage, valid, kinds, sets) {
  var st = null, raw = null, doc = null, dropped = false;
  try {
    st = getStorage();
    raw = st ? st.getItem(KEY) : null;
  } catch (e) {
    st = null;
  }
  if (raw !== null && raw !== undefined) {
    try { doc = JSON.parse(String(raw)); } catch (e) { doc = null; }
    if (!isObj(doc)) { doc = null; dropped = true; }
  }
  var prog = cardSched.fresh(), kind = kinds[0], set = sets[sets.length - 1];
  var cards = doc ? doc.cards : undefined;
  if (cards !== undefined && !isObj(cards)) dropped = true;
  if (isObj(cards)) {
    if (isInt(cards.n, 0, 1e9) && isObj(cards.c)) {
      prog.n = cards.n;
      Object.keys(cards.c).forEach(function (id) {
        var e = cards.c[id];
        var ok = valid(id) && Array.isArray(e) && e.length === 2 && isInt(e[0], 1, cardSched.TOP) &&
          isInt(e[1], 0, cards.n + cardSched.GAP[cardSched.TOP]);
        if (ok) prog.c[id] = [e[0], e[1]];
        else dropped = true;
      });
    } else {
      dropped = true;
    }
    if (kinds.indexOf(cards.kind) >= 0) kind = cards.kind;
    if (sets.indexOf(cards.set) >= 0) set = cards.set;
  }
  return { st: st, doc: doc || {}, prog: prog, kind: kind, set: set, saving: !!st, dropped: dropped };
}

// Writes the progress back, keeping whatever else the page keeps under its key. False when refused.
function write(state) {
  if (!state.st) return false;
  // The other fields as they stand now: another part of the page may have saved its own since.
  var now = null, doc = {};
  try { now = JSON.parse(String(state.st.getItem(KEY))); } catch (e) { now = null; }
  var base = isObj(now) ? now : state.doc;
  Object.keys(base).forEach(function (k) { if (k !== 'cards') doc[k] = base[k]; });
  doc.v = 1;
  doc.cards = { n: state.prog.n, c: state.prog.c, kind: state.kind, set: state.set };
  try {
    state.st.setItem(KEY, JSON.stringify(doc));
    return true;
  } catch (e) {
    return false;
  }
}

// Forgets all progress; the choice of kind and set stays.
function reset(state) {
  state.prog = cardSched.fresh();
  return write(state);
}

export { KEY, read, write, reset };
