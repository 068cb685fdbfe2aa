// The progress file the learner owns: the learner's id and name, the reviews and settings of the
// flashcards, and a checksum, as one JSON text. A file read back is checked whole before anything of it
// is used, and read in small steps (a generator that yields between them), so that the page can read a
// file at the size limit a slice at a time, show how far it is and stop when asked, and never hold up
// the learner's input for long; `parse` runs the same steps to the end at once.
import * as cardSched from './sched.js';
import * as cardStore from './store.js';
import * as zip from '../common/zip.js';
import * as t from '../text/t.js';

var APP = 'ionarium-progress';
// Version 2 carries the learner id; files of version 1 (without it) are read as an unknown learner's.
var V = 2;
// The largest file read: a little more than a browser's storage holds for a page (some 5 million
// characters in Chromium and Firefox), so that every file the page saves reads back, and what the page
// reads with no task over 200 ms of CPU (bench/progress-load.js; the figures are in the README). A learner
// answering 100 cards a day fills it in about four years.
var MAX_BYTES = 6 * 1024 * 1024;
// A progress file is nested three levels deep; text nested deeper than this is not read at all.
var MAX_DEPTH = 64;
var DAY = 86400000;
var FIELDS = {
  1: ['app', 'v', 'name', 'saved', 'ret', 'cap', 'from', 'rev', 'sum'],
  2: ['app', 'v', 'learner', 'name', 'saved', 'ret', 'cap', 'from', 'rev', 'sum']
};
var BANNED = ['__proto__', 'constructor', 'prototype'];
// Characters of the reviews' text read at once, and steps between two yields.
var BATCH = 65536, STEPS = 2048;

function megabytes(n) { return Math.round(n / (1024 * 1024)) + ' MB'; }

// Why a file is refused, by code: the learner's message in the page's language (or the one given).
var CODES = ['big', 'json', 'deep', 'keys', 'foreign', 'future', 'bad', 'sum'];
function refusedText(code, lang) { return t.text('cards.file.' + code, { size: megabytes(MAX_BYTES), max: MAX_DEPTH }, lang); }
var REFUSED = {};
CODES.forEach(function (code) {
  Object.defineProperty(REFUSED, code, { enumerable: true, get: function () { return refusedText(code); } });
});

// Refusals that name the dates of the file (the learner's local date and time).
function dated(code, a, b, lang) { return t.text('cards.file.' + code, { a: cardStore.timeOf(a), b: cardStore.timeOf(b) }, lang); }
var DATES = {
  saved: function (saved, now, lang) { return dated('saved', saved, now, lang); },
  from: function (from, saved, lang) { return dated('from', from, saved, lang); },
  rev: function (last, saved, lang) { return dated('rev', last, saved, lang); }
};

// CRC-32 of a text's UTF-8 bytes, as eight hex digits; given the CRC-32 of the text before, of both.
function crcOf(text, before) { return zip.crc32(new TextEncoder().encode(text), before); }
function hex(c) { return ('0000000' + c.toString(16)).slice(-8); }
function crc32(text) { return hex(crcOf(text)); }

// The text the checksum covers, all but the reviews: every field but the checksum, in a fixed order,
// the reviews last. Version 1 files have no learner.
function head(f) {
  var a = f.v === 1 ? [f.app, f.v, f.name, f.saved, f.ret, f.cap, f.from] : [f.app, f.v, f.learner, f.name, f.saved, f.ret, f.cap, f.from];
  return JSON.stringify(a).slice(0, -1) + ',[';
}

// The file's name for a day: ionarium-progress-YYYY-MM-DD.json (the learner's local date).
function fileName(t) { return APP + '-' + cardStore.dateOf(t) + '.json'; }

// The file's text for progress p, saved at time t. Its save time is never before its newest entry (an
// entry from a computer whose clock runs a little ahead), so that the file reads back. The page's
// progress always has a learner id; progress made without one (outside the page) gets one from its
// name, the same for every file of that name.
function make(p, t) {
  var newest = p.from;
  p.rev.forEach(function (r) { if (r[1] > newest) newest = r[1]; });
  var learner = cardStore.LEARNER.test(p.learner || '') ? p.learner : crc32('learner ' + p.name) + crc32(p.name + ' learner');
  var f = { app: APP, v: V, learner: learner, name: p.name, saved: new Date(Math.max(t, newest)).toISOString(), ret: p.ret,
    cap: p.cap, from: p.from, rev: p.rev };
  f.sum = crc32(head(f) + JSON.stringify(p.rev).slice(1) + ']');
  return JSON.stringify(f);
}

// A refusal: { err: the message in the page's language }, and what it says (code and dates) kept
// alongside, not enumerable, so that refusal() gives it again in any language.
function refuse(code, a, b) {
  var out = { err: DATES[code] ? DATES[code](a, b) : refusedText(code) };
  Object.defineProperty(out, 'say', { value: { code: code, a: a, b: b } });
  return out;
}
// A refusal's message in the page's language (or the one given).
function refusal(r, lang) {
  var x = r && r.say;
  if (!x) return String(r && r.err);
  return DATES[x.code] ? DATES[x.code](x.a, x.b, lang) : refusedText(x.code, lang);
}

// The end of a JSON string starting at i (a quote): the index after its closing quote, or -1.
function* stringEnd(text, i, at) {
  var n = text.length;
  for (var j = i + 1, k = 0; j < n; j++, k++) {
    var c = text.charCodeAt(j);
    if (c === 34) { at.i = j + 1; return; }
    if (c === 92) j++;
    if ((k & 0xFFFF) === 0xFFFF) yield j / n;
  }
  at.i = -1;
}

function isWs(c) { return c === 32 || c === 9 || c === 10 || c === 13; }

// Walks the text's outline: where the outermost object's members begin and end, and within the member
// called "rev", where to cut its elements into batches. Fills out: { object, members: [{ key, v0, v1,
// cuts }], deep } or out.err.
function* outline(text, out) {
  var n = text.length, i = 0, at = { i: 0 };
  var ws = function () { while (i < n && isWs(text.charCodeAt(i))) i++; };
  // Steps over a value from i (its first character): a container to its closing bracket, a string to
  // its closing quote, anything else to the next separator. Cuts the elements of a container into
  // batches when cuts is given.
  var value = function* (depth, cuts) {
    var c = text.charCodeAt(i);
    if (c === 34) {
      yield* stringEnd(text, i, at);
      if (at.i < 0) return false;
      i = at.i;
      return true;
    }
    if (c !== 123 && c !== 91) {
      while (i < n) {
        c = text.charCodeAt(i);
        if (isWs(c) || c === 44 || c === 125 || c === 93) break;
        i++;
      }
      return true;
    }
    var d = 0, last = i, k = 0;
    for (; i < n; i++, k++) {
      c = text.charCodeAt(i);
      if (c === 34) {
        yield* stringEnd(text, i, at);
        if (at.i < 0) return false;
        i = at.i - 1;
      } else if (c === 123 || c === 91) {
        d++;
        if (depth + d > MAX_DEPTH) { out.deep = true; return false; }
      } else if (c === 125 || c === 93) {
        d--;
        if (d === 0) { i++; return true; }
      } else if (c === 44 && d === 1 && cuts && i - last >= BATCH) {
        cuts.push(i);
        last = i;
      }
      if ((k & 0xFFFF) === 0xFFFF) yield i / n;
    }
    return false;
  };
  ws();
  if (i >= n) return;
  if (text.charCodeAt(i) !== 123) {
    out.object = false;
    var whole = yield* value(0, null);
    if (whole) { ws(); if (i !== n) out.err = REFUSED.json; }
    return;
  }
  out.object = true;
  out.members = [];
  i++;
  ws();
  if (text.charCodeAt(i) === 125) {
    i++;
  } else {
    for (;;) {
      ws();
      if (text.charCodeAt(i) !== 34) return;
      var k0 = i;
      yield* stringEnd(text, i, at);
      if (at.i < 0) return;
      i = at.i;
      var key;
      try { key = JSON.parse(text.slice(k0, i)); } catch (e) { return; }
      ws();
      if (text.charCodeAt(i) !== 58) return;
      i++;
      ws();
      if (i >= n) return;
      var v0 = i, cuts = key === 'rev' ? [] : null;
      if (!(yield* value(1, cuts))) return;
      out.members.push({ key: key, v0: v0, v1: i, cuts: cuts });
      ws();
      var c = text.charCodeAt(i);
      i++;
      if (c === 44) continue;
      if (c === 125) break;
      return;
    }
  }
  ws();
  if (i === n) out.whole = true;
}

// Parses a piece of the text, refusing names a progress file never has.
function piece(s, out) {
  var banned = false;
  var v = JSON.parse(s, s.indexOf('{') < 0 ? undefined : function (k, x) {
    if (BANNED.indexOf(k) >= 0) banned = true;
    return x;
  });
  if (banned) out.banned = true;
  return v;
}

// Sorts a log in the order of the reviews, a run at a time, merging the runs in steps.
function* sortSteps(a) {
  var RUN = 4096, n = a.length, order = cardSched.order;
  for (var s = 0; s < n; s += RUN) {
    var part = a.slice(s, s + RUN).sort(order);
    for (var q = 0; q < part.length; q++) a[s + q] = part[q];
    yield 0;
  }
  var src = a, dst = new Array(n), k = 0;
  for (var w = RUN; w < n; w *= 2) {
    for (var lo = 0; lo < n; lo += 2 * w) {
      var mid = Math.min(lo + w, n), hi = Math.min(lo + 2 * w, n), i = lo, j = mid, o = lo;
      while (i < mid || j < hi) {
        dst[o++] = j >= hi || (i < mid && order(src[i], src[j]) <= 0) ? src[i++] : src[j++];
        if ((++k & 0x7FFF) === 0) yield 0;
      }
    }
    var x = src;
    src = dst;
    dst = x;
  }
  return src;
}

// The steps of reading a file's text (size: its length in bytes) at time now; valid(id) tells a card of
// this page. Each yield gives how far it is (0 to 1); the result is { p, name, learner (null when the
// file has none), saved (its text), savedAt (ms), sum, n } or { err } with the learner's message.
function* reading(text, size, valid, now) {
  if (size > MAX_BYTES || text.length > MAX_BYTES) return refuse('big');
  var o = {}, share = function (a, b) { return function (x) { return a + (b - a) * x; }; };
  var scanned = share(0, 0.3), parsed = share(0.3, 0.75), summed = share(0.75, 0.95);
  var gen = outline(text, o), r;
  while (!(r = gen.next()).done) yield scanned(r.value || 0);
  if (o.deep) return refuse('deep');
  if (o.err) return refuse('json');
  if (o.object === false) {
    // Valid JSON that is not an object is another file; anything else is damaged.
    try { JSON.parse(text); } catch (e) { return refuse('json'); }
    return refuse('foreign');
  }
  if (!o.whole) return refuse('json');
  var f = {}, seen = {}, flags = {}, rev = null, dup = false;
  for (var m = 0; m < o.members.length; m++) {
    var mem = o.members[m];
    if (BANNED.indexOf(mem.key) >= 0) return refuse('keys');
    if (Object.prototype.hasOwnProperty.call(seen, mem.key)) dup = true;
    seen[mem.key] = true;
    if (mem.key === 'rev') { rev = mem; continue; }
    try { f[mem.key] = piece(text.slice(mem.v0, mem.v1), flags); } catch (e) { return refuse('json'); }
  }
  // The reviews: parsed a batch at a time between the cuts of the array.
  var list = null;
  if (rev && text.charCodeAt(rev.v0) === 91) {
    list = [];
    var bounds = [rev.v0].concat(rev.cuts, [rev.v1 - 1]);
    for (var b = 0; b + 1 < bounds.length; b++) {
      var part;
      try { part = piece('[' + text.slice(bounds[b] + 1, bounds[b + 1]) + ']', flags); } catch (e) { return refuse('json'); }
      for (var q = 0; q < part.length; q++) list.push(part[q]);
      yield parsed(b / bounds.length * 0.3);
    }
  } else if (rev) {
    try { list = piece(text.slice(rev.v0, rev.v1), flags); } catch (e) { return refuse('json'); }
  }
  if (flags.banned) return refuse('keys');
  if (f.app !== APP) return refuse('foreign');
  if (typeof f.v === 'number' && f.v > V) return refuse('future');
  var names = FIELDS[f.v];
  if (dup || !names || Object.keys(seen).some(function (k) { return names.indexOf(k) < 0; }) ||
    names.some(function (k) { return !seen[k]; }) || typeof f.saved !== 'string' || f.saved.length > 40 ||
    !isFinite(Date.parse(f.saved)) || typeof f.sum !== 'string' || !Array.isArray(list)) return refuse('bad');
  if (f.v === 2 && !cardStore.LEARNER.test(typeof f.learner === 'string' ? f.learner : '')) return refuse('bad');
  var p = cardStore.fresh();
  var x = { name: f.name, ret: f.ret, cap: f.cap, from: f.from };
  if (!cardStore.settings(p, x)) return refuse('bad');
  p.learner = f.v === 2 ? f.learner : '';
  // Every review checked, the newest found, and whether they come sorted.
  var out = new Array(list.length), newest = -Infinity, sorted = true;
  for (var i = 0; i < list.length; i++) {
    var rv = cardStore.review(list[i], valid);
    if (!rv) return refuse('bad');
    out[i] = rv;
    if (rv[1] > newest) newest = rv[1];
    if (sorted && i && cardSched.order(out[i - 1], rv) > 0) sorted = false;
    if ((i & (STEPS * 8 - 1)) === 0) yield parsed(0.3 + 0.7 * i / list.length);
  }
  // The checksum over the text the fields make, a batch of reviews at a time.
  f.rev = out;
  var crc = crcOf(head(f)), per = 2048;
  for (var s = 0; s < out.length; s += per) {
    crc = crcOf((s ? ',' : '') + JSON.stringify(out.slice(s, s + per)).slice(1, -1), crc);
    yield summed(s / out.length);
  }
  crc = crcOf(']]', crc);
  if (hex(crc) !== f.sum) return refuse('sum');
  // Dates no file can hold: saved more than a day ahead of this computer, a reset or answers after the
  // file was saved.
  var savedAt = Date.parse(f.saved);
  if (savedAt > now + DAY) return refuse('saved', savedAt, now);
  if (p.from > savedAt) return refuse('from', p.from, savedAt);
  if (newest > savedAt) return refuse('rev', newest, savedAt);
  if (!sorted) out = yield* sortSteps(out);
  yield 0.97;
  p.rev = cardStore.union(out, [], p.from);
  return { p: p, name: p.name, learner: p.learner || null, saved: f.saved, savedAt: savedAt, sum: f.sum, n: p.rev.length };
}

// Reads a file's text at once (size: its length in bytes; now: the time, the clock's by default).
function parse(text, size, valid, now) {
  var gen = reading(String(text), size, valid, now === undefined ? cardSched.now() : now), r;
  while (!(r = gen.next()).done) { /* all at once */ }
  return r.value;
}

// Runs steps a slice at a time (the store's).
var chunked = cardStore.chunked;

// Reads a file's text in slices: a promise of what parse gives, or null when stopped.
function read(text, size, valid, opts) {
  opts = opts || {};
  return chunked(reading(String(text), size, valid, opts.now === undefined ? cardSched.now() : opts.now), opts);
}

// What loading a file's reading r into the page's progress state would do, in steps: { relation, r, and
// for a file of this learner rev (the reviews united), from, added, already, restored (reviews Reset
// cleared that the file brings back), kept (reviews here older than the file's own reset, which stay) }.
// relation: 'empty' (nothing here yet: the file's progress is taken whole), 'same' (this learner's file:
// its reviews are added), 'other' (another learner's: asks whether to replace or keep apart), 'unknown'
// (a file from before learner ids: asks too, and may be added).
function* planning(state, r) {
  var p = state.p, local = p.rev.length;
  var relation = !local ? 'empty' : !r.learner ? 'unknown' : r.learner === p.learner ? 'same' : 'other';
  var plan = { relation: relation, r: r, local: local };
  if (relation === 'same' || relation === 'unknown') {
    plan.from = Math.min(p.from, r.p.from);
    plan.rev = yield* cardStore.uniting(p.rev, r.p.rev, plan.from);
    plan.added = plan.rev.length - local;
    plan.already = r.p.rev.length - plan.added;
    plan.restored = r.p.rev.filter(function (x) { return x[1] < p.from; }).length;
    plan.kept = p.rev.filter(function (x) { return x[1] < r.p.from; }).length;
  }
  return plan;
}

// Carries out a plan in the page's memory and this tab's journal: choice 'add' (the reviews added: a file
// of this learner, or one from before learner ids), 'replace' (the file's progress takes the place of
// this one, which is gone from this browser), or 'apart' (this progress is first kept apart in this
// browser, as a progress file under the aside area, then replaced). The caller then folds it into the main
// record (cardStore.folding, in steps) and asks cardStore.kept whether storage took it. Returns { choice,
// added, already, restored, kept, apart (the key kept apart) }, or { err: 'room' } and nothing changed
// when there is no room to keep this progress apart.
function apply(state, plan, choice) {
  var r = plan.r, out = { choice: choice, added: plan.added || 0, already: plan.already || 0, restored: plan.restored || 0,
    kept: plan.kept || 0, apart: null };
  if (choice === 'add') {
    cardStore.addFile(state, r.p.rev, plan.rev, plan.from, r.name);
    return out;
  }
  if (choice === 'apart') {
    out.apart = cardStore.keepApart(state, make(state.p, cardSched.now()));
    if (!out.apart) return { err: 'room' };
  }
  out.added = r.p.rev.length;
  cardStore.replace(state, r.p);
  return out;
}

// The choice a relation takes without asking: adding for this learner's file, taking the file whole into
// an empty page; null where the learner must choose.
function plain(relation) { return relation === 'same' ? 'add' : relation === 'empty' ? 'replace' : null; }

// Loads a file's text at once: read, planned and, where no question is needed or a choice is given,
// carried out. { err } when refused or there was no room to keep apart; { ask: relation, plan } when the
// learner must choose; else what apply() gives.
function load(state, text, size, choice, now) {
  var r = parse(text, size, state.valid, now);
  if (r.err) return r;
  cardStore.absorb(state);
  var gen = planning(state, r), x;
  while (!(x = gen.next()).done) { /* all at once */ }
  var plan = x.value, c = plain(plan.relation) || choice;
  if (!c || (c === 'add' && plan.relation === 'other')) return { ask: plan.relation, plan: plan };
  var out = apply(state, plan, c);
  if (!out.err) out.stored = cardStore.kept(state, cardStore.fold(state));
  return out;
}

export { APP, V, MAX_BYTES, MAX_DEPTH, REFUSED, DATES, refusal, crc32, fileName, make, reading, parse, chunked, read, planning, apply, plain, load };
