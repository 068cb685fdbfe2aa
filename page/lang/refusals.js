// The converters' refusals in each language: the engine refuses with an English message and a code;
// the message in another language is the catalogue's text for that code. (First cut: English.)
import * as langs from './langs.js';

// The refusal res ({ err, code, args }) as HTML in the language.
function refusal(lang, res) { langs.byId(lang); return res.err; }

export { refusal };
