// The built pages' first script: the data tables and the engine as the browser runs them, the same as
// the modules the other Node tests import.
import test from 'node:test';
import assert from 'node:assert';
import fs from 'node:fs';
import vm from 'node:vm';
import { ENG, PAGE, IONARIUM } from './lib.js';

const KEYS = ['formulaToName', 'nameToFormula', 'ionicFormula', 'unit', 'fHTML', 'ionHTML', 'CATS', 'ANS', 'EL',
  'ELN', 'gcd', 'genCat', 'bare', 'acidOf', 'PRE', 'IDE', 'NONMET', 'FIXED', 'QOK'];

// The text of the first inline script of an HTML document.
function firstScript(html) {
  const m = /<script>([\s\S]*?)<\/script>/.exec(html);
  if (!m) throw new Error('the page has no inline script');
  return m[1];
}

test('the engine module hands out its 19 members in their order', () => {
  assert.deepStrictEqual(Object.keys(ENG), KEYS);
});

for (const [label, file] of [['lesson', PAGE], ['Ionarium', IONARIUM]]) {
  test(`${label}: the first script defines ELS, IONS and ENG as constants, sets nothing on the global object and touches no document`,
    { skip: !fs.existsSync(file) && 'no built page' }, () => {
      const ctx = vm.createContext({});  // no document: any use of one would throw
      vm.runInContext(firstScript(fs.readFileSync(file, 'utf8')), ctx);
      assert.deepStrictEqual(Object.keys(ctx), []);
      const [els, ions, eng] = vm.runInContext('[ELS, IONS, ENG]', ctx);
      assert.strictEqual(els.length, 86);
      assert.ok(ions.length > 100);
      assert.deepStrictEqual(Object.keys(eng), KEYS);
      for (const f of ['Al2(SO4)3', 'CuSO4·5H2O', 'N2O5', 'HNO3']) {
        assert.deepStrictEqual(JSON.parse(JSON.stringify(eng.formulaToName(f))),
          JSON.parse(JSON.stringify(ENG.formulaToName(f))), f);
      }
      // Strict mode: an assignment to an undeclared name throws.
      assert.throws(() => vm.runInContext(firstScript(fs.readFileSync(file, 'utf8')).replace(
        "'use strict';\n", "'use strict';\nundeclaredName = 1;\n"), vm.createContext({})), /not defined/);
    });
}
