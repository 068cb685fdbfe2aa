// Chemistry in each of Ionarium's languages: names of elements, ions, acids and compounds written from
// the language's names table and grammar record, names read back into formulas, and the converter's
// answer in the language. English answers are the engine's own. Every function takes the language id
// first; an unknown id throws. None touches a document; the converters never throw for any text.
//
// (First cut: every language answers in English until its names table and grammar record are in.)
import { ENG } from '../shared/globals.js';
import * as langs from './langs.js';

function check(lang) { langs.byId(lang); return lang; }

// An element's name in the language, lower case where the language writes it so: Fe → "hierro".
function elementName(lang, sym) { check(lang); return ENG.EL[sym] ? ENG.EL[sym].n.toLowerCase() : sym; }

// An ion row's names: { name (as the ion table heads it: "ion sulfato", "Sulfat-Ion"), bare (as it
// stands in a compound's name: "sulfato"), others (other accepted names, traditional ones included) }.
function ionName(lang, ion) {
  check(lang);
  return { name: ion.n, bare: ENG.bare(ion.n), others: ion.old ? [ion.old] : [] };
}

// An anion row's acid in the language, or null when it has none.
function acidName(lang, ion) { check(lang); return ion.acid || null; }

// An ion row's note for the learner in the language, or null.
function ionNote(lang, ion) { check(lang); return ion.note || null; }

// A compound's name from its formula: { name (the one IUPAC's recommendations in the language prefer),
// alts (every other accepted name), type }, or null when the converter refuses the formula.
function nameOf(lang, f) {
  check(lang);
  var r = ENG.formulaToName(f);
  return r && r.name ? { name: r.name, alts: [r.alt, r.alt2].filter(Boolean), type: r.type } : null;
}

// Every name of a compound the language accepts as an answer (the preferred one first).
function accepts(lang, f) {
  var r = nameOf(lang, f);
  return r ? [r.name].concat(r.alts) : [];
}

// The converter in the language, for any text: { name (whether the text was read as a name), res }, res
// null for an empty text, else a result { f, name, type, steps (HTML), alt, alt2, en (the English name) }
// or a refusal { err (HTML) }. A name typed in the language or in English is read.
function convert(lang, text, isName) {
  check(lang);
  var s = String(text == null ? '' : text);
  if (s.trim() === '') return { name: false, res: null };
  var name = isName(s);
  var res = name ? ENG.nameToFormula(s) : ENG.formulaToName(s);
  return { name: name, res: res };
}

// The ion row a typed ion name means in the language (or in English), or null.
function readIonName(lang, text) {
  check(lang);
  var t = String(text == null ? '' : text).trim().toLowerCase().replace(/ ion$/, '');
  for (var i = 0; i < ENG.CATS.length + ENG.ANS.length; i++) {
    var ion = i < ENG.CATS.length ? ENG.CATS[i] : ENG.ANS[i - ENG.CATS.length];
    if (ENG.bare(ion.n) === t) return ion;
  }
  return null;
}

export { elementName, ionName, acidName, ionNote, nameOf, accepts, convert, readIonName };
