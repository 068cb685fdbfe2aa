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

// ---- Seams for the engine's private names and the UI's notation functions ----

// Like loadEngine, plus scope(name): the engine's own value of a private name (POLYF, norm, ...),
// read through a reader added to the interface of this test copy only.
function loadEngineScope() {
  const src = firstScript(fs.readFileSync(PAGE, 'utf8'));
  const at = src.lastIndexOf('\nreturn {');
  if (at < 0) throw new Error('the engine has no interface object');
  const patched = src.slice(0, at) + '\nreturn { __scope: function (n) { return eval(n); },' +
    src.slice(at + '\nreturn {'.length);
  const r = vm.runInContext(patched + '\n;({ ELS, IONS, ENG })', vm.createContext({}), { filename: 'first-script.js' });
  const scope = r.ENG.__scope;
  delete r.ENG.__scope;
  return { ELS: r.ELS, IONS: r.IONS, ENG: r.ENG, scope };
}

// The UI's notation section (page/ui/notation.js), checked to be carried verbatim by the built
// page, run on top of the page's engine as the UI script runs it. Returns { ELS, IONS, ENG, ui }.
function loadNotation() {
  const html = fs.readFileSync(PAGE, 'utf8');
  const src = fs.readFileSync(path.join(__dirname, '..', '..', 'page', 'ui', 'notation.js'), 'utf8')
    .replace(/\n+$/, '');
  const scripts = html.match(/<script>[\s\S]*?<\/script>/g) || [];
  if (scripts.length < 2 || !scripts[1].includes(src)) throw new Error('the page does not carry page/ui/notation.js');
  const ctx = vm.createContext({});
  const r = vm.runInContext(firstScript(html) + '\n;({ ELS, IONS, ENG })', ctx, { filename: 'first-script.js' });
  const ui = vm.runInContext("(function () {\n'use strict';\nvar CATS = ENG.CATS, ANS = ENG.ANS;\n" + src +
    '\nreturn { SUBD, SUPD, uSub, uChg, sgn, chg, normF, counts, sameCounts, useC, useA, coreC, coreA };\n})()',
    ctx, { filename: 'notation.js' });
  return { ELS: r.ELS, IONS: r.IONS, ENG: r.ENG, ui };
}

module.exports.loadEngineScope = loadEngineScope;
module.exports.loadNotation = loadNotation;
