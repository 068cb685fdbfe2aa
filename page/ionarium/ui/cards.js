// Flashcards: one card at a time from the chosen kind and set, judged as typed, progress kept in the browser.
import * as notation from '../../notation.js';
import * as dom from '../../ui/dom.js';
import * as cardDeck from './cards-deck.js';
import * as cardSched from './cards-sched.js';
import * as cardStore from './cards-store.js';
import * as cardKinds from './cards-kinds.js';
import * as limits from '../../ui/limits.js';

var $ = dom.$, esc = notation.esc;
var NOSAVE = 'Progress cannot be saved in this browser (its storage is blocked or full): the cards work as usual, but what you learn here is forgotten when the page closes.';
var DROPPED = 'Saved progress could not be read and was set aside; the cards start afresh.';

var kindSel = $('#fcKind'), setSel = $('#fcSet'), fcQ = $('#fcQ'), fcIn = $('#fcIn'), fcFb = $('#fcFb');
var fcNote = $('#fcNote'), fcSum = $('#fcSum');
var st = null, deck = [], cur = null, answered = false, warned = false;
// Each kind and set in its own order for this learner and session, kept while the page is open.
var orders = {};

function deckOf(kind, set) {
  var key = kind + ' ' + set;
  if (!orders[key]) orders[key] = cardDeck.deck(kind, set, Math.random);
  return orders[key];
}

function storage() { return window.localStorage; }

function note(msg) {
  fcNote.textContent = msg;
  fcNote.hidden = false;
}

function save() {
  if (!cardStore.write(st) && !warned) {
    warned = true;
    note(NOSAVE);
  }
}

function summary() {
  var head = '<tr><th>Set</th>' + cardDeck.KINDS.map(function (k) { return '<th>' + esc(k.label) + '</th>'; }).join('') + '</tr>';
  var rows = cardDeck.SETS.map(function (s) {
    return '<tr><th>' + esc(s.label) + '</th>' + cardDeck.KINDS.map(function (k) {
      var d = cardDeck.deck(k.id, s.id);
      return '<td>' + (d.length ? cardSched.count(d, st.prog) + ' / ' + d.length : '—') + '</td>';
    }).join('') + '</tr>';
  }).join('');
  fcSum.innerHTML = '<table class="kvt fsum">' + head + rows + '</table>';
}

function show() {
  cur = cardSched.next(deck, st.prog, cur ? cur.id : null);
  answered = false;
  fcIn.value = '';
  limits.sync(fcIn);
  fcFb.innerHTML = '';
  if (!cur) {
    fcQ.innerHTML = 'This set has no cards of this kind: choose another kind or set.';
    fcIn.disabled = true;
    return;
  }
  fcIn.disabled = false;
  fcIn.placeholder = cardKinds.kindOf(cur.kind).place;
  fcQ.innerHTML = cardKinds.ask(cur);
}

function choose() {
  st.kind = kindSel.value;
  st.set = setSel.value;
  deck = deckOf(st.kind, st.set);
  cur = null;
  save();
  show();
}

// Judges the typed answer; the first check of a card counts, checking again only shows the verdict.
function check() {
  if (!cur) return;
  var r = cardKinds.judge(cur, limits.take(fcIn));
  if (!r) return;
  var box = null;
  if (!answered) {
    box = cardSched.record(st.prog, cur.id, r.ok);
    answered = true;
    save();
    summary();
  }
  var ans = cardKinds.answer(cur);
  var html = r.ok
    ? '<p class="okt"><b>Right:</b> ' + ans + '</p>'
    : '<p class="badt"><b>Not quite.</b> ' + (r.hint ? r.hint + ' ' : '') + 'Answer: <b>' + ans + '</b></p>';
  var e = st.prog.c[cur.id];
  box = e ? e[0] : box;
  html += '<p class="muted small">' + (r.ok ? 'Box ' + box + ' of ' + cardSched.TOP + '.' : 'Back to box 1: this card comes again in a few cards.') +
    ' Press Enter for the next card.</p>';
  fcFb.innerHTML = html;
}

function onKey(ev) {
  if (ev.key !== 'Enter') return;
  ev.preventDefault();
  if (fcFb.querySelector('.okt, .badt')) show();
  else check();
}

function reset() {
  if (!window.confirm('Forget every card you have learnt here and start afresh?')) return;
  cardStore.reset(st);
  if (!st.st && !warned) { warned = true; note(NOSAVE); }
  cur = null;
  summary();
  show();
}

function start() {
  var kinds = cardDeck.KINDS.map(function (k) { return k.id; }), sets = cardDeck.SETS.map(function (s) { return s.id; });
  st = cardStore.read(storage, function (id) { return !!cardDeck.byId(id); }, kinds, sets);
  kindSel.innerHTML = cardDeck.KINDS.map(function (k) { return '<option value="' + k.id + '">' + esc(k.label) + '</option>'; }).join('');
  setSel.innerHTML = cardDeck.SETS.map(function (s) { return '<option value="' + s.id + '">' + esc(s.label) + '</option>'; }).join('');
  kindSel.value = st.kind;
  setSel.value = st.set;
  if (!st.saving) { warned = true; note(NOSAVE); }
  else if (st.dropped) note(DROPPED);
  deck = deckOf(st.kind, st.set);
  kindSel.addEventListener('change', choose);
  setSel.addEventListener('change', choose);
  limits.guard(fcIn);
  fcIn.addEventListener('keydown', onKey);
  $('#fcCheck').addEventListener('click', check);
  $('#fcNext').addEventListener('click', show);
  $('#fcReset').addEventListener('click', reset);
  summary();
  show();
}

start();

function current() { return cur; }
function state() { return st; }

export { check, show, current, state };
