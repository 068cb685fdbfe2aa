// The class view's pane: progress files chosen or dropped are read in short steps, the page answering
// input in between, with a bar of the files read; Clear stops a reading under way. The tables sort by
// any column, print alone and export as CSV.
import * as dom from '../../shared/dom.js';
import * as cardClass from './class.js';
import * as cardSched from './sched.js';
import * as cardStore from './store.js';
import * as cardFile from './file.js';
import { saveFile } from '../../shared/save.js';
import * as t from '../text/t.js';

var $ = dom.$;
function T(key, params) { return t.html('cards.class.' + key, params); }
function X(key, params) { return t.text('cards.class.' + key, params); }
// Work between two pauses, in milliseconds: a file is never cut in two, so a step is this long plus
// at most one file.
var STEP_MS = 25;
// Files whose text is asked for at once.
var BATCH = 50;

var acc = null, res = null, sorts = { learners: cardClass.SORTS.learners, ions: cardClass.SORTS.ions }, from = 0;
var queue = [], busy = false, gen = 0, total = 0, done = 0, waiters = [];
// What the status line says: { key, n } of the catalogue, null for nothing.
var status = null;
function say(key, n) {
  status = key ? { key: key, n: n } : null;
  $('#cvSaid').textContent = status ? X(key, { n: n }) : '';
}

function clock() { return typeof performance !== 'undefined' ? performance.now() : Date.now(); }
function pause() { return new Promise(function (ok) { setTimeout(ok, 0); }); }

// A chosen file as the tally takes it; one over the size limit is not read (the tally refuses it by size).
function read(f) {
  if (f.size > cardFile.MAX_BYTES) return Promise.resolve({ file: f.name, text: '', size: f.size });
  return f.text().then(function (text) { return { file: f.name, text: text, size: f.size }; },
    function () { return { file: f.name, text: '', size: 0 }; });
}

function progress() {
  $('#cvBar').max = Math.max(total, 1);
  $('#cvBar').value = done;
  $('#cvCount').textContent = X('of', { a: done, b: total });
}

function buttons() {
  var none = !res || !res.learners.length;
  $('#cvCsv').disabled = busy || none;
  $('#cvPrint').disabled = busy || none;
}

// Draws the view; all: every learner's row (for printing), else the page of rows from `from` on.
function draw(all) {
  $('#cvOut').innerHTML = res ? cardClass.html(res, sorts, all ? null : from) : '<p class="muted">' + T('empty') + '</p>';
  buttons();
}

// Focus back on the control of that name once the view is drawn anew, if it is still there.
function refocus(sel) {
  var el = $(sel);
  if (el) el.focus();
}

// Takes the files read in steps of STEP_MS; stops when a Clear has come since (generation my).
function chew(got, i, my) {
  if (my !== gen) return Promise.resolve();
  var t0 = clock();
  do {
    cardClass.take(acc, got[i]);
    got[i] = null;
    i += 1;
    done += 1;
  } while (i < got.length && clock() - t0 < STEP_MS);
  progress();
  return i < got.length ? pause().then(function () { return chew(got, i, my); }) : Promise.resolve();
}

function drain(my) {
  if (my !== gen) return Promise.resolve();
  if (!queue.length) {
    res = cardClass.end(acc);
    busy = false;
    $('#cvBusy').hidden = true;
    say('read', total);
    draw();
    waiters.splice(0).forEach(function (ok) { ok(); });
    return Promise.resolve();
  }
  var batch = queue.splice(0, BATCH);
  return Promise.all(batch.map(read)).then(function (got) { return chew(got, 0, my); })
    .then(function () { return pause(); }).then(function () { return drain(my); });
}

// Adds the chosen or dropped files (a FileList) to the view; resolves when every file so far is read.
function add(list) {
  var todo = Array.prototype.slice.call(list || []);
  var over = new Promise(function (ok) { waiters.push(ok); });
  if (!todo.length && !busy) { waiters.splice(0).forEach(function (ok) { ok(); }); return over; }
  queue = queue.concat(todo);
  total += todo.length;
  if (!acc) acc = cardClass.begin(cardSched.now());
  if (!busy) {
    busy = true;
    buttons();
    $('#cvBusy').hidden = false;
    say('reading', todo.length);
    progress();
    // Nothing in a file can make the tally fail; should anything else, the view shows what it has.
    drain(gen).catch(function () {
      busy = false;
      $('#cvBusy').hidden = true;
      if (acc) res = cardClass.end(acc);
      draw();
      waiters.splice(0).forEach(function (ok) { ok(); });
    });
  }
  return over;
}

function clear() {
  gen += 1;
  acc = res = null;
  from = 0;
  queue = [];
  busy = false;
  total = done = 0;
  $('#cvBusy').hidden = true;
  say(null);
  waiters.splice(0).forEach(function (ok) { ok(); });
  draw();
}

function start() {
  var input = $('#cvFiles'), drop = $('#cvDrop');
  input.addEventListener('change', function () {
    var files = input.files;
    add(files);
    input.value = '';
  });
  drop.addEventListener('dragover', function (e) { e.preventDefault(); drop.classList.add('over'); });
  drop.addEventListener('dragleave', function () { drop.classList.remove('over'); });
  drop.addEventListener('drop', function (e) {
    e.preventDefault();
    drop.classList.remove('over');
    add(e.dataTransfer && e.dataTransfer.files);
  });
  $('#cvClear').addEventListener('click', clear);
  $('#cvCsv').addEventListener('click', function () {
    if (res) saveFile('ionarium-class-' + cardStore.dateOf(cardSched.now()) + '.csv', cardClass.csv(res, sorts), 'text/csv');
  });
  $('#cvPrint').addEventListener('click', function () { window.print(); });
  // A click on a column's heading sorts by it (from the first row); again, the other way round. A page
  // button shows the rows it names. The focus stays on the button.
  $('#cvOut').addEventListener('click', function (e) {
    var b = e.target.closest && e.target.closest('button.cvsort, button.cvpage');
    if (!b || !res) return;
    if (b.classList.contains('cvpage')) {
      from = Number(b.getAttribute('data-from')) || 0;
      var back = b.textContent.charAt(0) === '←';
      draw();
      refocus('#cvOut button.cvpage' + (back ? ':first-of-type' : ':last-of-type'));
      return;
    }
    var table = b.getAttribute('data-table'), col = b.getAttribute('data-col');
    sorts[table] = cardClass.toggle(sorts[table], table, col);
    if (table === 'learners') from = 0;
    draw();
    refocus('#cvOut button.cvsort[data-table="' + table + '"][data-col="' + col + '"]');
  });
  // Printed, the view holds every learner; on the screen again, the page of rows it had.
  window.addEventListener('beforeprint', function () { printing = true; if (res && res.learners.length > cardClass.PAGE) draw(true); });
  window.addEventListener('afterprint', function () { printing = false; if (res && res.learners.length > cardClass.PAGE) draw(); });
  draw();
}

// Another language: the view, the count of files read and the status line drawn anew in it.
var printing = false;
function redraw() {
  if (!$('#cvOut')) return;
  draw(printing);
  progress();
  if (status) say(status.key, status.n);
}

export { add, clear, start, redraw };
