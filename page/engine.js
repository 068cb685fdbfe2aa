// Nomenclature engine: built once from ELS and IONS when the page loads; its 19 members, in this
// order, are the interface that the tools and the sibling pages read. Steps and messages are both
// HTML, with typed text escaped.
//
// Short names used across the engine:
//   f    plain formula (ASCII digits, brackets, "·" before a hydrate's water): Al2(SO4)3
//   q    signed charge, never 0             n     name; an ion's ends in " ion"
//   t    "cation" or "anion"                k     kind: "mono", "poly", or "tm" (variable-charge metal)
//   old  traditional name                   core  in the drill and quiz pools (the legend of ions.js has the rest)
//   whole  kept as one unit in formulas (Hg2, O2)   acid, acidf, noacid  an anion's acid, or none
//   nc, na   cation and anion units in a formula
//   EL, ELN  elements by symbol, by lower-case name
//   CATS, ANS  cations and anions the engine knows (ANS also holds XAN, the converters' extra anions)
//   FIXED  symbols of fixed-charge metals   POLYF  formulas of polyatomic ions
//   QOK    charges a generated cation may take; COMMONQ  the common ones (both from metals.js and the
//          ion rows); MULTI  metals whose names need a Roman numeral; ROM  Roman numerals by charge
//   PRE    Greek count prefixes; HYD  hydrate prefixes; IDE  -ide names of nonmetals by symbol
//   NETW, COMMON, MIXED  network solids, common names, mixed oxides, by formula
//   ACIDROOT  acid root by anion name; ACIDF  acids not written H + anion (both from the anion rows);
//   ACIDALT  other acid spellings; WHOLE_AT  the cations kept whole, by element and charge per atom
//   CATN, ANN  name indices: [lower-case name, ion] pairs
//   genCat  generated variable-charge cation; acidOf  an anion's acid; bare  a name without " ion"
//   ACID_BY_F, ACID_BY_NAME  { anion, acid } by acid formula, by acid name (first anion in ANS order)
//   verdict  what the compounds table says of a compound: { known }, { why } or null (not listed)
//   bond     the structure the table states: 'molecules', 'giant' or ''; ONE  metals of one charge only
import * as notation from './notation.js';
import * as compose from './engine/compose.js';
import * as toName from './engine/to-name.js';
import * as toFormula from './engine/to-formula.js';

// The interface. The two converters answer with a record or null and never throw; the steps of a
// result and the err of a refusal are both HTML fragments (ions and formulas in sub- and superscript
// markup, any typed text repeated in them escaped), to be shown as HTML, never as plain text. A refusal
// is { err, code, args }: err the English message, code what it refuses, args the facts the message
// needs (formulas, element symbols, ion keys "f q", counts, the typed text), from which lang/refusals.js
// says it in any language.
export const ENG = {
  formulaToName: toName.formulaToName, nameToFormula: toFormula.nameToFormula,
  ionicFormula: compose.ionicFormula, unit: compose.unit, fHTML: notation.fHTML, ionHTML: notation.ionHTML,
  CATS: compose.CATS, ANS: compose.ANS, EL: compose.EL, ELN: compose.ELN, gcd: compose.gcd,
  genCat: compose.genCat, bare: compose.bare, acidOf: compose.acidOf,
  PRE: compose.PRE, IDE: compose.IDE, NONMET: compose.NONMET, FIXED: compose.FIXED, QOK: compose.QOK
};
