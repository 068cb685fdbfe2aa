// Ionarium's UI script, in the order it starts: the snapshot for the offline copy, the ion table, the
// converter, the rules, the tabs, the flashcards, the worksheets, the offline copy, and last the test
// hook IW, whose presence says the page has started.
import '../../ui/snapshot.js';
import './ionpane.js';
import './convert.js';
import './rules.js';
import './nav.js';
import './cards.js';
import './sheet.js';
import './offline.js';
import '../../ui/copy.js';
import './hook.js';
