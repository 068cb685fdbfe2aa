// Flashcards: one card at a time from the chosen kind and set, judged as typed, scheduled by days;
// progress kept in the browser and in a progress file the learner owns.
import * as notation from '../../notation.js';
import * as dom from '../../shared/dom.js';
import * as cardDeck from './deck.js';
import * as cardSched from './sched.js';
import * as cardStore from './store.js';
import * as cardFile from './file.js';
import * as local from './local.js';
import * as cardKinds from './kinds.js';
import * as lazy from '../common/lazy.js';
import * as spelling from '../settings/spelling.js';
import * as classPane from './class-pane.js';
import * as fsrs from './fsrs.js';
import * as limits from '../../shared/limits.js';
import * as saving from '../../shared/save.js';
import * as t from '../text/t.js';
import * as spoken from '../text/spoken.js';
import * as language from '../settings/language.js';

var $ = dom.$, esc = notation.esc, raw = t.raw;
// The pane's texts, in the language the page speaks (the catalogue's cards section).
function T(key, params) { return t.html('cards.' + key, params); }
function X(key, params) { return t.text('cards.' + key, params); }
// What a card shows, in the chosen spelling where the page speaks English.
function shown(html) { return language.current() === 'en' ? spelling.spell(html) : html; }

var kindSel = $('#fcKind'), setSel = $('#fcSet'), fcQ = $('#fcQ'), fcIn = $('#fcIn'), fcFb = $('#fcFb');
var fcNote = $('#fcNote'), fcSum = $('#fcSum'), fcDue = $('#fcDue'), fcMore = $('#fcMore'), fcMsg = $('#fcLoadMsg');
// last: the typed answer to the card on show and whether its first check was right, once checked.
var st = null, sc = null, deck = [], cur = null, why = null, answered = false, warned = false, last = null;
// The schedule is rebuilt only when the reviews, the retention or the day have changed.
var built = { rev: null, ret: null, day: null };
// The file being loaded: { stopped } while it is read or waits for the learner's choice.
var loading = null;
// Each kind and set in its own order for this learner and session, kept while the page is open.
var orders = {};

function deckOf(kind, set) {
  var key = kind + ' ' + set;
  if (!orders[key]) orders[key] = cardDeck.deck(kind, set, Math.random);
  return orders[key];
}

function valid(id) { return !!cardDeck.byId(id); }

// A note with one button; draw gives its text (HTML) and the button's label, in the page's language
// (drawn anew when it changes); act is what the button does.
var noteAct = null, noteDraw = null;
function note(draw, act) {
  noteDraw = draw;
  noteAct = act || null;
  drawNote();
  fcNote.hidden = false;
}
function drawNote() {
  if (!noteDraw) return;
  var d = noteDraw();
  fcNote.innerHTML = d.msg + (d.button ? ' <button type="button" class="btn">' + esc(d.button) + '</button>' : '');
}
// A note of a catalogue text with a button of another.
function said(key, params, button) { return function () { return { msg: T(key, params), button: button ? X(button) : null }; }; }

// The message below the progress buttons: draw gives its HTML, drawn anew when the language changes.
var msgDraw = null;
function msg(draw) {
  msgDraw = draw;
  fcMsg.innerHTML = draw ? draw() : '';
}

function rebuild() {
  var t = cardSched.now(), d = cardSched.day(t);
  if (sc && built.rev === st.p.rev && built.n === st.p.rev.length && built.ret === st.p.ret && built.day === d) return;
  sc = cardSched.build(st.p.rev, st.p.ret, t);
  built = { rev: st.p.rev, n: st.p.rev.length, ret: st.p.ret, day: d };
}

function two(n) { return (n < 10 ? '0' : '') + n; }
function clock(t) { var d = new Date(t); return two(d.getHours()) + ':' + two(d.getMinutes()); }

// What storage refused, said at once with the file offered: the answers no write took, by number and
// the time of the first, and a file's reviews. Gone when storage takes them again.
var full = false;
function unsaved() {
  if (!st.saving) return;
  var u = cardStore.unstored(st);
  if (!u.answers.length && !u.loaded) {
    if (full) { fcNote.hidden = true; full = false; }
    return;
  }
  full = true;
  var since = u.answers.length ? clock(u.answers[0][1]) : '';
  note(function () {
    var parts = [];
    if (u.answers.length) parts.push(X('full.answers', { n: u.answers.length, time: since }));
    if (u.loaded) parts.push(X('full.loaded', { n: u.loaded }));
    return { msg: T('full', { n: u.answers.length + u.loaded, what: parts.join(X('and')) }), button: X('save') };
  }, saveFile);
}

// After a write: what storage refused is said, and the schedule is rebuilt; a fold left for later (a
// long record) runs soon.
function save() {
  unsaved();
  rebuild();
  if (st.due) local.settle(function () { unsaved(); });
}

// A setting of this tab, stored.
function set(field, value) {
  cardStore.setting(st, field, value);
  save();
}

// The other tabs' journals folded in; what they added is shown.
function sweep() {
  local.sweep().then(function (changed) {
    if (!changed) return;
    rebuild();
    summary();
  }, function () { /* left for the next sweep */ });
}

function download(name, text) { saving.saveFile(name, text, /\.json$/.test(name) ? 'application/json' : 'text/plain'); }

function saveFile() {
  // The learner id goes into storage with the file at the latest, so that the file is this learner's.
  cardStore.write(st);
  cardStore.absorb(st);
  rebuild();
  var t = cardSched.now();
  download(cardFile.fileName(t), cardFile.make(st.p, t));
}

// The line above the card, and the offer of more new cards once the day's are used.
function line() {
  var k = cardSched.counts(deck, sc, st.p.cap, cur && !answered ? cur.id : null);
  fcDue.textContent = cardSched.dueLine(k, cur && !answered ? why : null);
  var more = k.held > 0 && k.fresh === 0 && st.p.cap < cardSched.NEW_PER_DAY.hi;
  fcMore.hidden = !more;
  if (more) {
    fcMore.innerHTML = T('more.used', { n: st.p.cap }) + ' ' + T('more.wait', { n: k.held }) +
      ' <button type="button" class="btn">' + T('more.raise', { n: raised() }) + '</button>';
  }
}

// The daily cap of new cards one step up.
function raised() { return Math.min(Math.max(st.p.cap, sc.newToday) + 10, cardSched.NEW_PER_DAY.hi); }

function summary() {
  var head = '<tr><th>' + T('sum.set') + '</th>' + cardDeck.KINDS.map(function (k) { return '<th>' + esc(k.label) + '</th>'; }).join('') + '</tr>';
  var rows = cardDeck.SETS.map(function (s) {
    return '<tr><th>' + esc(s.label) + '</th>' + cardDeck.KINDS.map(function (k) {
      var d = cardDeck.deck(k.id, s.id);
      return '<td>' + (d.length ? cardSched.count(d, sc) + ' / ' + d.length : '—') + '</td>';
    }).join('') + '</tr>';
  }).join('');
  fcSum.innerHTML = '<table class="kvt fsum">' + head + rows + '</table>';
  line();
}

function show() {
  rebuild();
  var n = cardSched.next(deck, sc, cur ? cur.id : null, st.p.cap);
  cur = n.card;
  why = n.why;
  answered = false;
  fcIn.value = '';
  limits.sync(fcIn);
  fcFb.innerHTML = '';
  last = null;
  line();
  question();
}

// The card on show, or why there is none, in the page's language.
function question() {
  if (!cur) {
    fcQ.innerHTML = T(why === 'capped' ? 'capped' : 'empty');
    fcIn.disabled = true;
    return;
  }
  fcIn.disabled = false;
  fcIn.placeholder = cardKinds.kindOf(cur.kind).place;
  fcQ.innerHTML = spoken.sayHTML(shown(cardKinds.ask(cur)));
}

function choose() {
  if (kindSel.value !== st.kind) cardStore.setting(st, 'kind', kindSel.value);
  if (setSel.value !== st.set) cardStore.setting(st, 'set', setSel.value);
  deck = deckOf(st.kind, st.set);
  cur = null;
  save();
  show();
}

// Judges the typed answer; the first check of a card counts, checking again only shows the verdict.
function check() {
  if (!cur) return;
  var typed = limits.take(fcIn);
  var r = cardKinds.judge(cur, typed);
  if (!r) return;
  if (!answered) {
    cardStore.add(st, [cur.id, cardSched.now(), typed.slice(0, cardStore.TYPED_MAX), r.ok ? 1 : 0]);
    answered = true;
    save();
    summary();
  }
  last = { typed: typed, ok: r.ok };
  feedback();
}

// The verdict on the card on show: right or not as first judged, the hint and the answer in the page's
// language.
function feedback() {
  if (!last || !cur) { fcFb.innerHTML = ''; return; }
  var r = cardKinds.judge(cur, last.typed) || { ok: last.ok }, ans = cardKinds.answer(cur);
  var hint = r.ok === last.ok && r.hint ? r.hint + ' ' : '';
  var html = last.ok ? '<p class="okt">' + T('right', { answer: raw(ans) }) + '</p>'
    : '<p class="badt">' + T('wrong', { hint: raw(hint), answer: raw(ans) }) + '</p>';
  html += '<p class="muted small">' + esc(cardSched.verdict(sc, cur.id)) + ' ' + T('enter') + '</p>';
  fcFb.innerHTML = spoken.sayHTML(shown(html));
}

// A new spelling redraws the card and its verdict.
spelling.onChange(function () {
  if (cur) fcQ.innerHTML = spoken.sayHTML(shown(cardKinds.ask(cur)));
  feedback();
});

function onKey(ev) {
  if (ev.key !== 'Enter') return;
  ev.preventDefault();
  if (fcFb.querySelector('.okt, .badt')) show();
  else check();
}

// Reset progress: says what it forgets and offers the progress file first.
function reset() {
  if (!st.p.rev.length) { doReset(); return; }
  stopLoad();
  var n = st.p.rev.length;
  msg(function () {
    return '<div class="fnote"><p>' + T('reset.ask', { reviews: X('n.review', { n: n }) }) + '</p><p>' +
      button('save-reset', 'btn.saveReset') + button('reset', 'btn.reset') + button('cancel', 'btn.cancel') + '</p></div>';
  });
  focusFirst();
}

function doReset() {
  cardStore.reset(st);
  if (!st.saving && !warned) { warned = true; note(said('note.nosave', null, 'save'), saveFile); }
  save();
  cur = null;
  summary();
  show();
}

function button(act, key) { return '<button type="button" class="btn" data-act="' + act + '">' + T(key) + '</button> '; }
function focusFirst() {
  var b = fcMsg.querySelector('button');
  if (b) b.focus();
}

function known() { return cardSched.count(cardDeck.all(), sc); }
function dueAll() { return cardDeck.all().filter(function (c) { return cardSched.dueNow(sc, c.id); }).length; }

// A name from a file or this page, isolated from the text around it, or what stands for no name; a
// learner's progress by name (this progress when it has none); a number of reviews; a file's name.
function who(name) { return raw(name ? T('who', { name: raw(limits.echo(name)) }) : T('who.none')); }
function whose(name) { return raw(name ? T('prog.of', { name: raw(limits.echo(name)) }) : T('prog.this')); }
function reviews(n) { return X('n.review', { n: n }); }
function fileOf(name) { return raw(limits.echo(name)); }

function stopLoad() {
  if (loading) loading.stopped = true;
  loading = null;
}

// Reading a file: how far, with a way to stop.
var readAt = 0;
function reading(name) {
  readAt = 0;
  msg(function () {
    return '<p>' + T('reading', { file: fileOf(name) }) + ' <progress max="100" value="' + Math.floor(readAt * 100) + '"></progress> <span>' +
      Math.floor(readAt * 100) + ' %</span> ' + button('stop', 'btn.cancel') + '</p>';
  });
}
function readingAt(x) {
  var bar = fcMsg.querySelector('progress'), pc = fcMsg.querySelector('progress + span'), n = Math.floor(x * 100);
  readAt = x;
  if (bar) bar.value = n;
  if (pc) pc.textContent = n + ' %';
}

// A file refused (r: the file reader's refusal), with why in the page's language.
function refused(name, r) {
  msg(function () { return '<p class="badt">' + T('refused', { file: fileOf(name), why: cardFile.refusal(r) }) + '</p>'; });
}

// Loads a progress file: read in slices (the page takes input meanwhile, and Cancel stops it), checked
// whole, compared with this progress; a file of another learner, or one that does not say whose it is,
// asks first; then its reviews are added, or it takes the place of this progress, and the page says what
// was stored.
function loadFile(f) {
  if (!f) return Promise.resolve();
  stopLoad();
  var job = loading = { stopped: false, name: f.name };
  var stopped = function () { return job.stopped; };
  reading(f.name);
  var text = f.size > cardFile.MAX_BYTES ? Promise.resolve('') : f.text().then(null, function () { return '\u0000'; });
  return text.then(function (t) {
    return cardFile.read(t, f.size, valid, { progress: function (x) { readingAt(x * 0.9); }, stopped: stopped });
  }).then(function (r) {
    if (r === null || job.stopped) return null;
    if (r.err) {
      loading = null;
      refused(f.name, r);
      return null;
    }
    cardStore.absorb(st);
    return cardFile.chunked(cardFile.planning(st, r), { progress: function (x) { readingAt(0.9 + x * 0.1); }, stopped: stopped });
  }).then(function (plan) {
    if (!plan || job.stopped) return;
    var c = cardFile.plain(plan.relation);
    job.plan = plan;
    if (c) finish(job, c);
    else ask(job);
  });
}

// The question a file of another learner asks.
function ask(job) {
  var plan = job.plan, r = plan.r, here = st.p.rev.length, unknown = plan.relation === 'unknown';
  msg(function () {
    var p = { file: fileOf(job.name), who: who(r.name), reviews: reviews(r.n), date: cardStore.dateOf(r.savedAt) };
    var file = T(!unknown ? 'ask.other' : r.name ? 'ask.unknownOf' : 'ask.unknown', p);
    return '<div class="fnote"><p>' + file + ' ' + T('ask.here', { prog: whose(st.p.name), reviews: reviews(here) }) + '</p><p>' +
      (unknown ? button('add', 'btn.add') : '') + button('apart', 'btn.apart') + button('replace', 'btn.replace') + button('stop', 'btn.cancel') +
      '</p><p class="muted small">' + T('ask.explain', { n: here }) + (unknown ? ' ' + T('ask.explainAdd') : '') + '</p></div>';
  });
  focusFirst();
}

// Carries out the choice, stores it (a long log in steps, the page taking input meanwhile) and says what
// was stored.
function finish(job, choice) {
  var plan = job.plan, r = plan.r, was = st.p.name;
  var k0 = known(), d0 = dueAll();
  var res = cardFile.apply(st, plan, choice);
  if (res.err) {
    loading = null;
    msg(function () { return '<p class="badt">' + T('room', { prog: whose(was), file: fileOf(job.name) }) + ' ' + button('save', 'save') + '</p>'; });
    return Promise.resolve();
  }
  readAt = 0.9;
  msg(function () {
    return '<p>' + T('storing', { file: fileOf(job.name) }) + ' <progress max="100" value="' + Math.floor(readAt * 100) + '"></progress> <span>' +
      Math.floor(readAt * 100) + ' %</span></p>';
  });
  $('#fcName').value = st.p.name;
  $('#fcRet').value = String(Math.round(st.p.ret * 100));
  $('#fcCap').value = String(st.p.cap);
  return local.fold(true, { progress: function (x) { readingAt(0.9 + x * 0.1); } }).then(function (ok) {
    // The schedule rebuilt in a task of its own.
    return new Promise(function (resolve) { setTimeout(function () { resolve(ok); }, 0); });
  }).then(function (ok) {
    if (loading === job) loading = null;
    var stored = cardStore.kept(st, !!ok);
    save();
    summary();
    cur = null;
    show();
    report(job, plan, r, res, stored, was, k0, d0);
  });
}

function report(job, plan, r, res, stored, was, k0, d0) {
  var k1 = known(), d1 = dueAll();
  msg(function () {
    var head = T((stored ? 'report.loaded' : 'report.read') + (r.name ? 'Of' : ''), { file: fileOf(job.name), name: raw(r.name ? limits.echo(r.name) : '') }) + ' ';
    var counts = ' ' + T('report.counts', { k0: k0, k1: k1, d0: d0, d1: d1 });
    if (!stored) return '<p class="badt">' + head + T('report.refused', { n: res.added }) + counts + ' ' + button('save', 'save') + '</p>';
    var text = T('report.added', { n: res.added, already: res.choice === 'add' ? res.already : 0 });
    if (res.choice === 'add') {
      if (res.restored) text += ' ' + T('report.restored', { n: res.restored });
      if (res.kept) text += ' ' + T('report.kept', { n: res.kept, date: cardStore.dateOf(r.p.from) });
    } else if (res.apart) {
      text += ' ' + T('report.apart', { prog: whose(was), key: res.apart });
    } else if (plan.relation !== 'empty') {
      text += ' ' + T('report.removed', { prog: whose(was) });
    }
    return '<p class="okt">' + head + text + counts + '</p>';
  });
}

// The buttons of the messages below the progress buttons.
function onMsg(e) {
  var b = e.target.closest && e.target.closest('button[data-act]');
  if (!b) return;
  var act = b.getAttribute('data-act'), job = loading;
  if (act === 'stop') {
    stopLoad();
    msg(function () { return '<p>' + (job ? T('msg.cancelled', { file: fileOf(job.name) }) : T('msg.unchanged')) + '</p>'; });
  } else if (act === 'cancel') {
    msg(function () { return '<p>' + T('msg.unchanged') + '</p>'; });
  } else if (act === 'save') {
    saveFile();
  } else if (act === 'save-reset' || act === 'reset') {
    if (act === 'save-reset') saveFile();
    msg(function () { return '<p>' + T(act === 'save-reset' ? 'msg.resetSaved' : 'msg.reset') + '</p>'; });
    doReset();
  } else if (job && job.plan && (act === 'add' || act === 'apart' || act === 'replace')) {
    finish(job, act);
  }
}

function settings() {
  var name = $('#fcName'), ret = $('#fcRet'), cap = $('#fcCap');
  var opts = [];
  for (var p = Math.round(fsrs.RETENTION.lo * 100); p <= Math.round(fsrs.RETENTION.hi * 100); p++) opts.push(p);
  ret.innerHTML = opts.map(function (p) { return '<option value="' + p + '">' + p + ' %</option>'; }).join('');
  name.value = st.p.name;
  ret.value = String(Math.round(st.p.ret * 100));
  cap.value = String(st.p.cap);
  limits.guard(name, cardStore.NAME_MAX);
  name.addEventListener('input', function () { set('name', name.value.slice(0, cardStore.NAME_MAX)); });
  ret.addEventListener('change', function () { set('ret', Number(ret.value) / 100); summary(); });
  cap.addEventListener('change', function () { setCap(cap.value); });
  fcMore.addEventListener('click', function (e) {
    if (!(e.target.closest && e.target.closest('button'))) return;
    setCap(raised());
    // A card practised ahead of its day gives way to a new one.
    if (!cur || (why === 'ahead' && !answered)) show();
    fcIn.focus();
  });
}

// The new cards a day, within its bounds; the line and the card on show follow.
function setCap(v) {
  var n = Math.round(Number(v)), cap = $('#fcCap');
  set('cap', isFinite(n) ? Math.min(Math.max(n, cardSched.NEW_PER_DAY.lo), cardSched.NEW_PER_DAY.hi) : cardSched.NEW_PER_DAY.def);
  cap.value = String(st.p.cap);
  summary();
}

// Another tab wrote: take in its answers and settings and show the counts anew; its journal is folded
// into the main record in a moment.
function onStorage(ev) {
  if (ev.key !== null && (typeof ev.key !== 'string' || ev.key.indexOf(cardStore.KEY) !== 0)) return;
  var apart = st.apart.length;
  if (cardStore.absorb(st)) {
    if (st.apart.length > apart) note(said('note.apart', { key: st.apart[st.apart.length - 1] }));
    $('#fcName').value = st.p.name;
    rebuild();
    summary();
  }
  sweep();
}

function start() {
  st = local.here();
  rebuild();
  choices();
  if (st.lost !== null) {
    warned = true;
    note(said('note.lost', null, 'btn.download'), function () { download('ionarium-unreadable-' + cardStore.dateOf(cardSched.now()) + '.txt', st.lost); });
  } else if (!st.saving) {
    warned = true;
    note(said('note.nosave', null, 'save'), saveFile);
  } else if (st.dropped) {
    note(said('note.dropped', { key: st.aside }, 'btn.copy'), function () {
      var text = null;
      try { text = st.st.getItem(st.aside); } catch (e) { text = null; }
      if (text !== null) download(st.aside + '.txt', text);
    });
  }
  deck = deckOf(st.kind, st.set);
  kindSel.addEventListener('change', choose);
  setSel.addEventListener('change', choose);
  limits.guard(fcIn);
  fcIn.addEventListener('keydown', onKey);
  fcNote.addEventListener('click', function (e) { if (e.target.closest && e.target.closest('button') && noteAct) noteAct(); });
  $('#fcCheck').addEventListener('click', check);
  $('#fcNext').addEventListener('click', show);
  $('#fcReset').addEventListener('click', reset);
  $('#fcSave').addEventListener('click', saveFile);
  $('#fcLoad').addEventListener('click', function () { $('#fcFile').click(); });
  $('#fcFile').addEventListener('change', function () {
    var input = $('#fcFile');
    loadFile(input.files && input.files[0]).then(function () { input.value = ''; });
  });
  fcMsg.addEventListener('click', onMsg);
  window.addEventListener('storage', onStorage);
  settings();
  classPane.start();
  summary();
  show();
  sweep();
  language.onChange(redraw);
}

// The kinds and sets to choose from, the learner's choice kept.
function choices() {
  kindSel.innerHTML = cardDeck.KINDS.map(function (k) { return '<option value="' + k.id + '">' + esc(k.label) + '</option>'; }).join('');
  setSel.innerHTML = cardDeck.SETS.map(function (s) { return '<option value="' + s.id + '">' + esc(s.label) + '</option>'; }).join('');
  kindSel.value = st.kind;
  setSel.value = st.set;
}

// Another language: everything the pane draws, drawn anew in it (its fixed texts follow with the page's,
// app/statics.js).
function redraw() {
  choices();
  question();
  feedback();
  summary();
  drawNote();
  if (msgDraw) {
    fcMsg.innerHTML = msgDraw();
    readingAt(readAt);
  }
  classPane.redraw();
}

lazy.first('cards', start);

function current() { return cur; }
function state() { return st; }

export { check, show, current, state };
