'use strict';
// Loads the first script of the built page into a fresh context, as the browser runs it.
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const PAGE = process.env.QUENTOR_PAGE || path.join(__dirname, '..', '..', 'build', 'OVT_Quentor.html');

function firstScript(html) {
  const m = /<script>([\s\S]*?)<\/script>/.exec(html);
  if (!m) throw new Error('the page has no inline script');
  return m[1];
}

// Returns { ELS, IONS, ENG } from a new context each call.
function loadEngine() {
  const html = fs.readFileSync(PAGE, 'utf8');
  const ctx = vm.createContext({});
  return vm.runInContext(firstScript(html) + '\n;({ ELS, IONS, ENG })', ctx, { filename: 'first-script.js' });
}

module.exports = { PAGE, loadEngine, firstScript };
