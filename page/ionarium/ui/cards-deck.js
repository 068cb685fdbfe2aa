// Flashcards: every card of the ion table, by kind and set, with the answers taken from the data and the engine.
import { IONS, ENG } from '../../ui/globals.js';

var KINDS = [
  { id: 'nf', label: 'Name → formula with charge' },
  { id: 'fn', label: 'Formula → name' },
  { id: 'mq', label: 'Metal → its charge(s)' }
];
var SETS = [
  { id: 'mono', label: 'Monatomic ions' },
  { id: 'poly', label: 'Polyatomic ions' },
  { id: 'tm', label: 'Variable-charge metals' },
  { id: 'all', label: 'All ions' }
];

// A metal's atom and how many of it one ion holds: Fe -> Fe, 1; Hg2 -> Hg, 2. Null for anything else.
function metalOf(ion) {
  var m = /^([A-Z][a-z]?)([0-9]*)$/.exec(ion.f);
  if (!m || ion.t !== 'cation' || ion.k === 'poly') return null;
  var el = ENG.EL[m[1]];
  if (!el || el.m !== 'Metal') return null;
  return { s: m[1], per: m[2] === '' ? 1 : parseInt(m[2], 10) };
}

function ionCard(kind, ion) {
  return { id: kind + ':' + ion.f + ':' + ion.q, kind: kind, set: ion.k, core: !!ion.core, ion: ion };
}

// Every card of the three kinds: one per ion of the table for the first two, one per metal for the third.
function build() {
  var cards = [], metals = {}, order = [];
  ['nf', 'fn'].forEach(function (k) {
    IONS.forEach(function (ion) { cards.push(ionCard(k, ion)); });
  });
  IONS.forEach(function (ion) {
    var m = metalOf(ion);
    if (!m) return;
    if (!metals[m.s]) {
      metals[m.s] = { s: m.s, name: ENG.EL[m.s].n.toLowerCase(), ions: [], charges: [], set: 'mono', core: false };
      order.push(m.s);
    }
    var x = metals[m.s];
    x.ions.push(ion);
    // The charge of one metal atom: +1 for each mercury in Hg2 2+, as its Roman numeral says.
    x.charges.push(ion.q / m.per);
    if (ion.k === 'tm') x.set = 'tm';
    if (ion.core) x.core = true;
  });
  order.forEach(function (s) {
    var x = metals[s];
    x.charges.sort(function (a, b) { return a - b; });
    cards.push({ id: 'mq:' + s, kind: 'mq', set: x.set, core: x.core, metal: x });
  });
  return cards;
}

var ALL = build();
var BYID = {};
ALL.forEach(function (c) { BYID[c.id] = c; });

function inSet(card, set) { return set === 'all' || card.set === set; }

// The cards of one kind and set in the order new ones are met: the ions every student must know first.
function deck(kind, set) {
  var mine = ALL.filter(function (c) { return c.kind === kind && inSet(c, set); });
  return mine.filter(function (c) { return c.core; }).concat(mine.filter(function (c) { return !c.core; }));
}

function byId(id) { return Object.prototype.hasOwnProperty.call(BYID, id) ? BYID[id] : null; }

export { KINDS, SETS, ALL, deck, byId, inSet, metalOf };
