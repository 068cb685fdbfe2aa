// The converter's decisions that need no document: whether a text is a formula or a name, and the
// answer for it in a language (the chosen one unless another is given).
import * as limits from '../../shared/limits.js';
import { txt } from '../../notation.js';
import * as chem from '../../lang/chem.js';
import * as language from '../settings/language.js';

// A name has a run of three lower-case letters (sulfate, water, óxido), or two words of letters, any
// alphabet's, the second maybe an elided one-letter word (IRON(III) SULPHATE, CHLORURE D'ALUMINIUM,
// OXYDE D'ÉTAIN). Anything else is read as a formula: NaCl, Fe2(SO4)3, so4, SO4 2-, Kcl.
function isName(text) {
  var s = txt(text);
  return /\p{Ll}{3}/u.test(s) || /\p{L}{2}\)?\s+\(?(\p{L}{2}|\p{L}['’]\p{L})/u.test(s);
}

// { name: true/false, res: the answer }, res being null for an empty text: in English the engine's own
// answer; in another language the same answer written in it, with the English name as res.en.
function run(text, lang) {
  return chem.convert(lang || language.current(), txt(text), isName);
}

// The catalogue key of the words shown for a result's type. A covalent compound is not always molecular
// (SiO₂, V₂O₅ are giant structures): the steps say which.
var KIND = { ionic: 'convert.kind.ionic', covalent: 'convert.kind.covalent', acid: 'convert.kind.acid',
  common: 'convert.kind.common', hydrate: 'convert.kind.hydrate' };

// The examples: formulas as they are in every language; names in English as listed, in another language
// the name it prefers for each formula of NAMED (an example the language cannot name is left out).
var FORMULAS = ['Fe2(SO4)3', 'CuSO4·5H2O', 'N2O5', 'H2SO4', 'Hg2Cl2', 'NH4NO3', 'K3[Fe(CN)6]', 'HCl'];
var NAMED = [
  { f: 'Fe2(SO4)3', en: 'iron(III) sulfate' }, { f: 'CuSO4·5H2O', en: 'copper(II) sulfate pentahydrate' },
  { f: 'N2O5', en: 'dinitrogen pentoxide' }, { f: 'H2SO4', en: 'sulfuric acid' }, { f: 'FeCl3', en: 'ferric chloride' },
  { f: 'NaHCO3', en: 'sodium bicarbonate' }, { f: '(NH4)2SO4', en: 'ammonium sulfate' }, { f: 'Hg2Cl2', en: 'mercury(I) chloride' }
];
function exampleNames(lang) {
  return NAMED.map(function (x) {
    if (lang === language.DEFAULT) return x.en;
    var r = chem.nameOf(lang, x.f);
    return r ? r.name : null;
  }).filter(Boolean);
}

// The address that opens the converter on a text (#convert=…), so that a link can share a query; it
// carries the language where an address names one.
function link(text) { return '#convert=' + encodeURIComponent(limits.wellFormed(text)) + language.param(); }

export { isName, run, KIND, link, FORMULAS, NAMED, exampleNames };
