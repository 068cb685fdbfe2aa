// Ionarium's UI script, in the order it starts: the ion table, the converter, the rules, the tabs,
// the flashcards, the worksheets, and last the test hook IW, whose presence says the page has started.
import './ionpane.js';
import './convert.js';
import './rules.js';
import './nav.js';
import './cards.js';
import './sheet.js';
import './hook.js';
