// The catalogues' texts in a language given: the value of a key (its plural form chosen by the number
// parameter n), as HTML with every parameter escaped (a parameter wrapped in raw() goes in as the markup
// it is), or as plain text, the catalogue's markup dropped and parameters as they are. No settings and
// no document: the chemistry's steps and refusals read it with the language they are asked in, the
// panes through t.js in the chosen one. An unknown key throws.
import * as langs from '../../lang/langs.js';
import { CATALOGUES } from './catalogues.js';
import { esc } from '../../notation.js';

function raw(html) { return { html: String(html) }; }

// The catalogue's value for a key in a language, its plural form chosen by params.n.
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

function fill(v, params, asHTML) {
  return v.replace(/\{([A-Za-z0-9_]+)\}/g, function (all, k) {
    if (!params || !Object.prototype.hasOwnProperty.call(params, k)) throw new Error('text needs the parameter {' + k + '}');
    var p = params[k];
    if (p && typeof p === 'object' && typeof p.html === 'string') return asHTML ? p.html : p.html.replace(/<[^>]*>/g, '');
    return asHTML ? esc(String(p)) : String(p);
  });
}

function html(lang, key, params) { return fill(value(lang, key, params), params, true); }
function text(lang, key, params) { return fill(value(lang, key, params).replace(/<[^>]*>/g, ''), params, false); }
function has(key) { return Object.prototype.hasOwnProperty.call(CATALOGUES.en, key); }

export { raw, value, html, text, has };
