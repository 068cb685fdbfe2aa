// The converter's steps and messages in a language, from the chem section of the interface catalogues:
// text(lang, key, params) fills a catalogue value, every parameter escaped unless wrapped in raw(), the
// plural form chosen by the number parameter n. No document, no settings: the language is always given.
import * as lookup from '../ionarium/text/lookup.js';

var raw = lookup.raw, value = lookup.value;

// The value as HTML: parameters escaped, raw() ones as the markup they are; a sentence that starts with a
// parameter written in lower case ("nitrógeno y oxígeno son…") starts with a capital.
function html(lang, key, params) {
  var s = lookup.html(lang, key, params);
  return s.charAt(0).toUpperCase() + s.slice(1);
}

export { html, raw, value };
