'use strict';
// Loads Ionarium's page modules as the build does: the built page's first script (data and engine),
// then each module file from page/ in a context whose globals are the names it needs.
const fs = require('fs');
const path = require('path');
const vm = require('vm');
const { firstScript } = require('./lib');

const PAGE = process.env.QUENTOR_IONARIUM || path.join(__dirname, '..', '..', 'build', 'ionarium', 'index.html');
const SRC = path.join(__dirname, '..', '..', 'page');

// A fresh context holding ELS, IONS and ENG, plus the named modules, loaded in the order given.
// Each file must stand verbatim in the built page's second script.
function loadModules(files, extra = {}) {
  const html = fs.readFileSync(PAGE, 'utf8');
  const second = (html.match(/<script>[\s\S]*?<\/script>/g) || [])[1] || '';
  const ctx = vm.createContext(Object.assign({}, extra));
  vm.runInContext(firstScript(html), ctx, { filename: 'first-script.js' });
  const out = { ENG: vm.runInContext('ENG', ctx), IONS: vm.runInContext('IONS', ctx) };
  for (const f of files) {
    const src = fs.readFileSync(path.join(SRC, f), 'utf8').replace(/\n+$/, '');
    if (!second.includes(src)) throw new Error(`the built page does not carry ${f}`);
    vm.runInContext(src, ctx, { filename: f });
    const name = /^var (\w+) =/m.exec(src)[1];
    out[name] = vm.runInContext(name, ctx);
  }
  return out;
}

const CARDS = ['ionarium/ui/cards-kit.js', 'ionarium/ui/cards-deck.js', 'ionarium/ui/cards-sched.js',
  'ionarium/ui/cards-store.js', 'ionarium/ui/cards-judge.js'];
const SHEET = ['ionarium/ui/sheet-gen.js'];

module.exports = { PAGE, loadModules, CARDS, SHEET };
