// Formulas as Ionarium reads them aloud: the shared spoken form (notation.say) with the words of the
// chosen language's catalogue ("S O 4, carga 2 menos"). The lesson keeps its English words.
import * as notation from '../../notation.js';
import * as t from './t.js';
import * as language from '../settings/language.js';

var KEYS = ['open', 'close', 'openSquare', 'closeSquare', 'dot', 'plus', 'minus'];

// The words record of a language (the chosen one when left out), as notation.say takes it.
function words(lang) {
  var l = lang || language.current(), w = {};
  // The charge words keep their {n} for say() to fill.
  KEYS.forEach(function (k) { w[k] = t.value(l, 'spoken.' + k); });
  return w;
}

function say(f, q, lang) { return notation.say(f, q, words(lang)); }
function sayF(html, f, q, lang) { return notation.sayF(html, f, q, words(lang)); }
function sayHTML(html, lang) { return notation.sayHTML(html, words(lang)); }

export { words, say, sayF, sayHTML };
