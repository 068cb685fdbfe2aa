// The converters' refusals in each language. The engine refuses with an English message (err), a code
// and the facts the message needs (args); in another language the message is the catalogue's text
// 'err.<code>' filled with those facts: formulas in sub- and superscript markup, elements and ions by
// their names in the language, typed text escaped. English shows the engine's own message, which the
// English catalogue says word for word. No refusal makes this throw: a code without a text, or facts
// that do not fit it, give the language's general message 'err.other'. The names come from the caller's
// naming ({ nameOf, elementName, ionName }: the chemistry's, which asks this module for its refusals).
import { ENG, IONS } from '../shared/globals.js';
import * as notation from '../notation.js';
import * as t from '../ionarium/text/lookup.js';
import * as langs from './langs.js';

// How each fact of args is shown, by its key (any other key is typed text, escaped):
//   formula  a plain formula (Ca(OH)2)      facets: (none) markup, u Unicode, name the compound's name
//   element  an element symbol (Fe)         facets: (none) the element's name
//   ion      an ion row's key "f q" (SO4 -2) facets: (none) markup, u Unicode, fu the formula alone in
//            Unicode, name as the ion table heads it, bare as it stands in a compound's name
//   ions     a list of ion keys              the ions one after another, each as err.part.ion, joined by err.part.or
//   text     typed text, or a name from the English tables (enName), shown as it is, escaped
//   count    a count as typed
// A parameter is written {key} or {key_facet}; a capital first letter on the key or the facet ({El},
// {ion_Bare}) gives the text with a capital first letter.
var KIND = { f: 'formula', pair: 'formula', good: 'formula', bad: 'formula', el: 'element', ion: 'ion', ions: 'ions',
  n: 'count', text: 'text', enName: 'text' };

var own = function (o, k) { return Object.prototype.hasOwnProperty.call(o, k); };
function cap(s) { return s.charAt(0).toUpperCase() + s.slice(1); }
function lower1(s) { return s.charAt(0).toLowerCase() + s.slice(1); }

// Ion rows by key, the ion table's first, then the converters' own.
var rows = null;
function ionRow(key) {
  if (!rows) {
    rows = new Map();
    IONS.concat(ENG.CATS, ENG.ANS).forEach(function (i) { if (!rows.has(i.f + ' ' + i.q)) rows.set(i.f + ' ' + i.q, i); });
  }
  var row = rows.get(String(key));
  if (!row) throw new Error('no ion ' + key);
  return row;
}

function facetless(facet, kind) { if (facet) throw new Error('no facet ' + facet + ' of a ' + kind); }

var SHOW = {
  formula: function (lang, v, facet, chem) {
    if (facet === 'u') return notation.uSub(String(v));
    if (facet === 'name') {
      var named = chem.nameOf(lang, String(v));
      if (!named) throw new Error('no name for ' + v);
      return named.name;
    }
    facetless(facet, 'formula');
    return t.raw(notation.fHTML(String(v)));
  },
  element: function (lang, v, facet, chem) { facetless(facet, 'element'); return chem.elementName(lang, String(v)); },
  ion: function (lang, v, facet, chem) {
    var row = ionRow(v);
    if (facet === 'u') return notation.uSub(row.f) + notation.uChg(row.q);
    if (facet === 'fu') return notation.uSub(row.f);
    if (facet === 'name') return chem.ionName(lang, row).name;
    if (facet === 'bare') return chem.ionName(lang, row).bare;
    facetless(facet, 'ion');
    return t.raw(notation.ionHTML(row));
  },
  ions: function (lang, v, facet, chem) {
    facetless(facet, 'list of ions');
    if (!Array.isArray(v) || !v.length) throw new Error('no ions');
    return t.raw(v.map(function (k) { return fill(lang, 'err.part.ion', { ion: k }, chem); }).reduce(function (a, b) {
      return t.html(lang, 'err.part.or', { a: t.raw(a), b: t.raw(b) });
    }));
  },
  count: function (lang, v, facet) { facetless(facet, 'count'); return String(v); },
  text: function (lang, v, facet) { facetless(facet, 'text'); return String(v); }
};

// One parameter of a text, from the facts: {el}, {El}, {f_name}, {ion_Bare}.
function param(lang, args, name, chem) {
  var us = name.indexOf('_'), key = us < 0 ? name : name.slice(0, us), facet = us < 0 ? '' : name.slice(us + 1);
  var up = /^[A-Z]/.test(key) || /^[A-Z]/.test(facet);
  key = lower1(key);
  facet = lower1(facet);
  if (!own(args, key)) throw new Error('no fact ' + key);
  var v = SHOW[own(KIND, key) ? KIND[key] : 'text'](lang, args[key], facet, chem);
  if (up) {
    if (typeof v !== 'string') throw new Error('{' + name + '} is markup');
    v = cap(v);
  }
  return v;
}

// The catalogue's text for key in the language, its parameters filled from the facts.
function fill(lang, key, args, chem) {
  var params = {}, tpl = t.value(lang, key, {}), re = /\{([A-Za-z0-9_]+)\}/g, m;
  while ((m = re.exec(tpl)) !== null) if (!own(params, m[1])) params[m[1]] = param(lang, args, m[1], chem);
  return t.html(lang, key, params);
}

// The refusal res ({ err, code, args }) as the catalogue says it in the language, English included.
function message(lang, res, chem) {
  langs.byId(lang);
  var code = res && typeof res.code === 'string' ? res.code : '';
  var args = res && res.args && typeof res.args === 'object' ? res.args : {};
  if (/^[a-z0-9]+(-[a-z0-9]+)*$/.test(code) && t.has('err.' + code)) {
    try { return fill(lang, 'err.' + code, args, chem); } catch (e) { /* the general message below */ }
  }
  return t.html(lang, 'err.other', {});
}

// The refusal res as HTML in the language: in English the engine's own message.
function refusal(lang, res, chem) {
  langs.byId(lang);
  if (lang === 'en' && res && typeof res.err === 'string') return res.err;
  return message(lang, res, chem);
}

export { refusal, message, KIND };
