// Ionarium's UI script, in the order it starts: the snapshot for the offline copy, the spelling
// setting, the ion table, the converter, the rules, the worksheets (the tabs open a shared sheet), the
// tabs, the flashcards, the offline copy, copying of formulas, and last the test hook IW, whose
// presence says the page has started.
import '../../ui/snapshot.js';
import './spellpane.js';
import './ionpane.js';
import './convert.js';
import './rules.js';
import './sheet.js';
import './nav.js';
import './cards.js';
import './offline.js';
import '../../ui/copy.js';
import './hook.js';
