'use strict';
// Loads Ionarium's flashcard and worksheet modules from their sources as the build includes them:
// each file run with the names it needs (the engine, the notation module, the modules before it).
const { loadEngine, loadModule } = require('./lib');

// { ELS, IONS, ENG, notation, cardDeck, cardSched, cardStore, cardJudge }
function loadCards() {
  const { ELS, IONS, ENG } = loadEngine();
  const notation = loadModule('notation.js');
  const cardDeck = loadModule('ionarium/ui/cards-deck.js', { IONS, ENG });
  const cardSched = loadModule('ionarium/ui/cards-sched.js');
  const cardStore = loadModule('ionarium/ui/cards-store.js', { cardSched });
  const cardJudge = loadModule('ionarium/ui/cards-judge.js', { IONS, ENG, notation });
  return { ELS, IONS, ENG, notation, cardDeck, cardSched, cardStore, cardJudge };
}

// { ENG, sheetGen }
function loadSheet() {
  const { ENG } = loadEngine();
  return { ENG, sheetGen: loadModule('ionarium/ui/sheet-gen.js', { ENG }) };
}

module.exports = { loadCards, loadSheet };
