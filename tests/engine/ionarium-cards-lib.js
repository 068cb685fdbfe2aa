// Ionarium's flashcard and worksheet modules, imported from their sources on lib.js's globals.
export { ELS, IONS, ENG } from './lib.js';
// The settings kept in the flashcards' store, as the page hands it to them when it starts.
import '../../page/ionarium/app/keep.js';
export * as notation from '../../page/notation.js';
export * as cardDeck from '../../page/ionarium/cards/deck.js';
export * as cardSched from '../../page/ionarium/cards/sched.js';
export * as cardStore from '../../page/ionarium/cards/store.js';
export * as cardJudge from '../../page/ionarium/cards/judge.js';
export * as cardFsrs from '../../page/ionarium/cards/fsrs.js';
export * as cardFile from '../../page/ionarium/cards/file.js';
export * as cardClass from '../../page/ionarium/cards/class.js';
export * as cardKinds from '../../page/ionarium/cards/kinds.js';
export * as sheetGen from '../../page/ionarium/sheets/gen.js';
export * as sheetSet from '../../page/ionarium/sheets/set.js';
export * as sheetAddress from '../../page/ionarium/sheets/address.js';
export * as spelling from '../../page/ionarium/settings/spelling.js';

import { ELS, IONS, ENG } from './lib.js';
import * as notation from '../../page/notation.js';
import * as cardDeck from '../../page/ionarium/cards/deck.js';
import * as cardSched from '../../page/ionarium/cards/sched.js';
import * as cardStore from '../../page/ionarium/cards/store.js';
import * as cardJudge from '../../page/ionarium/cards/judge.js';
import * as cardFsrs from '../../page/ionarium/cards/fsrs.js';
import * as cardFile from '../../page/ionarium/cards/file.js';
import * as cardClass from '../../page/ionarium/cards/class.js';
import * as cardKinds from '../../page/ionarium/cards/kinds.js';
import * as sheetGen from '../../page/ionarium/sheets/gen.js';
import * as sheetSet from '../../page/ionarium/sheets/set.js';
import * as sheetAddress from '../../page/ionarium/sheets/address.js';
import * as spelling from '../../page/ionarium/settings/spelling.js';

// { ELS, IONS, ENG, notation, cardDeck, cardSched, cardStore, cardJudge, cardKinds, cardFsrs, cardFile, cardClass }
export function loadCards() {
  return { ELS, IONS, ENG, notation, cardDeck, cardSched, cardStore, cardJudge, cardKinds, cardFsrs, cardFile, cardClass };
}
// { ENG, sheetGen, sheetSet, sheetAddress, spelling }
export function loadSheet() { return { ENG, sheetGen, sheetSet, sheetAddress, spelling }; }
