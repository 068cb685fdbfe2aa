// Spaced review in five boxes: a missed card drops to box 1 and comes back after a few cards; each right
// answer moves it up a box and further away. The clock is the number of answers given.
var TOP = 5;
// Cards to wait after an answer, by the box the card lands in.
var GAP = [0, 3, 6, 15, 40, 100];
// From this box on a card counts as known: right at least twice in a row.
var KNOWN = 3;

function fresh() { return { n: 0, c: {} }; }

function has(prog, id) { return Object.prototype.hasOwnProperty.call(prog.c, id); }

// Records one answer; returns the card's new box.
function record(prog, id, ok) {
  var box = ok ? Math.min((has(prog, id) ? prog.c[id][0] : 1) + 1, TOP) : 1;
  prog.n += 1;
  prog.c[id] = [box, prog.n + GAP[box]];
  return box;
}

function known(prog, id) { return has(prog, id) && prog.c[id][0] >= KNOWN; }

// The next card of a deck: the card longest due; else the first card never seen; else the card due
// soonest. The card just shown is not shown again straight away while the deck has another one.
function next(deck, prog, lastId) {
  var pool = deck.length > 1 ? deck.filter(function (c) { return c.id !== lastId; }) : deck;
  var due = null, fresh = null, soon = null;
  pool.forEach(function (c) {
    if (!has(prog, c.id)) {
      if (!fresh) fresh = c;
      return;
    }
    var d = prog.c[c.id][1];
    if (d <= prog.n && (!due || d < prog.c[due.id][1])) due = c;
    if (!soon || d < prog.c[soon.id][1]) soon = c;
  });
  return due || fresh || soon || null;
}

function count(deck, prog) {
  return deck.filter(function (c) { return known(prog, c.id); }).length;
}

export { TOP, GAP, KNOWN, fresh, record, known, next, count };
