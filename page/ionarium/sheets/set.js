// Versions of a worksheet and items dropped from it, as a layer over the generator's sheets. Version A
// is the generator's sheet for the number; versions B to D give each of its slots an item of the same
// topic, direction and marks (brackets, a cation kept whole, a hydrate), so that neighbours get the same
// mix and as hard a sheet with other compounds. Compounds on no version yet come first; once a topic
// has none left, a version takes one that keeps the versions' overlaps as even and as small as it can.
// A dropped item is replaced in the same way. Everything is fixed by the number and the choices, so an
// address holding them gives the same sheets everywhere.
import * as notation from '../../notation.js';
import { ENG } from '../../shared/globals.js';
import * as sheetGen from './gen.js';
import * as T from '../text/t.js';

var VERSIONS = ['A', 'B', 'C', 'D'];
var DROPS = 40;

// The cations written as several atoms of one element and never split (Hg₂²⁺); a compound of one is
// named after it.
var wholeNames = null;
function whole(it) {
  if (!wholeNames) {
    wholeNames = ENG.CATS.filter(function (c) {
      var n = notation.counts(c.f), k = Object.keys(n);
      return k.length === 1 && n[k[0]] > 1;
    }).map(function (c) { return ENG.bare(c.n) + ' '; });
  }
  return wholeNames.some(function (n) { return it.name.indexOf(n) === 0; });
}

// What makes an item harder than others of its topic. Every version has as many items with each mark
// as version A, topic by topic. label: in the chosen language.
var MARKS = [
  { id: 'brackets', get label() { return T.text('sheets.mark.brackets'); }, has: function (it) { return /[([]/.test(it.f); } },
  { id: 'whole', get label() { return T.text('sheets.mark.whole'); }, has: whole },
  { id: 'hydrate', get label() { return T.text('sheets.mark.hydrate'); }, has: function (it) { return it.f.indexOf('·') >= 0; } }
];

// An item's kind: its topic and the marks it has, as one text. The generator's items are kept, and so
// are their kinds.
var KINDS = new WeakMap();
function kind(it) {
  var k = KINDS.get(it);
  if (k === undefined) {
    k = it.topic + ':' + MARKS.filter(function (m) { return m.has(it); }).map(function (m) { return m.id; }).join(',');
    KINDS.set(it, k);
  }
  return k;
}

// The generator's sheet for these choices (maybe: practice combinations that may not exist too).
function draw(no, topics, dir, count, maybe) {
  return sheetGen.make({ no: no, topics: topics, dir: dir, count: count, maybe: !!maybe });
}

// An item as the generator gives it (a practice combination keeps its reason), in the slot's direction.
function item(it, dir) {
  var out = {};
  Object.keys(it).forEach(function (k) { out[k] = it[k]; });
  out.dir = dir;
  return out;
}

// All four versions of a numbered sheet with the drops made, in order. drops: [{ v: 0..3, i: slot }].
// Returns { base, versions: [[items] x4], shared }: shared is the most items two versions have in
// common. A dropped item whose topic has nothing else left stays.
function build(c, drops) {
  var base = draw(c.no, c.topics, c.dir, c.count, c.maybe), n = base.items.length;
  // The seeded order of each topic's other compounds; version A's own draw is left as it was.
  var r = sheetGen.rng((Math.imul(c.no, 40503) + 0x2545F491) | 0);
  var onA = {}, order = {};
  base.items.forEach(function (it) { onA[it.f] = true; });
  base.topics.forEach(function (t) {
    order[t] = sheetGen.shuffle(sheetGen.pool(t, c.maybe).filter(function (it) { return !onA[it.f]; }), r);
  });
  // The candidates of each kind: version A's items first, then the others in the seeded order.
  var kinds = {};
  function of(k) { return kinds[k] || (kinds[k] = { all: [], at: 0 }); }
  base.items.forEach(function (it) { of(kind(it)).all.push(it); });
  base.topics.forEach(function (t) { order[t].forEach(function (it) { of(kind(it)).all.push(it); }); });

  var on = VERSIONS.map(function () { return new Set(); }), gone = VERSIONS.map(function () { return new Set(); });
  var uses = new Map(), share = VERSIONS.map(function () { return VERSIONS.map(function () { return 0; }); });
  function put(v, it, sign) {
    for (var w = 0; w < VERSIONS.length; w++) {
      if (w !== v && on[w].has(it.f)) { share[v][w] += sign; share[w][v] += sign; }
    }
    if (sign > 0) on[v].add(it.f);
    else on[v].delete(it.f);
    uses.set(it.f, (uses.get(it.f) || 0) + sign);
  }
  // The next compound of a kind on no version, or null.
  function fresh(k) {
    var s = kinds[k];
    while (s.at < s.all.length && uses.get(s.all[s.at].f)) s.at++;
    return s.at < s.all.length ? s.all[s.at++] : null;
  }
  // The compound of these candidates, not on version v nor dropped from it, that adds least to v's
  // largest overlap with another version, then the one on fewest versions, then the first.
  function least(v, list) {
    var best = null, most0 = 0, adds0 = 0;
    for (var i = 0; i < list.length; i++) {
      var it = list[i];
      if (on[v].has(it.f) || gone[v].has(it.f)) continue;
      var most = 0, adds = 0;
      for (var w = 0; w < VERSIONS.length; w++) {
        if (w === v) continue;
        var m = share[v][w];
        if (on[w].has(it.f)) { m++; adds++; }
        if (m > most) most = m;
      }
      if (!best || most < most0 || (most === most0 && adds < adds0)) { best = it; most0 = most; adds0 = adds; }
    }
    return best;
  }

  var versions = [base.items.map(function (x) { return item(x, x.dir); })];
  base.items.forEach(function (it) { put(0, it, 1); });
  for (var v = 1; v < VERSIONS.length; v++) versions.push([]);
  // Slot by slot, the versions in turn, so that the compounds on no version are shared out evenly.
  base.items.forEach(function (x, i) {
    var k = kind(x), s = of(k);
    for (var w = 1; w < VERSIONS.length; w++) {
      var it = fresh(k) || least(w, s.all);
      put(w, it, 1);
      versions[w][i] = item(it, x.dir);
    }
  });

  (drops || []).forEach(function (d) {
    var list = versions[d.v], old = list[d.i];
    if (!old) return;
    // Another of its kind on no version, else another of its topic on none, else the least shared.
    var k = kind(old), s = of(k), it = fresh(k);
    gone[d.v].add(old.f);
    if (!it) it = order[old.topic].filter(function (x) { return !uses.get(x.f) && !gone[d.v].has(x.f); })[0] || least(d.v, s.all) || least(d.v, sheetGen.pool(old.topic, c.maybe));
    if (!it) return;
    put(d.v, old, -1);
    put(d.v, it, 1);
    list[d.i] = item(it, old.dir);
  });

  var most = 0;
  share.forEach(function (row) { row.forEach(function (m) { if (m > most) most = m; }); });
  return { base: base, versions: versions, shared: most };
}

// One version as a sheet: { no, topics, dir, count, maybe, short, crowded, shared, ver, items }.
function sheet(c, ver, drops) {
  return all(c, drops)[ver];
}

// Every version as sheets, A to D. crowded: the topics hold too few items for four versions that share
// at most a quarter of their items; shared: the most items two versions have in common.
function all(c, drops) {
  var b = build(c, drops);
  return b.versions.map(function (items, v) {
    return { no: b.base.no, topics: b.base.topics, dir: b.base.dir, count: b.base.count, maybe: b.base.maybe,
      short: b.base.short, crowded: b.shared > Math.floor(items.length / 4), shared: b.shared, ver: VERSIONS[v], items: items };
  });
}

// What the pane says of a sheet whose topics are too small a pool for four versions, or '': in the chosen
// language or in the one given.
function crowded(s, lang) {
  if (!s.crowded) return '';
  return T.text('sheets.crowded', { shared: s.shared, n: s.items.length }, lang);
}

export { VERSIONS, DROPS, MARKS, kind, build, sheet, all, crowded };
