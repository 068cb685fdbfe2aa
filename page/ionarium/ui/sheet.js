// Worksheets: the teacher's choices in, a numbered sheet and its answer key out, ready to print.
import { ENG } from '../../ui/globals.js';
import * as notation from '../../notation.js';
import * as dom from '../../ui/dom.js';
import * as sheetGen from './sheet-gen.js';

var $ = dom.$, $$ = dom.$$, esc = notation.esc;
// Said on the sheet and on the key after every item that may not exist as written.
var MAYBE = 'practice combination: may not exist';
var shOut = $('#shOut'), shMsg = $('#shMsg'), shNo = $('#shNo'), shCount = $('#shCount'), shDir = $('#shDir');
var shMaybe = $('#shMaybe');
var last = null;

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
  if (!topics.length) return { err: 'Choose at least one topic.' };
  if (count === null) return { err: 'The number of items is a whole number from ' + sheetGen.MIN + ' to ' + sheetGen.MAX + '.' };
  if (no === null) return { err: 'The sheet number is a whole number from 1 to ' + sheetGen.TOPNO + '.' };
  return { topics: topics, dir: shDir.value, count: count, no: no, maybe: shMaybe.checked };
}

function head(title, s) {
  return '<div class="wshead"><h2>' + title + '</h2><p class="wsno">Sheet no. ' + s.no + '</p></div>' +
    '<p class="wsmeta">' + esc(s.topics.map(function (t) { return sheetGen.topic(t).label; }).join(' · ')) +
    ' — ' + esc(sheetGen.dirOf(s.dir).label) + ' — ' + s.items.length + ' items</p>';
}

function question(it, mixed) {
  var ask = it.dir === 'nf' ? esc(it.name) : ENG.fHTML(it.f);
  if (mixed) ask = '<span class="wsask">' + (it.dir === 'nf' ? 'Formula of' : 'Name of') + '</span> ' + ask;
  return '<li><span class="wsq">' + ask + maybe(it) + '</span><span class="wsa"></span></li>';
}

function maybe(it) { return it.why ? ' <span class="wsmaybe">(' + MAYBE + ')</span>' : ''; }

function key(it) {
  if (it.dir === 'nf') return '<li>' + ENG.fHTML(it.f) + maybe(it) + '</li>';
  return '<li>' + esc(it.name) + (it.alt ? ' <span class="muted">(or ' + esc(it.alt) + ')</span>' : '') + maybe(it) + '</li>';
}

function render(s) {
  var mixed = s.dir === 'mix';
  return '<article class="wsheet">' + head('Chemical formulas and names', s) +
    '<p class="wsfill"><span>Name</span><span>Class</span><span>Date</span></p>' +
    '<p class="wsdo">' + sheetGen.dirOf(s.dir).task + '</p>' +
    '<ol class="wsitems' + (s.dir === 'fn' || mixed ? ' wide' : '') + '">' +
    s.items.map(function (it) { return question(it, mixed); }).join('') + '</ol></article>' +
    '<article class="wkey">' + head('Answer key', s) +
    '<ol class="wskey">' + s.items.map(key).join('') + '</ol></article>';
}

function refresh() {
  var c = choices();
  if (c.err) {
    last = null;
    say('');
    shOut.innerHTML = '<p class="err wsempty">' + esc(c.err) + '</p>';
    return;
  }
  last = sheetGen.make(c);
  say(last.short ? 'These topics hold only ' + last.items.length + ' different items, so the sheet has ' + last.items.length + '.' : '');
  shOut.innerHTML = render(last);
}

function fresh() {
  shNo.value = String(1 + Math.floor(Math.random() * sheetGen.TOPNO));
  refresh();
}

// The limits the fields show and enforce are the generator's.
function limits() {
  $('label[for="shCount"]').textContent = 'Items (' + sheetGen.MIN + ' to ' + sheetGen.MAX + ')';
  shCount.setAttribute('min', String(sheetGen.MIN));
  shCount.setAttribute('max', String(sheetGen.MAX));
  shNo.setAttribute('min', '1');
  shNo.setAttribute('max', String(sheetGen.TOPNO));
}

function start() {
  limits();
  $('#shTopics').insertAdjacentHTML('beforeend', sheetGen.TOPICS.map(function (t, i) {
    return '<label><input type="checkbox" value="' + t.id + '"' + (i < 3 ? ' checked' : '') + '> ' + esc(t.label) + '</label>';
  }).join(''));
  shDir.innerHTML = sheetGen.DIRS.map(function (d) { return '<option value="' + d.id + '">' + esc(d.label) + '</option>'; }).join('');
  $$('#shTopics input').forEach(function (b) { b.addEventListener('change', refresh); });
  shMaybe.addEventListener('change', refresh);
  [shDir, shCount, shNo].forEach(function (e) { e.addEventListener('input', refresh); e.addEventListener('change', refresh); });
  $('#shNew').addEventListener('click', fresh);
  $('#shPrint').addEventListener('click', function () { window.print(); });
  // The first sheet is made when the tab first shows, not while the page loads: each item is checked
  // against both converters, which takes a moment the other tabs should not wait for.
  var pane = $('#pane-sheet');
  var first = function () {
    if (last !== null || pane.hidden || shOut.innerHTML) return;
    fresh();
  };
  new MutationObserver(first).observe(pane, { attributes: true, attributeFilter: ['hidden'] });
  first();
}

start();

function current() { return last; }

export { refresh, current };
