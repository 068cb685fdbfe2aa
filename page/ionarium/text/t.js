// Interface texts from the chosen language's catalogue (or from the one given as lang): html() gives
// markup with every parameter escaped (raw() passes markup), text() plain text. The lookup itself is
// lookup.js's.
import * as language from '../settings/language.js';
import * as lookup from './lookup.js';

var raw = lookup.raw, has = lookup.has, value = lookup.value;

function html(key, params, lang) { return lookup.html(lang || language.current(), key, params); }
function text(key, params, lang) { return lookup.text(lang || language.current(), key, params); }

export { html, text, raw, has, value };
