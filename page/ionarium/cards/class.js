// The class view: many learners' progress files read at once, on this computer only, summed up per
// learner and per ion, sortable, printable and as CSV (no document). Files are taken one at a time
// (begin, take, end), so that the pane can read a thousand of them in short steps. Saves of one learner
// (the same learner id) count once, the newest; the older ones are named. A damaged or duplicate file,
// or one the file reader refuses for its dates, is named and skipped. Every date is a local date of this computer, as the
// flashcards count the learner's days. The view is drawn in the language the page speaks (the teacher's);
// the files themselves hold ids only, the same in every language.
import { ENG } from '../../shared/globals.js';
import * as notation from '../../notation.js';
import * as cardDeck from './deck.js';
import * as cardSched from './sched.js';
import * as cardStore from './store.js';
import * as cardFile from './file.js';
import * as spelling from '../settings/spelling.js';
import { csv as csvText } from '../../shared/csv.js';
import * as chem from '../../lang/chem.js';
import * as t from '../text/t.js';
import * as spoken from '../text/spoken.js';
import * as language from '../settings/language.js';

var esc = notation.esc, raw = t.raw;
function T(key, params) { return t.html('cards.class.' + key, params); }
function X(key, params) { return t.text('cards.class.' + key, params); }
var WEEK = 7;
// A learner with no answer for this many days is flagged.
var INACTIVE = 14;
// Rows of the per-learner table drawn at once on the screen (a whole school would take the page too
// long to lay out); printing draws them all.
var PAGE = 200;

// A file skipped as a copy of another: why carries the catalogue's English text; say (not enumerable)
// its key, so that the view says it in the teacher's language.
var SAME = 'The same file as {other}.';
function skip(file, why, say, other) {
  var k = other === undefined ? { file: file, why: why } : { file: file, why: why, other: other };
  Object.defineProperty(k, 'say', { value: say });
  return k;
}

function valid(id) { return !!cardDeck.byId(id); }
function own(o, k) { return Object.prototype.hasOwnProperty.call(o, k); }

// The ion a card asks about, as a key: formula and charge; null for a metal's card.
function ionKey(card) { return card.ion ? card.ion.f + ':' + card.ion.q : null; }

// The learner id a read file carries, or null for a file saved before learners had one.
function learnerOf(r) {
  var id = r.learner !== undefined ? r.learner : r.p && r.p.learner;
  return typeof id === 'string' && id !== '' ? id : null;
}

// A time as this computer's local date, and with the time of day.
function date(t) { return cardStore.dateOf(t); }
function stamp(t) {
  var d = new Date(t), two = function (n) { return (n < 10 ? '0' : '') + n; };
  return date(t) + ' ' + two(d.getHours()) + ':' + two(d.getMinutes());
}

// The time a file says it was saved, NaN when it does not say so readably.
function savedAt(r) { return typeof r.saved === 'string' ? Date.parse(r.saved) : NaN; }

// One learner's figures from a read file at time t: { key, name, file, saved, known, cards, due, last,
// week, right, tried, idle, ions }. Accuracy counts each card's first answer of a day (right / tried),
// as known() does; idle is the whole days since the last answer (null when there is none); ions: ion
// key -> { known, missed }.
function figures(x, r, t) {
  var all = cardDeck.all(), sc = cardSched.build(r.p.rev, r.p.ret, t), today = cardSched.day(t);
  var last = null, week = 0, right = 0, tried = 0, firsts = Object.create(null), ions = Object.create(null);
  r.p.rev.forEach(function (v) {
    if (v[2] === null) return;
    var d = cardSched.day(v[1]);
    if (last === null || v[1] > last) last = v[1];
    if (today - d < WEEK) week += 1;
    var k = v[0] + ' ' + d;
    if (firsts[k]) return;
    firsts[k] = true;
    tried += 1;
    if (v[3] === 1) right += 1;
  });
  var known = 0, due = 0;
  Object.keys(sc.by).forEach(function (id) {
    var isKnown = cardSched.known(sc, id);
    if (isKnown) known += 1;
    if (cardSched.dueNow(sc, id)) due += 1;
    var k = ionKey(cardDeck.byId(id));
    if (!k) return;
    var m = ions[k] || (ions[k] = { known: true, missed: 0 });
    if (!isKnown) m.known = false;
    m.missed += sc.by[id].wrong;
  });
  var learner = learnerOf(r);
  return {
    key: learner !== null ? 'id ' + learner : 'file ' + r.name + '\n' + r.sum,
    name: r.name, file: x.file, saved: savedAt(r), n: r.p.rev.length, known: known, cards: all.length, due: due,
    last: last, week: week, right: right, tried: tried, idle: last === null ? null : today - cardSched.day(last), ions: ions
  };
}

// Whether learner figures a come from a later save than b: by the time saved, then by answers held,
// then by the last answer.
function newer(a, b) {
  var sa = isFinite(a.saved) ? a.saved : -Infinity, sb = isFinite(b.saved) ? b.saved : -Infinity;
  if (sa !== sb) return sa > sb;
  if (a.n !== b.n) return a.n > b.n;
  return (a.last || 0) > (b.last || 0);
}

// A tally under way at time t. ions: the per-ion sums over the learners counted so far, kept as files
// come, so that the end has little left to do.
function begin(t) {
  return { t: t, files: 0, sums: Object.create(null), by: Object.create(null), order: [], skipped: [], older: [], ions: Object.create(null) };
}

// Adds a learner's ions to the per-ion sums (sign 1), or takes them out (-1).
function count(acc, l, sign) {
  Object.keys(l.ions).forEach(function (k) {
    var e = acc.ions[k] || (acc.ions[k] = { know: 0, missed: 0, tried: 0 });
    e.tried += sign;
    e.missed += sign * l.ions[k].missed;
    if (l.ions[k].known) e.know += sign;
  });
}

// Takes one file { file, text, size } into the tally.
function take(acc, x) { use(acc, x, cardFile.parse(x.text, x.size, valid, acc.t)); }

// Takes one file already read (r: what cardFile.parse gave for it) into the tally.
function use(acc, x, r) {
  acc.files += 1;
  if (r.err) { acc.skipped.push(skip(x.file, r.err, function (lang) { return esc(cardFile.refusal(r, lang)); })); return; }
  if (own(acc.sums, r.sum)) {
    var other = acc.sums[r.sum];
    acc.skipped.push(skip(x.file, SAME, function (lang) { return t.html('cards.class.same', { other: raw(iso(other)) }, lang); }, other));
    return;
  }
  acc.sums[r.sum] = x.file;
  var f = figures(x, r, acc.t), was = acc.by[f.key];
  if (!was) {
    acc.by[f.key] = f;
    acc.order.push(f.key);
    count(acc, f, 1);
  } else if (newer(f, was)) {
    acc.by[f.key] = f;
    count(acc, was, -1);
    count(acc, f, 1);
    acc.older.push({ file: was.file, name: was.name, saved: was.saved, other: f });
  } else {
    acc.older.push({ file: f.file, name: f.name, saved: f.saved, other: was });
  }
}

// The tally's result: { t, files, learners, ions, skipped, older }. learners in the order first met;
// ions: { ion, at (its place in the ion table's order), know, missed, tried } for every ion some learner
// answered, the most missed first, then in the table's order; skipped: { file, why, other }; older: { file, name, saved, newer (its file) }.
function end(acc) {
  var learners = acc.order.map(function (k) { return acc.by[k]; });
  var ions = [];
  cardDeck.all().forEach(function (c) {
    if (c.kind !== 'nf') return;
    var e = acc.ions[ionKey(c)];
    if (e && e.tried > 0) ions.push({ ion: c.ion, at: ions.length, know: e.know, missed: e.missed, tried: e.tried });
  });
  // Array.prototype.sort is stable: equal counts keep the table's order.
  ions.sort(function (a, b) { return b.missed - a.missed; });
  var older = acc.older.map(function (o) {
    // A save that lost to one that later lost too names the one counted.
    var counted = acc.by[o.other.key];
    return { file: o.file, name: o.name, saved: o.saved, newer: counted.file };
  });
  return { t: acc.t, files: acc.files, learners: learners, ions: ions, skipped: acc.skipped.slice(), older: older };
}

// Sums up files [{ file, text, size }] at time t, in one go.
function tally(files, t) {
  var acc = begin(t);
  files.forEach(function (x) { take(acc, x); });
  return end(acc);
}

function accuracy(l) { return l.tried ? Math.round(100 * l.right / l.tried) : null; }
function idle(l) { return l.idle === null || l.idle >= INACTIVE; }
function learnerName(l) { return l.name || X('noName') + ' ' + l.file; }
// An ion's name in the page's language (in English, in the chosen spelling).
function ionName(ion) {
  var lang = language.current();
  return lang === 'en' ? spelling.spell(ion.n) : chem.ionName(lang, ion).name;
}

// The columns of the two tables: id, heading, the value sorted by (val, null for none) or the comparison
// (cmp), and the first direction a click sorts in (1 ascending, -1 descending): what needs the teacher
// first (fewest cards known, lowest accuracy, longest inactive, most due, most missed).
// One collator for every comparison of names (making one per comparison costs more than the sort).
// Names are compared in the order of the page's language.
var COLLATORS = {};
function byName(a, b) {
  var lang = language.current();
  var c = COLLATORS[lang] || (COLLATORS[lang] = new Intl.Collator(lang, { sensitivity: 'base' }));
  return c.compare(a, b);
}
// label: the column's heading in the page's language (the catalogue's cards.class.col.<table>.<id>).
var COLUMNS = {
  learners: [
    { id: 'name', first: 1, cmp: function (a, b) { return byName(learnerName(a), learnerName(b)); } },
    { id: 'known', first: 1, val: function (l) { return l.known; } },
    { id: 'due', first: -1, val: function (l) { return l.due; } },
    { id: 'acc', first: 1, val: function (l) { return accuracy(l); } },
    { id: 'last', first: 1, val: function (l) { return l.last === null ? -Infinity : l.last; } },
    { id: 'week', first: 1, val: function (l) { return l.week; } }
  ],
  ions: [
    { id: 'ion', first: 1, val: function (r) { return r.at; } },
    { id: 'name', first: 1, cmp: function (a, b) { return byName(ionName(a.ion), ionName(b.ion)); } },
    { id: 'know', first: 1, val: function (r) { return r.tried ? r.know / r.tried : 0; } },
    { id: 'missed', first: -1, val: function (r) { return r.missed; } }
  ]
};
Object.keys(COLUMNS).forEach(function (table) {
  COLUMNS[table].forEach(function (c) {
    Object.defineProperty(c, 'label', { enumerable: true, get: function () { return X('col.' + table + '.' + c.id, { n: WEEK }); } });
  });
});
// How each table is sorted until the teacher chooses: learners by name, ions the most missed first.
var SORTS = { learners: { col: 'name', dir: 1 }, ions: { col: 'missed', dir: -1 } };

function column(table, id) {
  var cols = COLUMNS[table];
  if (!cols) throw new Error('unknown class view table: ' + table);
  for (var i = 0; i < cols.length; i++) if (cols[i].id === id) return cols[i];
  throw new Error('unknown class view column: ' + table + ' ' + id);
}

// The rows of a table in the order asked for ({ col, dir }); rows without a value (an accuracy with no
// answer yet) last whatever the direction (a learner never active is the longest inactive); ties keep the order they had (the ions: the table's, the learners: the files').
function sorted(rows, table, sort) {
  var c = column(table, sort.col), dir = sort.dir < 0 ? -1 : 1;
  var out = rows.slice();
  out.sort(function (a, b) {
    if (c.cmp) return dir * c.cmp(a, b);
    var x = c.val(a), y = c.val(b);
    if (x === null || y === null) return x === y ? 0 : x === null ? 1 : -1;
    return dir * (x < y ? -1 : x > y ? 1 : 0);
  });
  return out;
}

// The next sort of a table after a click on column id: the same column turns round, another starts in
// its first direction.
function toggle(sort, table, id) {
  var c = column(table, id);
  return sort.col === id ? { col: id, dir: -sort.dir } : { col: id, dir: c.first };
}

function sortsOf(s) { return { learners: (s && s.learners) || SORTS.learners, ions: (s && s.ions) || SORTS.ions }; }

// The two tables as CSV text, one table after the other, in the order shown, fields quoted where they
// need it.
function csv(res, sorts) {
  var so = sortsOf(sorts);
  var rows = [['learner', 'file', 'known', 'cards', 'due', 'acc', 'last', 'idle', 'week'].map(function (k) {
    return X('csv.' + k, { n: k === 'idle' ? INACTIVE : WEEK });
  })];
  sorted(res.learners, 'learners', so.learners).forEach(function (l) {
    var a = accuracy(l);
    rows.push([l.name, l.file, l.known, l.cards, l.due, a === null ? '' : a, l.last === null ? '' : date(l.last),
      X(idle(l) ? 'csv.yes' : 'csv.no'), l.week]);
  });
  rows.push([]);
  rows.push(['ion', 'name', 'know', 'tried', 'missed'].map(function (k) { return X('csv.' + k); }));
  sorted(res.ions, 'ions', so.ions).forEach(function (r) {
    rows.push([notation.uSub(r.ion.f) + notation.uChg(r.ion.q), ionName(r.ion), r.know, r.tried, r.missed]);
  });
  return csvText(rows);
}

// Text from a file (a learner's or a file's name) as HTML: escaped and isolated from the page's own
// words, as typed text is.
function iso(s) { return '<bdi>' + esc(s) + '</bdi>'; }

// Why a file was skipped, as HTML: the page's words, the other file's name isolated.
function whyHTML(k) { return k.say ? k.say() : esc(k.why).replace('{other}', k.other === undefined ? '' : iso(k.other)); }

function head(table, sort) {
  return '<tr>' + COLUMNS[table].map(function (c) {
    var on = sort.col === c.id, how = sort.dir < 0 ? 'descending' : 'ascending';
    return '<th scope="col"' + (on ? ' aria-sort="' + how + '"' : '') + '><button type="button" class="cvsort" data-table="' + table +
      '" data-col="' + c.id + '">' + esc(c.label) + (on ? '<span class="cvdir" aria-hidden="true">' + (sort.dir < 0 ? ' ↓' : ' ↑') + '</span>' : '') +
      '</button></th>';
  }).join('') + '</tr>';
}

// A table too wide for a narrow window scrolls in a region of its own, reachable by keyboard.
function wrap(title) { return '<div class="cvwrap" role="region" tabindex="0" aria-labelledby="' + title + '">'; }

function lastCell(l) {
  if (l.last === null) return '<td class="cvidle">' + T('none') + '</td>';
  var when = date(l.last);
  if (!idle(l)) return '<td>' + when + '</td>';
  return '<td class="cvidle">' + T('inactive', { when: when, n: l.idle }) + '</td>';
}

// The buttons to the other pages of the per-learner table, from row `from` on.
function pager(n, from) {
  if (n <= PAGE) return '';
  var to = Math.min(from + PAGE, n), prev = Math.max(from - PAGE, 0);
  return '<p class="ctl cvpages">' + T('pages', { a: from + 1, b: to, n: n }) +
    (from > 0 ? ' <button type="button" class="btn cvpage" data-from="' + prev + '">← ' + T('page', { a: prev + 1, b: prev + PAGE }) + '</button>' : '') +
    (to < n ? ' <button type="button" class="btn cvpage" data-from="' + to + '">' + T('page', { a: to + 1, b: Math.min(to + PAGE, n) }) + ' →</button>' : '') +
    '</p>';
}

// The view as HTML: a title with the date, what was skipped and which older saves were not counted, and
// the two tables sorted as asked (sorts: { learners, ions } of { col, dir }; the default when left out).
// The per-learner table shows PAGE rows from row `from` (0 when left out), or every row when from is null.
function html(res, sorts, from) {
  var so = sortsOf(sorts), n = res.learners.length, s = '';
  var start = from === null ? 0 : Math.max(0, Math.min(Math.floor(Number(from) || 0), Math.max(n - 1, 0)));
  var end = from === null ? n : Math.min(start + PAGE, n);
  s += '<h3 class="cvtitle">' + T('title', { when: stamp(res.t) }) + '</h3>';
  var what = [T('learners', { n: n, files: X('files.n', { n: res.files }) })];
  if (res.older.length) what.push(T('older', { n: res.older.length }));
  if (res.skipped.length) what.push(T('skipped', { n: res.skipped.length }));
  s += '<p class="muted">' + T('summary', { what: raw(what.join(' · ')), n: INACTIVE }) + '</p>';
  if (res.skipped.length) {
    s += '<div class="fnote" role="status"><p>' + T('skippedHead') + '</p><ul>' + res.skipped.map(function (k) {
      return '<li>' + iso(k.file) + ': ' + whyHTML(k) + '</li>';
    }).join('') + '</ul></div>';
  }
  if (res.older.length) {
    s += '<div class="fnote"><p>' + T('olderHead') + '</p><ul>' + res.older.map(function (o) {
      return '<li>' + iso(o.file) + (isFinite(o.saved) ? ' ' + T('saved', { when: stamp(o.saved) }) : '') + ': ' +
        T('olderOf', { name: raw(o.name ? iso(o.name) : T('nobody')), other: raw(iso(o.newer)) }) + '</li>';
    }).join('') + '</ul></div>';
  }
  if (!n) return s + '<p class="muted">' + T('empty') + '</p>';
  s += '<h3 id="cvLearners">' + T('perLearner') + '</h3>' + wrap('cvLearners') + '<table class="kvt cvt">' + head('learners', so.learners) +
    sorted(res.learners, 'learners', so.learners).slice(start, end).map(function (l) {
      var a = accuracy(l);
      return '<tr' + (idle(l) ? ' class="cvoff"' : '') + '><th scope="row">' + (l.name ? iso(l.name) : T('noNameOf', { file: raw(iso(l.file)) })) + '</th><td>' +
        T('of', { a: l.known, b: l.cards }) + '</td><td>' + l.due + '</td><td>' + (a === null ? '—' : a + ' %') + '</td>' + lastCell(l) + '<td>' + l.week + '</td></tr>';
    }).join('') + '</table></div>' + (from === null ? '' : pager(n, start));
  s += '<h3 id="cvIons">' + T('perIon') + '</h3>' + wrap('cvIons') + '<table class="kvt cvt">' + head('ions', so.ions) +
    sorted(res.ions, 'ions', so.ions).map(function (r) {
      return '<tr><th scope="row">' + spoken.sayF(ENG.ionHTML(r.ion), r.ion.f, r.ion.q) + '</th><td class="l">' + esc(ionName(r.ion)) +
        '</td><td>' + T('of', { a: r.know, b: r.tried }) + '</td><td>' + r.missed + '</td></tr>';
    }).join('') + '</table></div>';
  return s;
}

export { WEEK, INACTIVE, PAGE, COLUMNS, SORTS, learnerOf, begin, take, use, end, tally, sorted, toggle, csv, html };
