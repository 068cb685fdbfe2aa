// Ionarium's UI script, in the order it starts: the snapshot for the offline copy, the store that keeps
// the settings, the language (from
// the address, the stored choice or the browser) and the page's fixed texts in it, the spelling
// setting, the ion table, the converter, the rules, the worksheets (the tabs open a shared sheet), the
// tabs, the flashcards, the offline copy, copying of formulas, and last the test hook IW, whose
// presence says the page has started.
import '../../shared/snapshot.js';
import './keep.js';
import '../settings/language-pane.js';
import './statics.js';
import '../settings/spelling-pane.js';
import '../ions/ions-pane.js';
import '../convert/convert-pane.js';
import '../rules/rules-pane.js';
import '../sheets/sheet-pane.js';
import './nav.js';
import '../cards/cards-pane.js';
import './offline.js';
import '../../shared/copy.js';
import './hook.js';
