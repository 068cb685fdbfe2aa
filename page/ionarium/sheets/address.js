// A worksheet in the page's address: #sheet=<number>&topics=fixed,poly&dir=mix&n=20&maybe=1&ver=B&drop=B3,A7&spell=uk&lang=es.
// read() never fails: a value that is missing keeps its default, one that is malformed or out of range
// takes its default and is named in the message.
import * as sheetGen from './gen.js';
import * as sheetSet from './set.js';
import * as spelling from '../settings/spelling.js';
import * as language from '../settings/language.js';
import * as langs from '../../lang/langs.js';
import { decode } from '../../shared/limits.js';

var DEFAULT_TOPICS = ['fixed', 'tm', 'poly'], DEFAULT_DIR = 'nf', DEFAULT_COUNT = 20, DEFAULT_NO = 1;
var WHAT = { sheet: 'sheet number', topics: 'topics', dir: 'direction', n: 'number of items',
  maybe: 'choice of practice combinations', ver: 'version',
  drop: 'dropped items', spell: 'spelling', lang: 'language' };

function whole(s, lo, hi) {
  if (s === null || !/^[0-9]{1,9}$/.test(s)) return null;
  var n = parseInt(s, 10);
  return n >= lo && n <= hi ? n : null;
}

// The text after "#sheet=" read as a worksheet:
// { no, topics, dir, count, maybe, ver (0..3), drops: [{ v, i }], spell (or null), lang (only when given), bad: [field names] }.
// The language is the page's (the language setting takes it from the address for the visit); it is read
// here so that a sheet's address is read whole.
function read(text) {
  var parts = String(text == null ? '' : text).split('&'), bad = [];
  var c = { no: DEFAULT_NO, topics: DEFAULT_TOPICS.slice(), dir: DEFAULT_DIR, count: DEFAULT_COUNT, maybe: false, ver: 0, drops: [],
    spell: null };
  var no = whole(decode(parts[0]), 1, sheetGen.TOPNO);
  if (no === null) bad.push('sheet');
  else c.no = no;
  var seen = {};
  parts.slice(1).forEach(function (p) {
    var at = p.indexOf('='), k = decode(at < 0 ? p : p.slice(0, at)), v = at < 0 ? null : decode(p.slice(at + 1));
    if (!Object.prototype.hasOwnProperty.call(WHAT, k) || k === 'sheet' || seen[k]) return;
    seen[k] = true;
    var ok = v !== null;
    if (ok && k === 'topics') {
      var ids = v.split(','), known = sheetGen.TOPICS.map(function (t) { return t.id; });
      ok = ids.length > 0 && ids.every(function (t) { return known.indexOf(t) >= 0; });
      if (ok) c.topics = known.filter(function (t) { return ids.indexOf(t) >= 0; });
    } else if (ok && k === 'dir') {
      ok = sheetGen.DIRS.some(function (d) { return d.id === v; });
      if (ok) c.dir = v;
    } else if (ok && k === 'n') {
      var n = whole(v, sheetGen.MIN, sheetGen.MAX);
      ok = n !== null;
      if (ok) c.count = n;
    } else if (ok && k === 'maybe') {
      ok = v === '0' || v === '1';
      if (ok) c.maybe = v === '1';
    } else if (ok && k === 'ver') {
      ok = v.length === 1 && sheetSet.VERSIONS.indexOf(v) >= 0;
      if (ok) c.ver = sheetSet.VERSIONS.indexOf(v);
    } else if (ok && k === 'drop') {
      var ds = v === '' ? [] : v.split(',').map(function (d) {
        var m = /^([A-D])([0-9]{1,2})$/.exec(d);
        var i = m ? parseInt(m[2], 10) : 0;
        return m && i >= 1 && i <= sheetGen.MAX ? { v: sheetSet.VERSIONS.indexOf(m[1]), i: i - 1 } : null;
      });
      ok = ds.length <= sheetSet.DROPS && ds.every(function (d) { return d; });
      if (ok) c.drops = ds;
    } else if (ok && k === 'spell') {
      ok = spelling.known(v);
      if (ok) c.spell = v;
    } else if (ok && k === 'lang') {
      ok = langs.known(v);
      if (ok) c.lang = v;
    }
    if (!ok) bad.push(k);
  });
  // A dropped item must be on the sheet.
  var kept = c.drops.filter(function (d) { return d.i < c.count; });
  if (kept.length < c.drops.length) {
    c.drops = kept;
    if (bad.indexOf('drop') < 0) bad.push('drop');
  }
  c.bad = bad;
  return c;
}

// The short message for what read() set to its default, or ''.
function message(c) {
  if (!c.bad.length) return '';
  return 'The address gave no usable ' + c.bad.map(function (k) { return WHAT[k]; }).join(', ') +
    '; ' + (c.bad.length > 1 ? 'each takes its default.' : 'it takes its default.');
}

// The text after "#sheet=" for a worksheet; it ends with the language c.lang names, or where c has none
// the page's, when that is one an address carries (any but English), so that a shared sheet opens in the
// class's language.
function write(c) {
  var s = String(c.no) + '&topics=' + c.topics.join(',') + '&dir=' + c.dir + '&n=' + c.count +
    (c.maybe ? '&maybe=1' : '') + '&ver=' + sheetSet.VERSIONS[c.ver || 0];
  if (c.drops && c.drops.length) {
    s += '&drop=' + c.drops.map(function (d) { return sheetSet.VERSIONS[d.v] + (d.i + 1); }).join(',');
  }
  if (c.spell) s += '&spell=' + c.spell;
  var lang = c.lang ? c.lang : language.inAddress();
  if (lang) s += '&lang=' + lang;
  return s;
}

export { read, write, message, DEFAULT_TOPICS, DEFAULT_DIR, DEFAULT_COUNT };
