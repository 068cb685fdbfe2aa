// The flashcards' progress and the page's settings in the browser's storage. Everything the page keeps
// there is under its one key, `ionarium`, or under names that begin with it:
//   ionarium               the main record: the settings, with the time each was last set, and the
//                          learner's reviews as a log;
//   ionarium.tab.<id>      one journal per open tab: what that tab answered or chose and has not yet seen
//                          held by the main record;
//   ionarium.aside.<date>  text that could not be read whole, copied as it was, and progress kept apart.
// A tab writes its answers and choices only to its own journal, so no tab's write can overwrite another's
// answer. Every reader takes the union of the main record and all journals (the later setting wins).
// After each write a tab folds that union into the main record. An entry leaves a journal only once the
// main record has held it in two readings CONFIRM ms apart, so that a tab whose view of the storage lags
// (browsers pass one tab's writes to the others a little later) cannot have dropped it in between; another
// tab's journal goes only once that tab is gone: its Web Lock released, or, where the browser has no Web
// Locks, not written for a day. Nothing read back is trusted: entries that do not fit are left out, and
// whatever could not be read whole is first copied, as it was, to an aside key before anything is written.
// A storage that refuses (blocked, full) leaves the cards working; the state says which answers no write
// took.
import * as cardSched from './sched.js';
import * as fsrs from './fsrs.js';
import * as limits from '../../shared/limits.js';

var KEY = 'ionarium';
var ASIDE = KEY + '.aside.';
var TAB = KEY + '.tab.';
var V = 4;
// The longest answer text kept with a review (what the answer field takes); longer texts are cut.
var TYPED_MAX = limits.MAXLEN;
var NAME_MAX = 80;
var T_MAX = 8.64e15;
// A learner id: made when progress starts, carried by the stored record and every progress file.
var LEARNER = /^[A-Za-z0-9_-]{16,32}$/;
// How long the main record must have held a journal entry before the entry is dropped, in ms.
var CONFIRM = 2000;
// Where the browser cannot tell whether a journal's tab is still open: the journal is taken as left
// behind once it has not been written for this long.
var STALE = 86400000;
// A main record longer than this (in characters) is not folded after each write but later, in steps (its
// answers are safe in the journal meanwhile): writing it out whole takes a browser a good part of 200 ms.
var FOLD_NOW = 256 * 1024;
// This tab's journal entries at which a long main record's fold is due at once.
var DUE_AT = 500;
// Reviews united or written out between two steps.
var STEP = 16384;
// The settings, in the order they are written, each with what it may hold.
var FIELDS = ['learner', 'name', 'ret', 'cap', 'from', 'kind', 'set', 'spelling', 'lang', 'english'];
// The page's own settings, kept at the top of the main record beside the flashcards' record: the spelling
// of element names, the language, and whether English names are shown beside the language's.
var PAGE = ['spelling', 'lang', 'english'];
var FITS = {
  learner: function (v) { return typeof v === 'string' && LEARNER.test(v); },
  name: function (v) { return typeof v === 'string' && v.length <= NAME_MAX; },
  ret: function (v) { return typeof v === 'number' && v >= fsrs.RETENTION.lo && v <= fsrs.RETENTION.hi; },
  cap: function (v) { return isInt(v, cardSched.NEW_PER_DAY.lo, cardSched.NEW_PER_DAY.hi); },
  from: function (v) { return isInt(v, 0, T_MAX); },
  kind: word, set: word, spelling: word, lang: word,
  english: function (v) { return v === true || v === false; }
};
var B64 = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_';

function isObj(x) { return x !== null && typeof x === 'object' && !Array.isArray(x); }
function isInt(x, lo, hi) { return typeof x === 'number' && Math.floor(x) === x && x >= lo && x <= hi; }
function own(o, k) { return Object.prototype.hasOwnProperty.call(o, k); }
function word(v) { return typeof v === 'string' && v.length > 0 && v.length <= 20; }

// n random characters of [A-Za-z0-9_-], from the platform's cryptographic source where there is one.
function token(n) {
  var out = '', bytes = null;
  try {
    if (typeof crypto !== 'undefined' && crypto.getRandomValues) bytes = crypto.getRandomValues(new Uint8Array(n));
  } catch (e) { bytes = null; }
  for (var i = 0; i < n; i++) out += B64.charAt((bytes ? bytes[i] : Math.floor(Math.random() * 256)) & 63);
  return out;
}
function newLearner() { return token(22); }

function fresh() {
  return { learner: '', rev: [], from: 0, name: '', ret: fsrs.RETENTION.def, cap: cardSched.NEW_PER_DAY.def };
}

// One review as stored, or null when it does not fit.
function review(r, valid) {
  if (!Array.isArray(r) || r.length !== 4 || typeof r[0] !== 'string' || !valid(r[0])) return null;
  if (!isInt(r[1], 0, T_MAX) || (r[3] !== 0 && r[3] !== 1)) return null;
  if (r[2] === null) return r[1] < cardSched.CARRIED ? [r[0], r[1], null, r[3]] : null;
  if (typeof r[2] !== 'string' || r[2].length > TYPED_MAX || r[1] < cardSched.CARRIED) return null;
  return [r[0], r[1], r[2], r[3]];
}

// The settings of a progress record, each kept only where it fits: into p, from x. False if any did not.
function settings(p, x) {
  var ok = true;
  ['learner', 'name', 'ret', 'cap', 'from'].forEach(function (k) {
    if (!own(x, k)) return;
    if (FITS[k](x[k])) p[k] = x[k]; else ok = false;
  });
  return ok;
}

// Reviews sorted in the order they were given and each once: two reviews are the same review exactly
// when the order puts neither first, so a sorted log needs no key to find its repeats.
function same(a, b) { return cardSched.order(a, b) === 0; }

// Whether a sorted log holds review r (binary search).
function holds(rev, r) {
  var lo = 0, hi = rev.length - 1;
  while (lo <= hi) {
    var mid = (lo + hi) >> 1, c = cardSched.order(rev[mid], r);
    if (c === 0) return true;
    if (c < 0) lo = mid + 1; else hi = mid - 1;
  }
  return false;
}

// Unites two sorted logs into one sorted log, every review once, none before `from`.
function union(a, b, from) {
  var g = uniting(a, b, from), r;
  while (!(r = g.next()).done) { /* runs to the end at once */ }
  return r.value;
}

// union() in steps, for long logs: yields now and then; the result is the united log.
function* uniting(a, b, from) {
  var out = [], i = 0, j = 0, last = null, k = 0;
  from = from || 0;
  while (i < a.length || j < b.length) {
    var r;
    if (j >= b.length) r = a[i++];
    else if (i >= a.length) r = b[j++];
    else r = cardSched.order(a[i], b[j]) <= 0 ? a[i++] : b[j++];
    if ((++k & 0x7FFF) === 0) yield k / (a.length + b.length);
    if (r[1] < from || (last && same(last, r))) continue;
    out.push(r);
    last = r;
  }
  return out;
}

// Sorts a log and drops its repeats.
function tidy(rev, from) { return union(rev.slice().sort(cardSched.order), [], from); }

// The reviews of a that b lacks (both sorted).
function missing(a, b) {
  var out = [], j = 0;
  for (var i = 0; i < a.length; i++) {
    while (j < b.length && cardSched.order(b[j], a[i]) < 0) j++;
    if (j >= b.length || !same(b[j], a[i])) out.push(a[i]);
  }
  return out;
}

// Merges progress q into p (reviews united, the earlier reset kept: a reset from elsewhere never clears
// reviews); p's other settings stay. The reviews added.
function merge(p, q) {
  var before = p.rev.length;
  p.from = Math.min(p.from, q.from);
  p.rev = union(p.rev, q.rev, p.from);
  return p.rev.length - before;
}

function two(n) { return (n < 10 ? '0' : '') + n; }
// The learner's local date of a time: YYYY-MM-DD.
function dateOf(t) {
  var d = new Date(t);
  return d.getFullYear() + '-' + two(d.getMonth() + 1) + '-' + two(d.getDate());
}
// The learner's local date and time of a time: YYYY-MM-DD HH:MM.
function timeOf(t) {
  var d = new Date(t);
  return dateOf(t) + ' ' + two(d.getHours()) + ':' + two(d.getMinutes());
}

// The progress held in a stored `cards` record of any version: { p, kind, set, bad } where bad says that
// something was left out. The former box count (versions 1 and 2: { n, c: { id: [box, due] } }) becomes
// carried reviews: one wrong for box 1, one right for each box above it, so every card keeps its box.
function parse(cards, v, valid) {
  var p = fresh(), bad = false;
  if (!isObj(cards)) return { p: p, bad: cards !== undefined };
  if (v >= 3) {
    if (!settings(p, cards) || (v === 3 && own(cards, 'learner'))) bad = true;
    if (Array.isArray(cards.rev)) {
      cards.rev.forEach(function (r) {
        var x = review(r, valid);
        if (x && x[1] >= p.from) p.rev.push(x); else if (!x) bad = true;
      });
    } else bad = true;
  } else {
    if (!isInt(cards.n, 0, 1e9)) bad = true;
    if (isObj(cards.c)) {
      Object.keys(cards.c).forEach(function (id) {
        var e = cards.c[id];
        if (!valid(id) || !Array.isArray(e) || e.length !== 2 || !isInt(e[0], 1, cardSched.TOP) || !isInt(e[1], 0, 1e12)) {
          bad = true;
          return;
        }
        if (e[0] === 1) p.rev.push([id, 0, null, 0]);
        for (var k = 0; k < e[0] - 1; k++) p.rev.push([id, k, null, 1]);
      });
    } else bad = true;
  }
  p.rev = tidy(p.rev, p.from);
  return { p: p, kind: cards.kind, set: cards.set, bad: bad };
}

// Reads the main record's text: { doc (the page's other fields), cards (parse result), spelling, lang,
// english (each of the page's settings, undefined when not stored), at, bad }.
function readText(raw, valid) {
  var doc = null;
  try { doc = JSON.parse(String(raw)); } catch (e) { doc = null; }
  if (!isObj(doc)) return { doc: {}, cards: parse(undefined, V, valid), at: {}, bad: true };
  var v = own(doc, 'v') ? doc.v : 1;
  var known = v === 1 || v === 2 || v === 3 || v === V;
  var cards = parse(known ? doc.cards : undefined, v, valid), bad = cards.bad || !known, at = {};
  if (v === V) {
    if (isObj(doc.at)) {
      Object.keys(doc.at).forEach(function (k) {
        if (FIELDS.indexOf(k) >= 0 && isInt(doc.at[k], 0, T_MAX)) at[k] = doc.at[k]; else bad = true;
      });
    } else bad = true;
  }
  var out = { doc: {}, cards: cards, at: at, bad: bad };
  PAGE.forEach(function (f) {
    out[f] = undefined;
    if (own(doc, f)) { if (FITS[f](doc[f])) out[f] = doc[f]; else out.bad = true; }
  });
  Object.keys(doc).forEach(function (k) {
    if (['cards', 'v', 'at', '__proto__'].concat(PAGE).indexOf(k) < 0) out.doc[k] = doc[k];
  });
  return out;
}

// Reads a journal's text: { learner, la, t, rev, s } or null when it is not one whole. la is the time the
// journal's learner was set: 0 for a learner made for a record that had none.
function readJournal(raw, valid) {
  var j = null;
  try { j = JSON.parse(String(raw)); } catch (e) { return null; }
  if (!isObj(j) || j.v !== V || !FITS.learner(j.learner) || !isInt(j.la, 0, T_MAX) || !isInt(j.t, 0, T_MAX) ||
    !Array.isArray(j.rev) || !isObj(j.s)) return null;
  var rev = [], s = {};
  for (var i = 0; i < j.rev.length; i++) {
    var r = review(j.rev[i], valid);
    if (!r) return null;
    rev.push(r);
  }
  var keys = Object.keys(j.s);
  for (var k = 0; k < keys.length; k++) {
    var f = keys[k], e = j.s[f];
    if (FIELDS.indexOf(f) < 0 || !Array.isArray(e) || e.length !== 2 || !FITS[f](e[0]) || !isInt(e[1], 0, T_MAX)) return null;
    s[f] = [e[0], e[1]];
  }
  return { learner: j.learner, la: j.la, t: j.t, rev: tidy(rev, 0), s: s };
}

// The main record as the settings and reviews it holds: { val, at, rev, learner, doc }.
function mainOf(r) {
  var c = r.cards, val = {}, at = {};
  ['learner', 'name', 'ret', 'cap', 'from'].forEach(function (f) {
    if (f === 'learner' && !c.p.learner) return;
    val[f] = c.p[f];
    at[f] = r.at[f];
  });
  if (word(c.kind)) { val.kind = c.kind; at.kind = r.at.kind; }
  if (word(c.set)) { val.set = c.set; at.set = r.at.set; }
  PAGE.forEach(function (f) { if (r[f] !== undefined) { val[f] = r[f]; at[f] = r.at[f]; } });
  return { val: val, at: at, rev: c.p.rev, learner: c.p.learner, doc: r.doc };
}

// The later setting wins; at the same time the one whose text sorts first, so every tab picks the same.
function later(t, v, at, val) {
  if (at === undefined) return true;
  if (t !== at) return t > at;
  return JSON.stringify(v) < JSON.stringify(val);
}

// Whether reviews of learner x (set at time la) belong to the learner of a view (val.learner, set at
// time at.learner). A learner made for a record that had none (time 0) is the same learner as another
// one made so, in another tab at the same moment: the first of the two ids is kept, and their reviews are
// one learner's. After a learner was switched to (a progress file of another learner), the reviews of
// the one before are no longer the page's.
function belongs(x, la, val, at) {
  return x === val.learner || (!x && !at.learner) || (la === 0 && !at.learner);
}

// Unites b into the sorted log a (none before from), in steps when the two are long.
function* unite(a, b, from) {
  if (!b.length) return a.length && a[0][1] < from ? a.filter(function (r) { return r[1] >= from; }) : a;
  if (!a.length && b[0][1] >= from && b.length > STEP) return b;
  if (a.length + b.length <= STEP) return union(a, b, from);
  return yield* uniting(a, b, from);
}

// The union of what is stored and what this tab holds to write: the main record m (or null), the other
// tabs' journals js, this tab's own journal and the reviews it is adding. { val, at, rev, from, learner }.
// Logs that are already sorted and whole (the main record's, a file's) are taken as they are.
function* viewing(m, js, mine, extra) {
  var val = {}, at = {};
  var take = function (s) {
    Object.keys(s).forEach(function (f) {
      if (later(s[f][1], s[f][0], at[f], val[f])) { val[f] = s[f][0]; at[f] = s[f][1]; }
    });
  };
  if (m) {
    var ms = {};
    FIELDS.forEach(function (f) { if (own(m.val, f)) ms[f] = [m.val[f], m.at[f]]; });
    take(ms);
  }
  js.forEach(function (x) { take(x.j.s); });
  if (mine) take(mine.s);
  var learner = val.learner, from = val.from || 0, rev = [];
  if (m && belongs(m.learner, m.at.learner || 0, val, at)) rev = yield* unite(rev, m.rev, from);
  for (var i = 0; i < js.length; i++) if (belongs(js[i].j.learner, js[i].j.la, val, at)) rev = yield* unite(rev, js[i].j.rev, from);
  if (mine && belongs(mine.learner, mine.la || 0, val, at)) rev = yield* unite(rev, mine.rev, from);
  if (extra && extra.learner === learner && !extra.memOnly) rev = yield* unite(rev, extra.rev, from);
  return { val: val, at: at, rev: rev, from: from, learner: learner };
}
function view(m, js, mine, extra) { return run(viewing(m, js, mine, extra)); }

// Runs steps to their end at once.
function run(gen) {
  var r;
  while (!(r = gen.next()).done) { /* at once */ }
  return r.value;
}

// The main record's text for a view, the page's other fields kept in their order, the tab's kind and set
// where no tab has chosen one (dflt); the reviews last, written out a batch at a time.
function* mainTexting(v, doc, dflt) {
  var out = {}, at = {};
  Object.keys(doc).forEach(function (k) { out[k] = doc[k]; });
  out.v = V;
  PAGE.forEach(function (f) { if (v.val[f] !== undefined) out[f] = v.val[f]; });
  FIELDS.forEach(function (f) { if (v.at[f] !== undefined) at[f] = v.at[f]; });
  out.at = at;
  var p = fresh(), cards = {};
  if (v.val.learner !== undefined) cards.learner = v.val.learner;
  if (v.val.kind !== undefined || dflt) cards.kind = v.val.kind !== undefined ? v.val.kind : dflt.kind;
  if (v.val.set !== undefined || dflt) cards.set = v.val.set !== undefined ? v.val.set : dflt.set;
  cards.name = own(v.val, 'name') ? v.val.name : p.name;
  cards.ret = own(v.val, 'ret') ? v.val.ret : p.ret;
  cards.cap = own(v.val, 'cap') ? v.val.cap : p.cap;
  cards.from = v.from;
  cards.rev = [];
  out.cards = cards;
  if (v.rev.length <= STEP) { cards.rev = v.rev; return JSON.stringify(out); }
  var head = JSON.stringify(out), parts = [head.slice(0, -3)];
  for (var i = 0; i < v.rev.length; i += STEP) {
    parts.push((i ? ',' : '') + JSON.stringify(v.rev.slice(i, i + STEP)).slice(1, -1));
    yield i / v.rev.length;
  }
  parts.push(']}}');
  return parts.join('');
}
function mainText(v, doc, dflt) { return run(mainTexting(v, doc, dflt)); }

// The set-aside copies in storage, oldest first; progress kept apart is never dropped to make room.
function asides(st, all) {
  var out = [];
  each(st, function (k) { if (k.indexOf(ASIDE) === 0 && (all || k.indexOf('.apart') < 0)) out.push(k); });
  return out.sort();
}

// Every key of the storage, where it can list them.
function each(st, f) {
  var keys = [];
  try {
    if (typeof st.key !== 'function') return;
    for (var i = 0; i < st.length; i++) {
      var k = st.key(i);
      if (typeof k === 'string') keys.push(k);
    }
  } catch (e) {
    return;
  }
  keys.forEach(f);
}

// Copies a text whole to a key of its own (ASIDE + date, then .2, .3 …; `tag` added for progress kept
// apart), making room by dropping the oldest copies of unreadable text. The key, or null when it could
// not be kept.
function setAside(st, raw, tag) {
  try {
    var base = ASIDE + dateOf(cardSched.now()) + (tag || ''), key = base, n = 1;
    while (st.getItem(key) !== null) {
      if (st.getItem(key) === raw) return key;
      n += 1;
      key = base + '.' + n;
    }
    for (;;) {
      try {
        st.setItem(key, raw);
        return key;
      } catch (e) {
        var old = asides(st, false);
        if (!old.length) return null;
        st.removeItem(old[0]);
      }
    }
  } catch (e) {
    return null;
  }
}

function keep(state, raw) {
  state.dropped = true;
  state.aside = setAside(state.st, raw);
  if (!state.aside) {
    state.lost = raw;
    state.saving = false;
  }
}

// The main record as stored now, parsed (the last parse is kept while the text stays the same), or null
// when there is none. An unreadable text is set aside first; what could be read of it is kept.
function readMain(state) {
  var raw;
  try { raw = state.st.getItem(KEY); } catch (e) { return undefined; }
  if (raw === null || raw === undefined) { state.main = null; return null; }
  if (state.main && state.main.raw === raw) return state.main.m;
  var r = readText(raw, state.valid);
  if (r.bad) keep(state, String(raw));
  state.main = { raw: raw, m: mainOf(r) };
  return state.main.m;
}

// The other tabs' journals: [{ key, raw, j }]. One that cannot be read whole is set aside and removed.
function readJournals(state) {
  var out = [];
  each(state.st, function (k) {
    if (k.indexOf(TAB) !== 0 || k === state.key) return;
    var raw = null;
    try { raw = state.st.getItem(k); } catch (e) { raw = null; }
    if (raw === null) return;
    var j = readJournal(raw, state.valid);
    if (j) { out.push({ key: k, raw: raw, j: j }); return; }
    if (setAside(state.st, String(raw))) { try { state.st.removeItem(k); } catch (e) { /* left for the next tab */ } }
  });
  return out;
}

// This tab's journal entries with the time of their learner.
function withLa(state) {
  var m = state.mine;
  return { learner: m.learner, la: state.at.learner || 0, rev: m.rev, s: m.s };
}

// Takes a view into the tab's memory: the settings, and the reviews united with those held. When the
// view is another learner's (another tab switched learner), the memory becomes the view, and this tab's
// own entries of the learner before are kept apart.
function take(state, v) { return run(taking(state, v)); }
function* taking(state, v) {
  var p = state.p, mine = state.mine;
  if (v.learner && p.learner && v.learner !== p.learner) {
    if (!v.at.learner && !state.at.learner) {
      // Two ids made at once for one learner: this tab takes the one kept, its entries with it.
      mine.learner = v.learner;
      if (state.extra) state.extra.learner = v.learner;
    } else {
      if (mine.rev.length || (state.extra && state.extra.rev.length)) {
        var x = { v: V, learner: p.learner, la: state.at.learner || 0, t: state.wall(),
          rev: union(mine.rev, state.extra ? state.extra.rev : [], 0), s: {} };
        var key = setAside(state.st, JSON.stringify(x), '.apart');
        if (key) state.apart.push(key);
      }
      state.mine = mine = { learner: v.learner, rev: [], s: {} };
      state.extra = null;
      state.unstored = [];
      state.conf = {};
      p.rev = [];
    }
  }
  var changed = false;
  FIELDS.forEach(function (f) {
    if (!own(v.val, f) || (state.at[f] !== undefined && !later(v.at[f], v.val[f], state.at[f], valueOf(state, f)))) return;
    if (JSON.stringify(v.val[f]) !== JSON.stringify(valueOf(state, f))) changed = true;
    setValue(state, f, v.val[f]);
    state.at[f] = v.at[f];
  });
  var rev = p.rev.length ? yield* unite(p.rev, v.rev, p.from) : yield* unite(v.rev, [], p.from);
  if (rev.length !== p.rev.length) changed = true;
  p.rev = rev;
  mine.learner = p.learner;
  if (changed) state.changed = true;
  return changed;
}

function valueOf(state, f) {
  if (f === 'kind' || f === 'set' || PAGE.indexOf(f) >= 0) return state[f];
  return state.p[f];
}
function setValue(state, f, v) {
  if (f === 'kind') { if (state.kinds.indexOf(v) >= 0) state.kind = v; return; }
  if (f === 'set') { if (state.sets.indexOf(v) >= 0) state.set = v; return; }
  if (PAGE.indexOf(f) >= 0) { state[f] = v; return; }
  state.p[f] = v;
  if (f === 'from') state.p.rev = state.p.rev.filter(function (r) { return r[1] >= v; });
}

// Reads the stored progress. valid(id) tells a card of this page; kinds and sets list the choices.
// opts: { tab (this tab's id), clock (ms that only go forward; performance.now where there is one) }.
// Returns the state the page keeps: { st, p, kind, set, spelling, lang, english, saving, dropped, aside, lost, … }.
// saving is false when the storage cannot be used; dropped is true when something stored could not be
// read whole; it was then set aside under the key `aside`, or, where even that failed, is kept in `lost`
// and nothing is written over it. A record without a learner id gets one, stored with the first write.
function read(getStorage, valid, kinds, sets, opts) {
  opts = opts || {};
  var st = null, ok = true;
  try {
    st = getStorage();
    if (st) st.getItem(KEY);
  } catch (e) {
    st = null;
  }
  if (!st) ok = false;
  var id = opts.tab || token(12);
  var state = { st: st, valid: valid, kinds: kinds, sets: sets, tab: id, key: TAB + id, doc: {}, p: fresh(),
    kind: kinds[0], set: sets[sets.length - 1], spelling: undefined, lang: undefined, english: undefined, at: {}, saving: ok, dropped: false, aside: null,
    lost: null, main: null, mine: { learner: '', rev: [], s: {} }, conf: {}, seen: {}, extra: null, unstored: [],
    apart: [], live: null, wall: cardSched.now,
    clock: opts.clock || (typeof performance !== 'undefined' && performance.now ? function () { return performance.now(); } : Date.now) };
  if (ok) {
    var m = readMain(state), js = state.saving ? readJournals(state) : [];
    if (m) state.doc = m.doc;
    var mine = null;
    try { mine = state.st.getItem(state.key); } catch (e) { mine = null; }
    take(state, view(m, js, null, null));
    if (mine !== null) state.ownRaw = mine;
  }
  if (!state.p.learner) {
    state.p.learner = newLearner();
    state.at.learner = 0;
    state.mine.s.learner = [state.p.learner, 0];
  }
  state.mine.learner = state.p.learner;
  return state;
}

// This tab's journal as stored: true when it holds everything the tab has to write.
function writeOwn(state) {
  var m = state.mine;
  try {
    if (!m.rev.length && !Object.keys(m.s).length) {
      if (state.ownRaw !== undefined) state.st.removeItem(state.key);
      state.ownRaw = undefined;
    } else {
      var text = JSON.stringify({ v: V, learner: m.learner, la: state.at.learner || 0, t: state.wall(), rev: m.rev, s: m.s });
      state.st.setItem(state.key, text);
      state.ownRaw = text;
    }
    state.unstored = [];
    return true;
  } catch (e) {
    return false;
  }
}

// Whether the main record as read holds a setting entry, or one that wins over it.
function holdsSetting(m, f, e) {
  if (!m || m.at[f] === undefined) return false;
  return JSON.stringify(m.val[f]) === JSON.stringify(e[0]) ? m.at[f] >= e[1] : !later(e[1], e[0], m.at[f], m.val[f]);
}

// Whether a journal was left behind by its tab: gone from the held locks (when the page knows them and
// the journal was written before it looked), else not written for STALE ms.
function gone(state, key, j) {
  if (state.live) return !state.live.names.has(key) && j.t < state.live.at;
  return state.wall() - j.t > STALE;
}

// Drops from this tab's journal, and removes other tabs' journals, what the main record m (as read before
// this fold wrote) holds and has held for CONFIRM ms. Returns true when this tab's journal changed.
function confirm(state, m, js) {
  var now = state.clock(), changed = false, mine = state.mine;
  var ours = !!m && belongs(mine.learner, state.at.learner || 0, m.val, m.at);
  var held = function (r) { return ours && (r[1] < (m.val.from || 0) || holds(m.rev, r)); };
  var ripe = function (key) {
    if (state.conf[key] === undefined) state.conf[key] = now;
    return now - state.conf[key] >= CONFIRM;
  };
  var keepRev = mine.rev.filter(function (r) {
    var k = 'r' + r[0] + '\u0001' + r[1] + '\u0001' + r[3] + '\u0001' + r[2];
    if (!held(r)) { delete state.conf[k]; return true; }
    if (!ripe(k)) return true;
    delete state.conf[k];
    return false;
  });
  if (keepRev.length !== mine.rev.length) { mine.rev = keepRev; changed = true; }
  Object.keys(mine.s).forEach(function (f) {
    var k = 's' + f;
    if (!holdsSetting(m, f, mine.s[f])) { delete state.conf[k]; return; }
    if (!ripe(k)) return;
    delete state.conf[k];
    delete mine.s[f];
    changed = true;
  });
  var x = state.extra;
  if (x && !x.memOnly) {
    if (m && belongs(x.learner, state.at.learner || 0, m.val, m.at) && !missing(x.rev, m.rev).filter(function (r) { return r[1] >= (m.val.from || 0); }).length) {
      if (ripe('extra')) { state.extra = null; delete state.conf.extra; }
    } else delete state.conf.extra;
  }
  js.forEach(function (e) {
    if (!gone(state, e.key, e.j)) { delete state.seen[e.key]; return; }
    var stale = !!m && !!m.learner && !belongs(e.j.learner, e.j.la, m.val, m.at);
    var whole = stale || (!!m && belongs(e.j.learner, e.j.la, m.val, m.at) &&
      !missing(e.j.rev, m.rev).filter(function (r) { return r[1] >= (m.val.from || 0); }).length &&
      Object.keys(e.j.s).every(function (f) { return holdsSetting(m, f, e.j.s[f]); }));
    if (!whole) { delete state.seen[e.key]; return; }
    var s = state.seen[e.key];
    if (!s || s.raw !== e.raw) { state.seen[e.key] = { raw: e.raw, at: now }; return; }
    if (now - s.at < CONFIRM) return;
    // Another learner's entries, left behind by a tab that is gone, are kept apart rather than dropped.
    if (stale && !setAside(state.st, e.raw, '.apart')) return;
    try { state.st.removeItem(e.key); } catch (err) { return; }
    delete state.seen[e.key];
  });
  return changed;
}

// Folds the union of what is stored and what this tab holds into the main record, then drops what the
// main record has confirmed. Also takes the union into the tab's memory. In steps (a long log is united
// and written out a batch at a time); true when the main record holds the union now, false when there
// is no storage or it refused.
function* folding(state) {
  if (!state.st || !state.saving) return false;
  state.due = state.urgent = false;
  var m = readMain(state);
  if (m === undefined || !state.saving) return false;
  var js = readJournals(state);
  if (m) state.doc = m.doc;
  var v = yield* viewing(m, js, withLa(state), state.extra);
  yield* taking(state, v);
  var text = yield* mainTexting(v, state.doc, state), ok = true;
  if (!state.main || state.main.raw !== text) {
    // Writing a long text is one step of its own.
    if (text.length > FOLD_NOW) yield 1;
    ok = put(state, text, v);
    if (!ok && state.extra && !state.extra.memOnly) {
      // The reviews being added do not fit: they stay in this page's memory, and the rest is stored.
      state.extra.memOnly = true;
      v = yield* viewing(m, js, withLa(state), state.extra);
      text = yield* mainTexting(v, state.doc, state);
      ok = state.main && state.main.raw === text ? true : put(state, text, v);
    }
  }
  if (ok) {
    var held = v.rev;
    state.unstored = state.unstored.filter(function (r) { return !holds(held, r); });
  }
  if (confirm(state, m, js)) writeOwn(state);
  return ok;
}
function fold(state) { return run(folding(state)); }

// Writes the main record's text for view v; the record is then known as read without reading it back.
function put(state, text, v) {
  try {
    state.st.setItem(KEY, text);
    state.main = { raw: text, m: { val: v.val, at: v.at, rev: v.rev, learner: v.val.learner || '', doc: state.doc } };
    return true;
  } catch (e) {
    return false;
  }
}

// Writes this tab's journal and folds: at once while the main record is short, else later (state.due
// says a fold is waiting, state.urgent that the journal has grown long; the page runs folding() in steps
// when the learner pauses). True when storage took the journal or the fold.
function write(state) {
  if (!state.st || !state.saving) return false;
  var j = writeOwn(state);
  if ((state.main && state.main.raw.length > FOLD_NOW) || (state.extra && state.extra.rev.length * 40 > FOLD_NOW)) {
    state.due = true;
    state.urgent = state.mine.rev.length >= DUE_AT || !!state.extra;
    return j;
  }
  var f = fold(state);
  return j || f;
}

// A new answer of this tab: into memory and the journal, then folded. False when no write took it.
function add(state, r) {
  if (r[1] < state.p.from) return false;
  insert(state.p.rev, r);
  state.mine.rev = union(state.mine.rev, [r], state.p.from);
  state.unstored.push(r);
  if (!write(state)) return false;
  return !holdsUnstored(state, r);
}
// Puts review r into its place in a sorted log (at the end, for an answer just given), unless it is there.
function insert(rev, r) {
  var i = rev.length;
  while (i > 0 && cardSched.order(rev[i - 1], r) > 0) i--;
  if (i > 0 && same(rev[i - 1], r)) return;
  rev.splice(i, 0, r);
}
function holdsUnstored(state, r) { return state.unstored.some(function (x) { return same(x, r); }); }

// Sets a setting (one of FIELDS) from this tab, at the present time, and writes it.
function setting(state, f, value) {
  if (!FITS[f](value)) return false;
  var t = Math.max(state.wall(), (state.at[f] || 0) + 1);
  setValue(state, f, value);
  state.at[f] = t;
  state.mine.s[f] = [value, t];
  if (f === 'from') state.mine.rev = state.mine.rev.filter(function (r) { return r[1] >= value; });
  return write(state);
}

// Takes in what other tabs stored: their reviews and settings into this tab's memory, unreadable text set
// aside. True when the memory changed. Where this tab's journal has gone missing while it still has
// entries to write, it is written again.
function absorb(state) {
  if (!state.st || !state.saving) return false;
  var m = readMain(state);
  if (m === undefined) return false;
  var js = readJournals(state);
  if (m) state.doc = m.doc;
  var changed = take(state, view(m, js, withLa(state), state.extra));
  var raw = null;
  try { raw = state.st.getItem(state.key); } catch (e) { raw = null; }
  if (raw === null && state.ownRaw !== undefined) { state.ownRaw = undefined; writeOwn(state); }
  return changed;
}

// Forgets all progress from now on, in every tab; the learner, the choices of kind and set and the
// settings stay.
function reset(state) {
  state.extra = null;
  state.mine.rev = [];
  state.unstored = [];
  return setting(state, 'from', state.wall());
}

// Adds a progress file's reviews (sorted, all of this learner), already united into `rev` (the memory's
// reviews and the file's, from `from` on), and its learner's name where this page has none. The earlier
// reset is kept, so a learner's own backup brings back what Reset cleared. The caller folds then
// (folding(), in steps for a long log); kept() says whether storage took the file's reviews.
function addFile(state, fileRev, rev, from, name) {
  state.extra = { learner: state.p.learner, rev: fileRev, memOnly: false };
  var t = state.wall();
  if (name && !state.p.name && FITS.name(name)) {
    state.p.name = name;
    state.at.name = Math.max(t, (state.at.name || 0) + 1);
    state.mine.s.name = [name, state.at.name];
  }
  if (from < state.p.from) {
    state.p.from = from;
    state.at.from = Math.max(t, (state.at.from || 0) + 1);
    state.mine.s.from = [from, state.at.from];
  }
  state.p.rev = union(rev, state.p.rev, state.p.from);
  writeOwn(state);
}

// Makes a progress file's learner the page's: this tab's progress (and what other tabs hold of the learner
// before) is replaced by q. The learner's progress before is gone from the browser unless kept apart first
// (keepApart). The caller folds then, as after addFile.
function replace(state, q) {
  var t = state.wall(), p = state.p;
  var learner = q.learner && FITS.learner(q.learner) ? q.learner : newLearner();
  state.mine = { learner: learner, rev: [], s: {} };
  state.unstored = [];
  state.conf = {};
  ['learner', 'name', 'ret', 'cap', 'from'].forEach(function (f) {
    var v = f === 'learner' ? learner : q[f];
    var at = Math.max(t, (state.at[f] || 0) + 1);
    p[f] = v;
    state.at[f] = at;
    state.mine.s[f] = [v, at];
  });
  p.rev = q.rev.slice();
  state.extra = { learner: learner, rev: q.rev, memOnly: false };
  writeOwn(state);
}

// Keeps a text (a progress file of the learner whose progress is here) apart in this browser, under the
// aside area. The key, or null when there is no room.
function keepApart(state, text) {
  if (!state.st || !state.saving) return null;
  var key = setAside(state.st, text, '.apart');
  if (key) state.apart.push(key);
  return key;
}

// Whether other tabs' journals are in storage.
function others(state) {
  var n = 0;
  if (state.st) {
    try { each(state.st, function (k) { if (k.indexOf(TAB) === 0 && k !== state.key) n++; }); } catch (e) { n = 0; }
  }
  return n > 0;
}

// Whether journals of tabs that are gone wait to be folded and removed (the open tabs' journals are read
// by every tab as they are; each open tab folds its own).
function left(state) {
  if (!state.st || !state.saving || !others(state)) return false;
  return readJournals(state).some(function (e) { return gone(state, e.key, e.j); });
}

// Whether storage took a file's reviews, after the fold that followed addFile or replace.
function kept(state, ok) { return ok && !(state.extra && state.extra.memOnly); }

// Runs steps a slice of about `slice` ms at a time, letting the page take input between slices. opts:
// { progress(fraction), stopped() (true: stop, the promise gives null), slice, later(f) (runs f later;
// setTimeout by default) }. The promise gives the steps' result.
function chunked(gen, opts) {
  opts = opts || {};
  var slice = opts.slice || 40;
  var later = opts.later || function (f) { setTimeout(f, 0); };
  var clock = typeof performance !== 'undefined' && performance.now ? function () { return performance.now(); } : Date.now;
  return new Promise(function (resolve, reject) {
    var step = function () {
      try {
        if (opts.stopped && opts.stopped()) { resolve(null); return; }
        var end = clock() + slice, r;
        do { r = gen.next(); } while (!r.done && clock() < end);
        if (r.done) { resolve(r.value); return; }
        if (opts.progress) opts.progress(r.value || 0);
        later(step);
      } catch (e) {
        reject(e);
      }
    };
    step();
  });
}

// The reviews only in this page's memory: answers no write took, and a file's reviews storage refused.
function unstored(state) {
  var out = state.unstored.slice();
  return { answers: out, loaded: state.extra && state.extra.memOnly ? state.extra.rev.length : 0 };
}

export { KEY, ASIDE, TAB, V, TYPED_MAX, NAME_MAX, LEARNER, CONFIRM, STALE, FIELDS, PAGE, fresh, newLearner, review, settings, parse,
  readText, readJournal, union, uniting, tidy, holds, missing, merge, dateOf, timeOf, read, absorb, write, fold, folding, add, setting, reset,
  addFile, replace, keepApart, kept, others, left, unstored, chunked, run };
