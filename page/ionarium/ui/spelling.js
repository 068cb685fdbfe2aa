// The spelling of element names Ionarium shows, prints and exports: US (aluminum, cesium), as the
// engine's tables hold them, or IUPAC and UK (aluminium, caesium). The engine and every reader of typed
// text take both; only what is drawn passes through spell(). The choice is kept under the page's one
// storage key, in its own field, beside whatever else the page keeps there.
var KEY = 'ionarium';
var SPELLINGS = [
  { id: 'us', label: 'aluminum, cesium (US)' },
  { id: 'uk', label: 'aluminium, caesium (IUPAC, UK)' }
];
var mode = 'us', hooks = [];

function known(id) { return id === 'us' || id === 'uk'; }

// A text in the chosen spelling (or in the one given). Capitals are kept: Aluminum → Aluminium.
function spell(text, as) {
  var s = String(text == null ? '' : text);
  if ((as || mode) !== 'uk') return s;
  return s.replace(/([Aa])luminum/g, '$1luminium').replace(/([Cc])esium/g, '$1aesium');
}

// Every spelling a name is read in: US and UK, and the older sulph- forms the converters also take.
function forms(name) {
  var out = [];
  [String(name), spell(name, 'uk')].forEach(function (n) {
    [n, n.replace(/sulf/g, 'sulph')].forEach(function (x) { if (out.indexOf(x) < 0) out.push(x); });
  });
  return out;
}

function storage() {
  try { return window.localStorage || null; } catch (e) { return null; }
}
function stored(st) {
  var doc = null;
  try { doc = JSON.parse(String(st.getItem(KEY))); } catch (e) { doc = null; }
  return doc !== null && typeof doc === 'object' && !Array.isArray(doc) ? doc : null;
}

// The stored choice, when there is a readable one; otherwise US. Never throws.
function load() {
  var st = storage(), doc = st ? stored(st) : null;
  mode = doc && known(doc.spelling) ? doc.spelling : 'us';
  return mode;
}

// Sets the spelling, saves it into the stored record (its other fields kept as they stand now), and
// tells every part of the page that draws names. False when the id is not a spelling.
function choose(id, save) {
  if (!known(id)) return false;
  var was = mode;
  mode = id;
  if (save !== false) {
    var st = storage();
    try {
      if (st) {
        var doc = stored(st) || {};
        doc.spelling = id;
        st.setItem(KEY, JSON.stringify(doc));
      }
    } catch (e) { /* a storage that refuses leaves the choice for this visit only */ }
  }
  if (was !== id) hooks.forEach(function (f) { f(id); });
  return true;
}

function current() { return mode; }
function onChange(f) { hooks.push(f); }

load();

export { SPELLINGS, spell, forms, load, choose, current, onChange, known };
