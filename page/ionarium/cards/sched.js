// The flashcards' schedule by days, rebuilt from the review log. A review is [card id, time in ms, text
// typed, 1 right or 0 wrong]; a review carried over from the former box count has no text (null) and a
// time below CARRIED, and only sets the card's box. Each card's memory state comes from the reviews
// (cards-fsrs.js); a card falls due on the day its interval ends. A card missed today also comes back
// in this sitting, after three other answers. The five boxes are what the learner sees of a card:
// box 1 after a miss, one box up for each right answer. Whether a card is known is the memory model's
// word, not the box's (known()).
import * as fsrs from './fsrs.js';
import * as t from '../text/t.js';

var TOP = 5;
// A card counts as known while the model expects it recalled at least KNOWN_RECALL of the time and its
// stability (the days until recall falls to 90 %) is KNOWN_DAYS or more.
var KNOWN_RECALL = 0.9, KNOWN_DAYS = 7;
// Answers to wait before a card missed today comes back.
var AGAIN_AFTER = 3;
// New cards a day, unless the learner chooses otherwise; the bounds of that choice.
var NEW_PER_DAY = { def: 20, lo: 1, hi: 500 };
var CARRIED = 1000;
var DAY = 86400000;

// The time source: the tests set it; the page reads the clock.
var clock = function () { return Date.now(); };
function now() { return clock(); }
function setNow(f) { clock = f || function () { return Date.now(); }; }

// The local calendar day of a time, as a day number.
function day(t) { return Math.floor((t - new Date(t).getTimezoneOffset() * 60000) / DAY); }

function carried(r) { return r[2] === null; }

// Sorts reviews into the order they were given: by time, then card, then the rest, so that the same
// set of reviews always replays the same way.
function order(a, b) {
  if (a[1] !== b[1]) return a[1] - b[1];
  if (a[0] !== b[0]) return a[0] < b[0] ? -1 : 1;
  if (a[3] !== b[3]) return a[3] - b[3];
  var x = a[2] === null ? '' : a[2], y = b[2] === null ? '' : b[2];
  return x < y ? -1 : x > y ? 1 : 0;
}

// Every card's state from the reviews (sorted), at the desired retention and the time t:
// { by: id -> { box, m, last, ok, due, again, first, at, right, wrong, k }, n, today, newToday }; at is
// the place of the card's last review in the log, ok whether it was right; k is what known() reads: the model's state over each
// day's first answer alone ({ m, day, ok }, m null until then; ok false after any miss that day).
// due is the day the card is next due (-Infinity when it has only carried reviews); again is the number
// of answers after which a card missed today comes back, else null.
function build(rev, retention, now) {
  var by = Object.create(null), today = day(now), newToday = 0;
  rev.forEach(function (r, i) {
    var c = by[r[0]] || (by[r[0]] = { box: 1, m: null, last: null, ok: false, due: -Infinity, again: null, first: null, at: 0,
      right: 0, wrong: 0, k: { m: null, day: null, ok: false } });
    var ok = r[3] === 1;
    c.at = i;
    c.ok = ok;
    c.box = ok ? Math.min(c.box + 1, TOP) : 1;
    if (ok) c.right += 1; else c.wrong += 1;
    if (carried(r)) return;
    var d = day(r[1]);
    if (c.first === null) {
      c.first = d;
      if (d === today) newToday += 1;
    }
    var t = c.last === null ? 0 : Math.max(0, d - c.last);
    c.due = d + fsrs.days(c.m, t, ok, retention);
    c.m = fsrs.step(c.m, t, ok);
    c.last = d;
    if (c.k.day !== d) c.k = { m: fsrs.step(c.k.m, c.k.day === null ? 0 : d - c.k.day, ok), day: d, ok: ok };
    else if (!ok) c.k.ok = false;
    c.again = !ok && d === today ? i + 1 + AGAIN_AFTER : null;
  });
  return { by: by, n: rev.length, today: today, newToday: newToday };
}

// Known: by the model run over each day's first answer alone (a repeat on the same day is practice, not
// a test of memory), that day's answers all right, a stability of a week or more, and recall still
// expected at 90 % or more today. So only answers on different days make a card known, and a card
// left alone long enough stops being known.
function known(sc, id) {
  var c = sc.by[id], k = c ? c.k : null;
  return !!k && k.ok && k.m !== null && k.m.s >= KNOWN_DAYS && fsrs.recall(Math.max(0, sc.today - k.day), k.m.s) >= KNOWN_RECALL;
}
function box(sc, id) { return sc.by[id] ? sc.by[id].box : 0; }
// Due in this sitting: missed today (waiting or not), or its day has come.
function dueNow(sc, id) {
  var c = sc.by[id];
  return !!c && (c.again !== null || c.due <= sc.today);
}

// The next card of a deck and why it comes: 'due' (a card missed today once three other answers have
// passed, then the card longest due; a card missed today also when nothing else is left to practise),
// 'new' (the first card never seen, while today's new cards stay under the cap), 'ahead' (the card due
// soonest, practised before its day), else 'capped' (no card: only new cards are left, and today's are
// used). The card just shown is not shown again straight away while the deck has another one.
function next(deck, sc, lastId, cap) {
  var pool = deck.length > 1 ? deck.filter(function (c) { return c.id !== lastId; }) : deck;
  var again = null, due = null, fresh = null, soon = null;
  // Missed today first, in the order missed; then by the day due, the card answered longest ago first.
  var sooner = function (x, y) {
    var kx = x.again !== null ? x.again - 1e12 : x.due, ky = y.again !== null ? y.again - 1e12 : y.due;
    return kx < ky || (kx === ky && x.at < y.at);
  };
  pool.forEach(function (card) {
    var c = sc.by[card.id];
    if (!c) {
      if (!fresh) fresh = card;
      return;
    }
    if (c.again !== null) {
      if (c.again <= sc.n && (!again || c.again < sc.by[again.id].again)) again = card;
    } else if (c.due <= sc.today && (!due || c.due < sc.by[due.id].due)) due = card;
    if (!soon || sooner(c, sc.by[soon.id])) soon = card;
  });
  if (again) return { card: again, why: 'due' };
  if (due) return { card: due, why: 'due' };
  if (fresh && sc.newToday < cap) return { card: fresh, why: 'new' };
  if (soon) return { card: soon, why: sc.by[soon.id].again !== null ? 'due' : 'ahead' };
  if (fresh) return { card: null, why: 'capped' };
  return { card: null, why: null };
}

// What a deck holds now: { due, waiting, fresh, held, next }. due: the cards due in this sitting (their
// day has come, or missed today and three answers have passed), the card on show (curId) among them
// when it was missed today and comes early; waiting: the other cards missed today, back after a few
// answers; fresh: the new cards still open today; held: the new cards the day's cap holds back; next:
// days until the next card falls due, null when none waits.
function counts(deck, sc, cap, curId) {
  var due = 0, waiting = 0, unseen = 0, nextDay = null;
  deck.forEach(function (card) {
    var c = sc.by[card.id];
    if (!c) unseen += 1;
    else if (c.again !== null) {
      if (c.again <= sc.n || card.id === curId) due += 1; else waiting += 1;
    } else if (c.due <= sc.today) due += 1;
    else if (nextDay === null || c.due < nextDay) nextDay = c.due;
  });
  var fresh = Math.min(unseen, Math.max(0, cap - sc.newToday));
  return { due: due, waiting: waiting, fresh: fresh, held: unseen - fresh, next: nextDay === null ? null : nextDay - sc.today };
}

// Days ahead as words: "today", "tomorrow", "in 3 days" (in the language given, the page's by default).
function inDays(n, lang) {
  return n <= 0 ? t.text('cards.days.today', null, lang) : n === 1 ? t.text('cards.days.tomorrow', null, lang)
    : t.text('cards.days.in', { n: n }, lang);
}

// The line above the card, from counts() and why the card on show comes (null once it is answered):
// "N due now · M new · next review in …", and what is so of the card on show.
function dueLine(k, why, lang) {
  var say = function (key, p) { return t.text('cards.due.' + key, p, lang); };
  var s = [say('now', { n: k.due }), say('fresh', { n: k.fresh })];
  if (k.waiting) s.push(say('waiting', { n: k.waiting }));
  if (k.next !== null) s.push(say('next', { when: inDays(k.next, lang) }));
  if (why === 'ahead') s.push(say(k.due ? 'aheadDue' : k.waiting ? 'aheadWaiting' : 'aheadNone'));
  return s.join(' · ');
}

// What an answer did to the card, as the verdict says it: right, its box and the day it is due; wrong,
// box 1 and back in this sitting (a right answer then sets its next day).
function verdict(sc, id, lang) {
  var c = sc.by[id];
  if (!c) return '';
  return c.ok ? t.text('cards.verdict.right', { box: c.box, top: TOP, when: inDays(c.due - sc.today, lang) }, lang)
    : t.text('cards.verdict.wrong', null, lang);
}

function count(deck, sc) {
  return deck.filter(function (c) { return known(sc, c.id); }).length;
}

export { TOP, KNOWN_RECALL, KNOWN_DAYS, AGAIN_AFTER, NEW_PER_DAY, CARRIED, DAY, now, setNow, day, order, build, known, box, dueNow, next, counts, inDays, dueLine, verdict, count };
