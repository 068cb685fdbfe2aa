// Worksheets: the teacher's choices in, a numbered sheet and its answer key out, ready to print, in
// versions A to D, with items dropped and drawn again, kept in the address and exported for learning
// platforms, all in the chosen language (the same items in every language, named in it).
import { ENG } from '../../shared/globals.js';
import * as notation from '../../notation.js';
import * as dom from '../../shared/dom.js';
import * as sheetGen from './gen.js';
import * as sheetSet from './set.js';
import * as sheetAddress from './address.js';
import * as sheetExport from './export.js';
import * as sheetNames from './names.js';
import * as spelling from '../settings/spelling.js';
import * as language from '../settings/language.js';
import * as T from '../text/t.js';
import * as spoken from '../text/spoken.js';
import * as lazy from '../common/lazy.js';
import { saveFile } from '../../shared/save.js';

var $ = dom.$, $$ = dom.$$, esc = notation.esc;
var shOut = $('#shOut'), shMsg = $('#shMsg'), shNo = $('#shNo'), shCount = $('#shCount'), shDir = $('#shDir');
var shMaybe = $('#shMaybe'), shVer = $('#shVer'), shAllVer = $('#shAllVer'), shAll = $('#shAll');
var last = null, drops = [];

function say(msg) {
  shMsg.textContent = msg;
  shMsg.hidden = !msg;
}

function whole(v, lo, hi) {
  var s = String(v).trim();
  if (!/^[0-9]+$/.test(s)) return null;
  var n = parseInt(s, 10);
  return n >= lo && n <= hi ? n : null;
}

// The choices as they stand, or a message saying what is missing.
function choices() {
  var topics = $$('#shTopics input:checked').map(function (b) { return b.value; });
  var no = whole(shNo.value, 1, sheetGen.TOPNO), count = whole(shCount.value, sheetGen.MIN, sheetGen.MAX);
  if (!topics.length) return { err: T.text('sheets.err.topic') };
  if (count === null) return { err: T.text('sheets.err.count', { min: sheetGen.MIN, max: sheetGen.MAX }) };
  if (no === null) return { err: T.text('sheets.err.number', { max: sheetGen.TOPNO }) };
  return { topics: topics, dir: shDir.value, count: count, no: no, maybe: shMaybe.checked,
    ver: Math.max(0, sheetSet.VERSIONS.indexOf(shVer.value)) };
}

function head(title, s) {
  return '<div class="wshead"><h2>' + title + '</h2><div class="wsid"><p class="wsno">' + T.html('sheets.head.no', { no: s.no }) + '</p>' +
    '<p class="wsver">' + T.html('sheets.head.ver', { v: s.ver }) + '</p></div></div>' +
    '<p class="wsmeta">' + T.html('sheets.head.meta', { topics: s.topics.map(function (t) { return sheetGen.topicLabel(t); }).join(' · '),
      dir: sheetGen.dirLabel(s.dir), n: s.items.length }) + '</p>';
}

// An item's names in the chosen language, with the English name beside when the learner asks for it.
function names(it) {
  return sheetNames.names(it, language.current(), spelling.current(), language.withEnglish());
}
// The English name beside a name in another language, or ''.
function english(n) {
  return n.en && n.en !== n.name ? ' <span class="muted">' + T.html('sheets.key.en', { name: T.raw('<bdi lang="en">' + esc(n.en) + '</bdi>') }) + '</span>' : '';
}

function question(it, mixed, i) {
  var n = it.dir === 'nf' ? names(it) : null;
  var ask = n ? esc(n.name) + english(n) : ENG.fHTML(it.f);
  if (mixed) ask = '<span class="wsask">' + T.html(it.dir === 'nf' ? 'sheets.ask.nf' : 'sheets.ask.fn') + '</span> ' + ask;
  return '<li><span class="wsq">' + ask + maybe(it) + '</span><span class="wsa"></span>' +
    '<button type="button" class="wsdrop" data-i="' + i + '" aria-label="' + esc(T.text('sheets.drop.aria', { i: i + 1 })) +
    '" title="' + esc(T.text('sheets.drop.title')) + '">×</button></li>';
}

function maybe(it) { return it.why ? ' <span class="wsmaybe">(' + esc(sheetExport.maybe(language.current())) + ')</span>' : ''; }

// The key gives the names the exports accept in the language: the preferred one, then one other beside
// it ("(or …)"), or several on a smaller line of their own below it.
function key(it) {
  if (it.dir === 'nf') return '<li>' + ENG.fHTML(it.f) + maybe(it) + '</li>';
  var n = names(it), one = n.others.length === 1;
  return '<li>' + esc(n.name) + (one ? ' <span class="muted">' + T.html('sheets.key.or', { alt: n.others[0] }) + '</span>' : '') +
    english(n) + maybe(it) + (n.others.length > 1 ? '<span class="wsalso muted">' + T.html('sheets.key.also', { alt: n.others.join(' · ') }) + '</span>' : '') + '</li>';
}

// A sheet and a key each print as a head that comes again at the top of every page they take (the
// number, the version and, on the sheet, the name line), then their items.
function sheetHTML(s) {
  var mixed = s.dir === 'mix';
  return '<article class="wsheet"><div class="wsrun">' + head(T.html('sheets.head.sheet'), s) +
    '<p class="wsfill"><span>' + T.html('sheets.fill.name') + '</span><span>' + T.html('sheets.fill.class') + '</span><span>' +
    T.html('sheets.fill.date') + '</span></p></div>' +
    '<div class="wsbody"><p class="wsdo">' + T.html('sheets.task.' + sheetGen.dirOf(s.dir).id) + '</p>' +
    '<ol class="wsitems' + (s.dir === 'fn' || mixed ? ' wide' : '') + '">' +
    s.items.map(function (it, i) { return question(it, mixed, i); }).join('') + '</ol></div></article>';
}

function keyHTML(s) {
  return '<article class="wkey"><div class="wsrun">' + head(T.html('sheets.head.key'), s) + '</div>' +
    '<div class="wsbody"><ol class="wskey">' + s.items.map(key).join('') + '</ol></div></article>';
}

function render(s) { return sheetHTML(s) + keyHTML(s); }

// Draws the sheet for the choices as they stand; note is said beside what the sheet itself says.
function refresh(note) {
  var c = choices();
  shAll.innerHTML = '';
  if (c.err) {
    last = null;
    say(note || '');
    shOut.innerHTML = '<p class="err wsempty">' + esc(c.err) + '</p>';
    return;
  }
  last = sheetSet.sheet(c, c.ver, drops);
  var short = last.short ? T.text('sheets.short', { n: last.items.length }) : '';
  say([note || '', short, sheetSet.crowded(last)].filter(function (x) { return x; }).join(' '));
  shOut.innerHTML = spoken.sayHTML(render(last));
}

// The address of the sheet as it stands, or null while the choices are incomplete.
function address() {
  var c = choices();
  if (c.err) return null;
  c.drops = drops;
  c.spell = spelling.current();
  return '#sheet=' + sheetAddress.write(c);
}

function remember() {
  var a = address();
  if (a) history.replaceState(null, '', a);
}

// The choices that make the sheet, as one text.
function made(c) { return c.err ? c.err : [c.no, c.topics.join(','), c.dir, c.count, !!c.maybe].join('|'); }

// A choice that makes another sheet: the drops belonged to the old one. A change event that changes
// nothing (a field left after a value was set from an address) keeps the sheet as it is.
function changed() {
  var c = choices();
  if (last && !c.err && made(c) === made(last)) return;
  drops = [];
  refresh();
  remember();
}

function fresh() {
  shNo.value = String(1 + Math.floor(Math.random() * sheetGen.TOPNO));
  changed();
}

// What the address gave that could not be used, in the chosen language, or ''.
function unusable(c) {
  if (!c.bad.length) return '';
  if (!c.bad.every(function (k) { return T.has('sheets.field.' + k); })) return sheetAddress.message(c);
  return T.text('sheets.address', { what: c.bad.map(function (k) { return T.text('sheets.field.' + k); }).join(', '), n: c.bad.length });
}

// Opens the sheet an address describes (the text after "#sheet="); what it gets wrong is set to its
// default and said, and the address is written back as read.
function fromAddress(text) {
  var c = sheetAddress.read(text);
  $$('#shTopics input').forEach(function (b) { b.checked = c.topics.indexOf(b.value) >= 0; });
  shDir.value = c.dir;
  shCount.value = String(c.count);
  shNo.value = String(c.no);
  shMaybe.checked = c.maybe;
  shVer.value = sheetSet.VERSIONS[c.ver];
  drops = c.drops;
  if (c.spell) spelling.choose(c.spell);
  refresh(unusable(c));
  remember();
}

function drop(i) {
  if (!last || !(i >= 0 && i < last.items.length) || drops.length >= sheetSet.DROPS) {
    if (drops.length >= sheetSet.DROPS) say(T.text('sheets.drop.max', { n: sheetSet.DROPS }));
    return;
  }
  var ver = sheetSet.VERSIONS.indexOf(last.ver), was = last.items[i].f;
  drops = drops.concat([{ v: ver, i: i }]);
  refresh();
  say(T.text(last.items[i].f === was ? 'sheets.drop.stays' : 'sheets.drop.done', { i: i + 1 }));
  remember();
  var b = $('.wsdrop[data-i="' + i + '"]', shOut);
  if (b) b.focus();
}

function undrop() {
  var ver = last ? sheetSet.VERSIONS.indexOf(last.ver) : -1;
  drops = drops.filter(function (d) { return d.v !== ver; });
  refresh();
  remember();
}

// The sheets an export holds: the version shown, or all four.
function exported() {
  var c = choices();
  if (c.err) return null;
  return shAllVer.checked ? sheetSet.all(c, drops) : [sheetSet.sheet(c, c.ver, drops)];
}

// A sheet the format cannot carry is not saved, and the pane says why; a format's note is said after.
function exportAs(id) {
  var f = sheetExport.format(id), sheets = exported();
  if (!sheets) return;
  var lang = language.current(), out = f.make(sheets, spelling.current(), lang, language.withEnglish());
  if (out.err) {
    say(out.err);
    return;
  }
  saveFile(sheetExport.stem(sheets) + f.ext, out, f.type);
  if (f.noteIn(lang)) say(f.noteIn(lang));
}

// "Print all versions" and "All keys": the four versions' sheets, or their keys, each from a new page,
// drawn for this print alone.
function printAll(keys) {
  var c = choices();
  if (c.err) return;
  shAll.innerHTML = spoken.sayHTML(sheetSet.all(c, drops).map(keys ? keyHTML : sheetHTML).join(''));
  window.print();
}

// The limits the fields show and enforce are the generator's.
function limits() {
  $('label[for="shCount"]').textContent = T.text('sheets.count', { min: sheetGen.MIN, max: sheetGen.MAX });
  shCount.setAttribute('min', String(sheetGen.MIN));
  shCount.setAttribute('max', String(sheetGen.MAX));
  shNo.setAttribute('min', '1');
  shNo.setAttribute('max', String(sheetGen.TOPNO));
}

// The controls the pane writes: the topics, the directions, the versions and the exports.
function controls() {
  $('#shTopics').insertAdjacentHTML('beforeend', sheetGen.TOPICS.map(function (t) {
    var on = sheetAddress.DEFAULT_TOPICS.indexOf(t.id) >= 0;
    return '<label><input type="checkbox" value="' + t.id + '"' + (on ? ' checked' : '') + '> ' + esc(sheetGen.topicLabel(t.id)) + '</label>';
  }).join(''));
  shDir.innerHTML = sheetGen.DIRS.map(function (d) { return '<option value="' + d.id + '">' + esc(sheetGen.dirLabel(d.id)) + '</option>'; }).join('');
  shVer.innerHTML = sheetSet.VERSIONS.map(function (v) { return '<option value="' + v + '">' + T.html('sheets.verOption', { v: v }) + '</option>'; }).join('');
  $('#shExport').insertAdjacentHTML('beforeend', sheetExport.FORMATS.map(function (f) {
    return '<button type="button" class="btn" data-export="' + f.id + '">' + esc(f.labelIn(language.current())) + '</button>';
  }).join(''));
}

// The controls labelled again in the chosen language, each kept as it is (ticked, chosen, focused).
function relabel() {
  $$('#shTopics input').forEach(function (b) { b.nextSibling.nodeValue = ' ' + sheetGen.topicLabel(b.value); });
  $$('option', shDir).forEach(function (o) { o.textContent = sheetGen.dirLabel(o.value); });
  $$('option', shVer).forEach(function (o) { o.textContent = T.text('sheets.verOption', { v: o.value }); });
  $$('[data-export]', $('#shExport')).forEach(function (b) { b.textContent = sheetExport.format(b.getAttribute('data-export')).labelIn(language.current()); });
  limits();
}

function start() {
  limits();
  controls();
  $$('#shTopics input').forEach(function (b) { b.addEventListener('change', changed); });
  shMaybe.addEventListener('change', changed);
  [shDir, shCount, shNo].forEach(function (e) { e.addEventListener('input', changed); e.addEventListener('change', changed); });
  shVer.addEventListener('change', function () { refresh(); remember(); });
  $('#shNew').addEventListener('click', fresh);
  $('#shUndrop').addEventListener('click', undrop);
  $('#shPrint').addEventListener('click', function () { shAll.innerHTML = ''; window.print(); });
  $('#shPrintAll').addEventListener('click', function () { printAll(false); });
  $('#shPrintKeys').addEventListener('click', function () { printAll(true); });
  window.addEventListener('afterprint', function () { shAll.innerHTML = ''; });
  $('#shExport').addEventListener('click', function (e) {
    var b = e.target.closest('[data-export]');
    if (b) exportAs(b.getAttribute('data-export'));
  });
  shOut.addEventListener('click', function (e) {
    var b = e.target.closest('.wsdrop');
    if (b) drop(+b.getAttribute('data-i'));
  });
  // A new spelling redraws the sheet; shown, the sheet's address takes the new spelling too.
  spelling.onChange(function () {
    if (!last) return;
    refresh();
    if (!$('#pane-sheet').hidden) remember();
  });
  // A new language (or English beside it) relabels the controls and redraws the sheet, whose items stay
  // the same (the pane's fixed texts follow with the page's, app/statics.js); shown, the sheet's address
  // takes the new language too.
  language.onChange(function () {
    relabel();
    refresh();
    if (last && !$('#pane-sheet').hidden) remember();
  });
  // The first sheet, once whatever opened the tab has run: a shared address brings a sheet of its own.
  // The address holds it at once, so that it can be shared or reloaded as it is.
  Promise.resolve().then(function () {
    if (last !== null || shOut.innerHTML) return;
    shNo.value = String(1 + Math.floor(Math.random() * sheetGen.TOPNO));
    refresh();
    if (!$('#pane-sheet').hidden) remember();
  });
}

// The controls are set up and the first sheet made when the tab first opens, not while the page loads:
// each item is checked against both converters, which takes a moment the other tabs should not wait for.
lazy.first('sheet', start);

function current() { return last; }

export { refresh, current, fromAddress, address };
