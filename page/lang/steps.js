// The converter's steps and messages in a language, from the chem section of the interface catalogues:
// text(lang, key, params) fills a catalogue value, every parameter escaped unless wrapped in raw(), the
// plural form chosen by the number parameter n. No document, no settings: the language is always given.
import * as langs from './langs.js';
import { CATALOGUES } from '../ionarium/text/catalogues.js';
import { esc } from '../notation.js';

function raw(html) { return { html: String(html) }; }

// The catalogue value of a key, its plural form by params.n; an unknown key throws.
function value(lang, key, params) {
  langs.byId(lang);
  var cat = CATALOGUES[lang];
  if (!Object.prototype.hasOwnProperty.call(cat, key)) throw new Error('no text "' + key + '" in the ' + lang + ' catalogue');
  var v = cat[key];
  if (typeof v === 'string') return v;
  var n = params && typeof params.n === 'number' ? params.n : 0;
  var form = new Intl.PluralRules(lang).select(n);
  return Object.prototype.hasOwnProperty.call(v, form) ? v[form] : v.other;
}

// The value as HTML: parameters escaped, raw() ones as the markup they are; a sentence that starts with a
// parameter written in lower case ("nitrógeno y oxígeno son…") starts with a capital.
function html(lang, key, params) {
  var s = value(lang, key, params).replace(/\{([A-Za-z0-9_]+)\}/g, function (all, k) {
    if (!params || !Object.prototype.hasOwnProperty.call(params, k)) throw new Error('text needs the parameter {' + k + '}');
    var p = params[k];
    return p && typeof p === 'object' && typeof p.html === 'string' ? p.html : esc(String(p));
  });
  return s.charAt(0).toUpperCase() + s.slice(1);
}

export { html, raw, value };
