// Flashcards: the kinds of card. Each kind is one record: its id and label, the placeholder of the
// answer field (both from the catalogue), the cards it makes from the ion table, the question, the judge and the right answer.
// The deck, the page and the tests iterate these records; an unknown kind throws.
import { IONS, ENG } from '../../shared/globals.js';
import * as catalog from '../ions/catalog.js';
import * as J from './judge.js';
import * as t from '../text/t.js';

// A metal's atom and how many of it one ion holds: Fe -> Fe, 1; Hg2 -> Hg, 2. Null for anything else.
function metalOf(ion) {
  var m = /^([A-Z][a-z]?)([0-9]*)$/.exec(ion.f);
  if (!m || ion.t !== 'cation' || ion.k === 'poly') return null;
  var el = ENG.EL[m[1]];
  if (!el || el.m !== 'Metal') return null;
  return { s: m[1], per: m[2] === '' ? 1 : parseInt(m[2], 10) };
}

// One card per ion of the table. set: the kind of ion; group: its section of the ion table.
function ionCards(kind) {
  return IONS.map(function (ion) {
    return { id: kind + ':' + ion.f + ':' + ion.q, kind: kind, set: ion.k, group: catalog.sectionOf(ion), core: !!ion.core, ion: ion };
  });
}

// One card per metal of the table, with every charge its ions give one atom.
function metalCards(kind) {
  var metals = {}, order = [];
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
  return order.map(function (s) {
    var x = metals[s];
    x.charges.sort(function (a, b) { return a - b; });
    return { id: kind + ':' + s, kind: kind, set: x.set, group: catalog.sectionOf(x.ions[0]), core: x.core, metal: x };
  });
}

// The ion whose name the answer field's placeholder shows as an example.
var SAMPLE = IONS.filter(function (i) { return i.f === 'SO4' && i.q === -2; })[0];

// label and place are the texts of the language the page speaks now; ask, judge and answer speak the
// language given (a speech of judge.js), the page's when left out.
var KINDS = [
  { id: 'nf', cards: ionCards,
    ask: function (c, sp) { sp = sp || J.speech(); return t.html('cards.ask.nf', { name: sp.chem.ionName(sp.lang, c.ion).name }, sp.lang); },
    judge: function (c, typed, sp) { return J.judgeFormula(c.ion, typed, sp); },
    answer: function (c) { return J.answerFormula(c.ion); } },
  { id: 'fn', cards: ionCards,
    ask: function (c, sp) { sp = sp || J.speech(); return t.html('cards.ask.fn', { ion: t.raw(ENG.ionHTML(c.ion)) }, sp.lang); },
    judge: function (c, typed, sp) { return J.judgeName(c.ion, typed, sp); },
    answer: function (c, sp) { return J.answerName(c.ion, sp); } },
  { id: 'mq', cards: metalCards,
    ask: function (c, sp) {
      sp = sp || J.speech();
      return t.html('cards.ask.mq', { name: sp.chem.elementName(sp.lang, c.metal.s), sym: c.metal.s }, sp.lang);
    },
    judge: function (c, typed, sp) { return J.judgeCharges(c.metal, typed, sp); },
    answer: function (c, sp) { return J.answerCharges(c.metal, sp); } }
];
KINDS.forEach(function (k) {
  Object.defineProperty(k, 'label', { enumerable: true, get: function () { return t.text('cards.kind.' + k.id); } });
  Object.defineProperty(k, 'place', { enumerable: true, get: function () {
    var sp = J.speech();
    return t.text('cards.place.' + k.id, { name: sp.chem.ionName(sp.lang, SAMPLE).bare }, sp.lang);
  } });
});

// The record of a kind; an unknown id throws.
function kindOf(id) {
  for (var i = 0; i < KINDS.length; i++) if (KINDS[i].id === id) return KINDS[i];
  throw new Error('unknown card kind: ' + id);
}

// Judges one typed answer to a card. Null for an empty answer; else { ok, hint } with the hint in HTML.
// sp: the language (judge.js's speech), the page's when left out.
function judge(card, typed, sp) { return kindOf(card.kind).judge(card, typed, sp); }
// The right answer to a card, as HTML.
function answer(card, sp) { return kindOf(card.kind).answer(card, sp); }
// The question of a card, as HTML.
function ask(card, sp) { return kindOf(card.kind).ask(card, sp); }

export { KINDS, kindOf, judge, answer, ask, metalOf };
