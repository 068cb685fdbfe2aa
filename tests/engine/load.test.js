'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const { loadEngine, loadModule, frameScripts, source, firstScript, PAGE } = require('./lib');

test('the first script defines the data tables and the engine, and touches no document', () => {
  const { ELS, IONS, ENG } = loadEngine();  // no document in the context: any use of it would throw
  assert.ok(Array.isArray(ELS));
  assert.ok(Array.isArray(IONS));
  assert.deepStrictEqual(Object.keys(ENG), [
    'formulaToName', 'nameToFormula', 'ionicFormula', 'unit', 'fHTML', 'ionHTML', 'CATS', 'ANS', 'EL', 'ELN',
    'gcd', 'genCat', 'bare', 'acidOf', 'PRE', 'IDE', 'NONMET', 'FIXED', 'QOK']);
});

test('the loader reads what the build writes: the built first script is the sources, expanded', { skip: !fs.existsSync(PAGE) && 'no built page' }, () => {
  const built = firstScript(fs.readFileSync(PAGE, 'utf8'));
  assert.strictEqual(built, '\n' + frameScripts('index.html')[0].map(source).join('\n') + '\n');
});

test('a module loaded without one of its needs is refused with the missing name', () => {
  assert.throws(() => loadModule('ui/lists.js', {}), /ui\/lists\.js needs ENG/);
  assert.throws(() => loadModule('engine/to-name.js', { notation: {} }), /needs compose/);
});
