// The spelling of element names Ionarium shows, prints and exports: US (aluminum, cesium), as the
// engine's tables hold them, or IUPAC and UK (aluminium, caesium). The engine and every reader of typed
// text take both; only what is drawn passes through spell(). The choice is kept by the flashcards' store
// (cards/store.js), under the page's one storage key, as one of its settings. The spellings themselves
// are the reader's (reader.SPELLINGS): those it marks uk are the IUPAC and UK ones, the rest older forms
// that are read but never drawn.
import { ELS } from '../../shared/globals.js';
import * as reader from '../../reader.js';
import * as keep from './keep.js';

// The spellings a learner can choose: id, the tag that marks a name in it, whether it takes the reader's
// uk spellings, and a label that names the elements it spells its own way.
var SPELLINGS = [
  { id: 'us', tag: 'US', label: changed(false) + ' (US)' },
  { id: 'uk', tag: 'UK', uk: true, label: changed(true) + ' (IUPAC, UK)' }
];
// The page's spelling until the learner chooses another; the build writes the ion table in it.
var DEFAULT = 'us';
var mode = DEFAULT, hooks = [];

function known(id) { return byId(id) !== null; }
function byId(id) {
  for (var i = 0; i < SPELLINGS.length; i++) if (SPELLINGS[i].id === id) return SPELLINGS[i];
  return null;
}

// Replaces every kept (US) form of the given spellings by the other, keeping a capital first letter:
// Aluminum → Aluminium.
function swap(s, which) {
  reader.SPELLINGS.forEach(function (w) {
    if (!which(w)) return;
    var cap = w.kept.charAt(0).toUpperCase() + w.kept.slice(1), Cap = w.other.charAt(0).toUpperCase() + w.other.slice(1);
    s = s.split(w.kept).join(w.other).split(cap).join(Cap);
  });
  return s;
}
function isUK(w) { return !!w.uk; }
function isOlder(w) { return !w.uk; }

// The element names that the uk spellings change, in US or in UK spelling: "aluminum, cesium".
function changed(uk) {
  return ELS.map(function (e) { return e.n.toLowerCase(); }).filter(function (n) { return swap(n, isUK) !== n; })
    .map(function (n) { return uk ? swap(n, isUK) : n; }).join(', ');
}

// A text in the chosen spelling (or in the one given).
function spell(text, as) {
  var s = String(text == null ? '' : text);
  var m = byId(as || mode);
  return m && m.uk ? swap(s, isUK) : s;
}

// The text as each other spelling draws it, where that differs, with its tag: in US spelling,
// "aluminum ion" gives ["aluminium ion (UK)"].
function others(text, as) {
  var shown = spell(text, as);
  return SPELLINGS.filter(function (m) { return m.id !== (as || mode); }).map(function (m) {
    var t = spell(text, m.id);
    return t !== shown ? t + ' (' + m.tag + ')' : '';
  }).filter(Boolean);
}

// Every spelling a name is read in: each of the reader's spellings taken or not, one independently of
// another, the uk ones first (aluminum sulfate, aluminum sulphate, aluminium sulfate, aluminium sulphate).
function forms(name) {
  var out = [String(name)];
  reader.SPELLINGS.filter(isUK).concat(reader.SPELLINGS.filter(isOlder)).forEach(function (w) {
    var next = [];
    out.forEach(function (x) {
      [x, swap(x, function (v) { return v === w; })].forEach(function (y) { if (next.indexOf(y) < 0) next.push(y); });
    });
    out = next;
  });
  return out;
}

// The stored choice, when there is a readable one; otherwise US. Never throws.
function load() {
  var st = null;
  st = keep.read();
  mode = st && known(st.spelling) ? st.spelling : DEFAULT;
  return mode;
}

// Sets the spelling, saves it through the flashcards' store (beside everything else the page keeps, in
// every tab), and tells every part of the page that draws names. False when the id is not a spelling. A
// storage that refuses leaves the choice for this visit only.
function choose(id, save) {
  if (!known(id)) return false;
  var was = mode;
  mode = id;
  if (save !== false) {
    keep.write('spelling', id);
  }
  if (was !== id) hooks.forEach(function (f) { f(id); });
  return true;
}

function current() { return mode; }
function onChange(f) { hooks.push(f); }

load();

export { SPELLINGS, DEFAULT, spell, others, forms, load, choose, current, onChange, known };
