'use strict';
// The exact texts the lesson's tools show, shared by the Node and the browser tests of the same tools.

// Practice drill: the hints by their number in the cascade.
const HINT = {
  1: 'Capital letters matter: each element symbol starts with a capital letter (Co is cobalt, CO is carbon monoxide).',
  2: 'Mercury(I) is the Hg₂²⁺ ion: keep the Hg₂ unit and do not reduce it.',
  3: 'The salt is right; check the hydrate part: the prefix gives the number of H₂O after the dot.',
  // True wherever it fires: CaOH2 for Ca(OH)2 has the right symbols and numbers, but not the right atoms.
  4: 'The symbols and numbers are right but the brackets are not: brackets go round a polyatomic ion only when there is more than one of it, with the subscript outside.',
  '5a': 'Same atoms, but write the cation first and keep each polyatomic ion together.',
  '5b': 'Brackets are used only round a polyatomic ion that appears more than once.',
  6: 'Right ratio but not the lowest whole numbers — reduce the subscripts.',
  8: 'Acids: one H⁺ for each negative charge of the anion.',
  9: 'Hydrate: formula of the salt, then ·, then the number of H₂O from the prefix.',
  10: 'Covalent: write each prefix number as the subscript of that element; do not reduce.',
};
const charges = (c, a) => `Check the charges: ${c} and ${a} must add up to zero.`;

// Criss-cross builder: the steps whose text does not depend on the pair.
const SUB1 = 'A subscript of 1 is not written.';
const HG = 'Mercury(I) is the pair Hg₂²⁺; treat "Hg₂" as one unit and never split it.';
const PER = 'The peroxide ion O₂²⁻ is one unit: never split it or reduce the O₂.';
const SUPER = 'The superoxide ion O₂⁻ is one unit: never split it or reduce the O₂.';
const cross = (qa, qc, x) => `Cross over the charge numbers (without signs): the anion's ${qa} becomes the cation's subscript and the cation's ${qc} becomes the anion's subscript → ${x}.`;

module.exports = { HINT, charges, SUB1, HG, PER, SUPER, cross };
