// A worksheet's compounds named in a language. A sheet's items are the same in every language (the
// generator draws formulas, and keeps the engine's English names); what the sheet shows, what its key
// gives and what an export accepts are the language's names, from the chemistry interface. English
// names keep the page's spelling (US or UK) and every form the page reads; in another language the key
// and the exports take the language's accepted names that its converter reads back as the item's
// compound, and the English ones too when the learner asks for English beside.
import * as chem from '../../lang/chem.js';
import * as spelling from '../settings/spelling.js';
import * as alternatives from '../../alternatives.js';

function uniq(list) {
  return list.filter(function (x, i) { return x && list.indexOf(x) === i; });
}
function yes() { return true; }

// How many other names a key gives beside the preferred one, at most: the first the chemistry lists (its
// order puts the forms schools use first), leaving out those written with digits (a charge number,
// cobre(2+); a ratio, —agua (1/5)), which no class's key gives. What the key gives, the exports accept.
var KEY_OTHERS = 3;
function keyed(n) { return !/[0-9]/.test(n); }

// Whether the converter in lang reads a name as the compound f.
function readsAs(lang, name, f) {
  var c = chem.convert(lang, name, yes);
  return !!(c.res && !c.res.err && c.res.f === f);
}

// Every English name the page accepts for an item: its name and other name in every spelling the reader
// reads, and the other names the converters read back as the same compound.
function englishAnswers(it, sp) {
  return uniq([spelling.spell(it.name, sp)].concat(spelling.forms(it.name), it.alt ? spelling.forms(it.alt) : [],
    [].concat.apply([], alternatives.sheetNames(it.f).map(spelling.forms))));
}

// An item's names in lang: { name (the one the sheet asks and the key gives first), others (the other
// names the key gives: in English the other name, in another language at most KEY_OTHERS), en (the English name to show beside, or null), answers (every name an export
// accepts, name first) }. en: whether English names are shown beside and accepted (never in English).
function names(it, lang, sp, en) {
  if (lang === 'en') {
    return { name: spelling.spell(it.name, sp), others: it.alt ? [spelling.spell(it.alt, sp)] : [], en: null,
      answers: englishAnswers(it, sp) };
  }
  var all = chem.accepts(lang, it.f);
  var name = all.length ? all[0] : spelling.spell(it.name, sp);
  var others = uniq(all.slice(1)).filter(function (n) { return n !== name && keyed(n) && readsAs(lang, n, it.f); }).slice(0, KEY_OTHERS);
  var answers = [name].concat(others);
  if (en) answers = answers.concat(englishAnswers(it, sp).filter(function (n) { return readsAs(lang, n, it.f); }));
  return { name: name, others: others, en: en ? spelling.spell(it.name, sp) : null, answers: uniq(answers) };
}

export { names, readsAs, KEY_OTHERS };
