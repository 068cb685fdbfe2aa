// The language Ionarium speaks, and whether English names are shown beside its names and taken as answers.
// Where the language comes from, first that applies:
//   1. the address: `#…&lang=fr` (or `#lang=fr` alone) opens the page in that language for this visit
//      only, so that a shared link (a teacher's worksheet) opens in the class's language without changing
//      what the learner chose for the page; once the learner chooses in the menu, that choice is kept;
//   2. the learner's choice, kept by the flashcards' store (cards/store.js) as one of the page's settings
//      beside the spelling, under the page's one storage key;
//   3. the language of the page as saved: an offline copy saved in a language opens in it (the page
//      itself is English, so only a copy's lang attribute names another language);
//   4. the browser's preferred languages, the first whose primary subtag is one of ours (es-MX → es);
//   5. English.
// Nothing is stored until the learner chooses. The storage is read when the language is first asked for,
// so that no module has to be evaluated before this one.
import * as langs from '../../lang/langs.js';
import * as keep from './keep.js';

var DEFAULT = 'en';
var mode = DEFAULT, english = false, hooks = [], loaded = false, stored = null, visiting = false;

function browser() { return typeof window !== 'undefined' ? window : null; }

// The first of a list of language tags whose primary subtag is one of ours, or null.
function fromTags(tags) {
  var list = Array.isArray(tags) ? tags : [];
  for (var i = 0; i < list.length; i++) {
    var id = String(list[i] == null ? '' : list[i]).split(/[-_]/)[0].toLowerCase();
    if (langs.known(id)) return id;
  }
  return null;
}

// The browser's preferred languages (none outside a browser: the Node tests never depend on the machine).
function preferred() {
  var w = browser();
  try {
    var n = w && w.navigator;
    if (!n) return [];
    return n.languages && n.languages.length ? Array.prototype.slice.call(n.languages) : [n.language];
  } catch (e) {
    return [];
  }
}

// The language an offline copy was saved in: the page's own lang attribute when it is not English.
function saved() {
  var w = browser();
  try {
    var l = w && w.document && w.document.documentElement ? w.document.documentElement.getAttribute('lang') : null;
    return l && l !== DEFAULT && langs.known(l) ? l : null;
  } catch (e) {
    return null;
  }
}

// The page's stored settings, or null when the storage cannot be read. Never throws.
function store() { return keep.read(); }

// Reads the stored choice (or takes the page's, then the browser's); never throws. The language it gives.
function load() {
  var st = store();
  stored = st && langs.known(st.lang) ? st.lang : null;
  english = !!(st && st.english === true);
  if (!visiting) mode = stored || saved() || fromTags(preferred()) || DEFAULT;
  loaded = true;
  return mode;
}
function ensure() { if (!loaded) load(); }

function tell() { hooks.forEach(function (f) { f(mode); }); }

function current() { ensure(); return mode; }
// Whether English names are shown beside the language's names and accepted as answers (never for English).
function withEnglish() { ensure(); return english && mode !== DEFAULT; }

// The learner's choice: kept (unless save is false) and drawn at once. False when the id is not a language.
// A storage that refuses leaves the choice for this visit only.
function choose(id, save) {
  if (!langs.known(id)) return false;
  ensure();
  var was = mode;
  mode = id;
  visiting = false;
  if (save !== false) {
    if (keep.write('lang', id)) stored = id;
  }
  if (was !== id) tell();
  return true;
}

// The language an address names, for this visit only: nothing is stored. False when the id is not one.
function visit(id) {
  if (!langs.known(id)) return false;
  ensure();
  var was = mode;
  mode = id;
  visiting = id !== stored;
  if (was !== id) tell();
  return true;
}

function setWithEnglish(b, save) {
  ensure();
  var was = english;
  english = !!b;
  if (save !== false) {
    keep.write('english', english);
  }
  if (was !== english) tell();
}
function onChange(f) { hooks.push(f); }

// A fragment (with or without its "#") read for its language: { lang (a known id, or null), bad (a lang=
// was given that names no language of ours), rest (the fragment without it, as the other readers take
// it) }. The language is a part `lang=<id>` after the first "&", or the whole fragment.
function fromFragment(hash) {
  var h = String(hash == null ? '' : hash).replace(/^#/, ''), parts = h.split('&'), out = [], lang = null, bad = false;
  parts.forEach(function (p, i) {
    var m = /^lang=(.*)$/.exec(p);
    if (m && (i > 0 || parts.length === 1)) {
      var id;
      try { id = decodeURIComponent(m[1]); } catch (e) { id = null; }
      if (langs.known(id)) lang = id; else bad = true;
    } else {
      out.push(p);
    }
  });
  return { lang: lang, bad: bad, rest: out.join('&') };
}

// The language an address the page writes carries: any language but English, and English too while an
// address has brought it for this visit over another stored choice. Null when it carries none.
function inAddress() {
  ensure();
  return mode !== DEFAULT || (visiting && stored !== null) ? mode : null;
}
// The part an address the page writes ends with: "&lang=fr", or ''.
function param() {
  var l = inAddress();
  return l ? '&lang=' + l : '';
}
// A fragment with its language part set to the language shown (or dropped, when it carries none).
function withParam(hash) {
  var r = fromFragment(hash);
  return '#' + r.rest + (r.rest === '' && inAddress() ? 'lang=' + inAddress() : param());
}

export { DEFAULT, current, withEnglish, choose, visit, setWithEnglish, onChange, load, fromTags, fromFragment, inAddress, param,
  withParam };
