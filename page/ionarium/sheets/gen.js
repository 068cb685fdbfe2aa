// Worksheets: the items of each topic, with answers from the engine, and the seeded choice of a sheet.
// The sheet number seeds its own generator (integer arithmetic only), so a number gives the same sheet
// in every browser and on every day.
import { ENG } from '../../shared/globals.js';

import * as facts from '../../compound-facts.js';
import { shufSeeded as shuffle } from '../../shared/shuffle.js';
import * as T from '../text/t.js';

var MIN = 5, MAX = 40, TOPNO = 99999;

// An item stands only when both converters agree with it: the formula names to the name, the name
// gives back the formula. why: present when the compound does not exist as written.
function agreed(topic, name, f, why) {
  var a = ENG.formulaToName(f), b = ENG.nameToFormula(name);
  if (!a || a.err || !b || b.err || a.name !== name || b.f !== f) return null;
  var it = { topic: topic, name: name, f: f, alt: a.alt2 || null };
  if (why) it.why = why;
  return it;
}
function named(topic, f) {
  var a = ENG.formulaToName(f), fact = facts.compoundFact(f);
  return a && !a.err ? agreed(topic, a.name, f, fact && fact.why) : null;
}

function pairs(topic, cats, ans) {
  var out = [];
  cats.forEach(function (c) {
    ans.forEach(function (a) {
      var fact = facts.pairFact(c, a);
      out.push(agreed(topic, ENG.bare(c.n) + ' ' + ENG.bare(a.n), ENG.ionicFormula(c, a).f, fact && fact.why));
    });
  });
  return out;
}

// The ions a sheet asks: those every student must know, but for those the drill leaves out (the peroxide).
function core(list, test) { return list.filter(function (i) { return i.core && !i.nodrill && test(i); }); }
function monoA() { return core(ENG.ANS, function (a) { return a.k === 'mono'; }); }
function cats(k) { return core(ENG.CATS, function (c) { return !k || c.k === k; }); }

// The topics a sheet can draw on, in the order the pane offers them, each labelled in the chosen
// language. pool(id) gives every candidate item, those that do not exist as written included (they carry
// why); make() keeps those out unless asked for them.
var TOPICS = [
  { id: 'fixed', get label() { return topicLabel('fixed'); }, pool: function (id) { return pairs(id, cats('mono'), monoA()); } },
  { id: 'tm', get label() { return topicLabel('tm'); }, pool: function (id) { return pairs(id, cats('tm'), monoA()); } },
  { id: 'poly', get label() { return topicLabel('poly'); }, pool: function (id) {
    var polyA = core(ENG.ANS, function (a) { return a.k === 'poly'; });
    return pairs(id, cats(), polyA).concat(pairs(id, cats('poly'), monoA()));
  } },
  { id: 'cov', get label() { return topicLabel('cov'); }, pool: function (id) { return facts.sheetList('cov').map(function (f) { return named(id, f); }); } },
  { id: 'acid', get label() { return topicLabel('acid'); }, pool: function (id) {
    return ENG.ANS.map(function (a) {
      var x = ENG.acidOf(a), fact = x && facts.compoundFact(x.f);
      return x ? agreed(id, x.name, x.f, fact && fact.why) : null;
    });
  } },
  { id: 'hyd', get label() { return topicLabel('hyd'); }, pool: function (id) { return facts.sheetList('hyd').map(function (f) { return named(id, f); }); } }
];
// The directions a sheet can ask in; a mixed sheet asks half its items each way. label and task are in
// the chosen language (dirLabel and task give them in another).
var DIRS = ['nf', 'fn', 'mix'].map(function (id) {
  return { id: id, get label() { return dirLabel(id); }, get task() { return task(id); } };
});

// A topic's label, a direction's label and what a sheet in that direction asks, in the chosen language
// or in the one given. An unknown id throws.
function topicLabel(id, lang) { return T.text('sheets.topic.' + topic(id).id, null, lang); }
function dirLabel(id, lang) { return T.text('sheets.dir.' + dirOf(id).id, null, lang); }
function task(id, lang) { return T.text('sheets.task.' + dirOf(id).id, null, lang); }

// The record of an id; an unknown id is a fault of the caller and throws.
function byId(list, what, id) {
  for (var i = 0; i < list.length; i++) if (list[i].id === id) return list[i];
  throw new Error('unknown ' + what + ': ' + id);
}
function topic(id) { return byId(TOPICS, 'worksheet topic', id); }
function dirOf(id) { return byId(DIRS, 'worksheet direction', id); }

var POOLS = {};
// The items of a topic: those that exist as written, or with maybe every candidate.
function pool(id, maybe) {
  var key = id + (maybe ? ':maybe' : '');
  if (!POOLS[key]) {
    POOLS[key] = topic(id).pool(id).filter(function (i) { return i && (maybe || !i.why); });
  }
  return POOLS[key];
}

// mulberry32: 32-bit state, integer operations only; each call gives a whole number 0 to 2^32 - 1.
function rng(seed) {
  var a = seed | 0;
  return function () {
    a = (a + 0x6D2B79F5) | 0;
    var t = Math.imul(a ^ (a >>> 15), 1 | a);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return (t ^ (t >>> 14)) >>> 0;
  };
}

// One sheet: { no, topics, dir, count, maybe, items: [{ topic, name, f, alt, dir, why? }], short }.
// The chosen topics take turns, so each is fairly represented; no compound comes twice. Only compounds
// that exist as written come, unless opts.maybe asks for the practice combinations too (those carry why).
// An unknown topic or direction throws.
function make(opts) {
  var no = opts.no, dir = dirOf(opts.dir).id, count = Math.max(MIN, Math.min(MAX, opts.count | 0));
  var maybe = !!opts.maybe;
  opts.topics.forEach(topic);
  var topics = TOPICS.filter(function (t) { return opts.topics.indexOf(t.id) >= 0; }).map(function (t) { return t.id; });
  var r = rng(no);
  var lists = topics.map(function (t) { return shuffle(pool(t, maybe), r); });
  var seen = {}, items = [], at = lists.map(function () { return 0; }), more = true;
  while (items.length < count && more) {
    more = false;
    for (var k = 0; k < lists.length && items.length < count; k++) {
      while (at[k] < lists[k].length && seen[lists[k][at[k]].f]) at[k]++;
      if (at[k] < lists[k].length) {
        var it = lists[k][at[k]++];
        seen[it.f] = true;
        items.push(it);
        more = true;
      }
    }
  }
  items = shuffle(items, r);
  var dirs = items.map(function (x, i) { return dir === 'mix' ? (i % 2 ? 'fn' : 'nf') : dir; });
  if (dir === 'mix') dirs = shuffle(dirs, r);
  return {
    no: no, topics: topics, dir: dir, count: count, maybe: maybe, short: items.length < count,
    items: items.map(function (it, i) {
      var out = { topic: it.topic, name: it.name, f: it.f, alt: it.alt, dir: dirs[i] };
      if (it.why) out.why = it.why;
      return out;
    })
  };
}

export { TOPICS, DIRS, MIN, MAX, TOPNO, topic, dirOf, topicLabel, dirLabel, task, pool, rng, shuffle, make };
