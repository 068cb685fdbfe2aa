// Flashcards: every card of the ion table, by kind and set, and the order a learner meets them in.
import * as kinds from './kinds.js';
import { shuf as shuffled } from '../../shared/shuffle.js';
import * as t from '../text/t.js';

var KINDS = kinds.KINDS, metalOf = kinds.metalOf;
// The sets a learner can choose; holds(card) says whether a card belongs to the set.
// label: its name in the language the page speaks now.
var SETS = [
  { id: 'mono', holds: function (c) { return c.set === 'mono'; } },
  { id: 'poly', holds: function (c) { return c.set === 'poly'; } },
  { id: 'tm', holds: function (c) { return c.set === 'tm'; } },
  { id: 'all', holds: function () { return true; } }
];
SETS.forEach(function (s) {
  Object.defineProperty(s, 'label', { enumerable: true, get: function () { return t.text('cards.set.' + s.id); } });
});

// Every card of every kind, made when the flashcards first need them rather than while the page loads.
var ALL = null, BYID = null;
function all() {
  if (ALL) return ALL;
  ALL = [];
  KINDS.forEach(function (k) { ALL = ALL.concat(k.cards(k.id)); });
  BYID = {};
  ALL.forEach(function (c) { BYID[c.id] = c; });
  return ALL;
}

// The record of a set; an unknown id throws.
function setOf(id) {
  for (var i = 0; i < SETS.length; i++) if (SETS[i].id === id) return SETS[i];
  throw new Error('unknown card set: ' + id);
}

function inSet(card, set) { return setOf(set).holds(card); }

// The cards of one kind and set in the order new ones are met: the ions every student must know first.
// With random (numbers in [0, 1), one source per learner and session) the order is shuffled: the groups
// of the ion table take turns in a shuffled order, each group's own cards shuffled, its core cards first,
// so the first cards of a large set reach every group.
function deck(kind, set, random) {
  var k = kinds.kindOf(kind), s = setOf(set);
  var mine = all().filter(function (c) { return c.kind === k.id && s.holds(c); });
  var core = function (c) { return c.core; }, rest = function (c) { return !c.core; };
  if (!random) return mine.filter(core).concat(mine.filter(rest));
  var groups = [], by = {};
  mine.forEach(function (c) {
    if (!by[c.group]) { by[c.group] = []; groups.push(c.group); }
    by[c.group].push(c);
  });
  var queues = shuffled(groups, random).map(function (g) {
    return shuffled(by[g].filter(core), random).concat(shuffled(by[g].filter(rest), random));
  });
  var out = [];
  for (var n = 0; out.length < mine.length; n++) {
    queues.forEach(function (q) { if (n < q.length) out.push(q[n]); });
  }
  return out;
}

function byId(id) {
  all();
  return Object.prototype.hasOwnProperty.call(BYID, id) ? BYID[id] : null;
}

export { KINDS, SETS, all, deck, byId, inSet, setOf, metalOf };
