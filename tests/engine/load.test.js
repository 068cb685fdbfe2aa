'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { loadEngine } = require('./lib');

test('the first script defines the data tables and the engine, and touches no document', () => {
  const { ELS, IONS, ENG } = loadEngine();  // no document in the context: any use of it would throw
  assert.ok(Array.isArray(ELS));
  assert.ok(Array.isArray(IONS));
  assert.deepStrictEqual(Object.keys(ENG), [
    'formulaToName', 'nameToFormula', 'ionicFormula', 'unit', 'fHTML', 'ionHTML', 'CATS', 'ANS', 'EL', 'ELN',
    'gcd', 'genCat', 'bare', 'acidOf', 'PRE', 'IDE', 'NONMET', 'FIXED', 'QOK']);
});
