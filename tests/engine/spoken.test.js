// The spoken form of formulas: what assistive technology reads for a formula or ion, and the markup that
// carries it round every formula an HTML text shows.
import test from 'node:test';
import assert from 'node:assert';
import { say, sayHTML, fHTML, ionHTML } from '../../page/notation.js';

test('spoken forms: ions that print alike read apart; brackets, hydrate dot and charge in words', () => {
  const CASES = [
    [['N', -3], 'N, charge 3 minus'], [['N3', -1], 'N 3, charge 1 minus'],
    [['O', -2], 'O, charge 2 minus'], [['O2', -1], 'O 2, charge 1 minus'], [['O2', -2], 'O 2, charge 2 minus'],
    [['CO3', -2], 'C O 3, charge 2 minus'], [['Co', 3], 'Co, charge 3 plus'], [['Hg2', 2], 'Hg 2, charge 2 plus'],
    [['NH4', 1], 'N H 4, charge 1 plus'],
    [['CuSO4·5H2O'], 'Cu S O 4, dot, 5 H 2 O'], [['Na2CO3·10H2O'], 'Na 2 C O 3, dot, 10 H 2 O'],
    [['Al2(SO4)3'], 'Al 2, open bracket, S O 4, close bracket, 3'],
    [['(NH4)2SO4'], 'open bracket, N H 4, close bracket, 2, S O 4'],
    [['K4[Fe(CN)6]'], 'K 4, open square bracket, Fe, open bracket, C N, close bracket, 6, close square bracket'],
    // Unicode forms read as the plain formula does.
    [['SO₄', -2], 'S O 4, charge 2 minus'], [['CuSO₄·5H₂O'], 'Cu S O 4, dot, 5 H 2 O'],
    [[''], ''], [[null], ''],
  ];
  for (const [args, want] of CASES) assert.strictEqual(say(...args), want, JSON.stringify(args));
  // Every ion that prints with the same characters once its marks are dropped reads differently.
  assert.notStrictEqual(say('N', -3), say('N3', -1));
});

test('shown formulas get their spoken form; prose, typed text and formulas without marks stay as they are', () => {
  const said = (label, html) => `<span role="img" aria-label="${label}">${html}</span>`;
  const CASES = [
    [ionHTML({ f: 'N', q: -3 }), said('N, charge 3 minus', 'N<sup>3−</sup>')],
    ['Name the ion <b>' + ionHTML({ f: 'N3', q: -1 }) + '</b>.', 'Name the ion <b>' + said('N 3, charge 1 minus', 'N<sub>3</sub><sup>−</sup>') + '</b>.'],
    // A bracket round the formula in the sentence stays outside it; the formula's own brackets inside.
    ['iron(III) (Fe<sup>3+</sup>) and ' + fHTML('(NH4)2SO4') + '.',
      'iron(III) (' + said('Fe, charge 3 plus', 'Fe<sup>3+</sup>') + ') and ' +
      said('open bracket, N H 4, close bracket, 2, S O 4', '(NH<sub>4</sub>)<sub>2</sub>SO<sub>4</sub>') + '.'],
    // A hydrate's water count full size or as a subscript.
    ['CuSO<sub>4</sub>·5H<sub>2</sub>O', said('Cu S O 4, dot, 5 H 2 O', 'CuSO<sub>4</sub>·5H<sub>2</sub>O')],
    [fHTML('CuSO4·5H2O'), said('Cu S O 4, dot, 5 H 2 O', fHTML('CuSO4·5H2O'))],
    ['<a class="ex" href="#convert=Al2(SO4)3">' + fHTML('Al2(SO4)3') + '</a>',
      '<a class="ex" href="#convert=Al2(SO4)3">' + said('Al 2, open bracket, S O 4, close bracket, 3', fHTML('Al2(SO4)3')) + '</a>'],
    ['Check: 2 × (+3) + 3 × (−2) = 6 − 6 = 0 ✓', 'Check: 2 × (+3) + 3 × (−2) = 6 − 6 = 0 ✓'],
    ['Cation: NaCl, not Cation2', 'Cation: NaCl, not Cation2'],
    ['Read as a formula: <span class="typed">&lt;sub&gt;2&lt;/sub&gt;</span>', 'Read as a formula: <span class="typed">&lt;sub&gt;2&lt;/sub&gt;</span>'],
  ];
  for (const [html, want] of CASES) assert.strictEqual(sayHTML(html), want, html);
});
