'use strict';
// Loads the page's sources the way the build assembles them, with no build step and no text patching.
//
// The build reads a frame (page/index.html, page/ionarium/index.html): each <script> lists its files
// as include markers, and a file's own markers (the engine's) are replaced by the files they name.
// Every script file is a module,
//   var name = (function (needs) { 'use strict'; ... return { members }; })(needs);
// or a data table (const NAME = [ ... ];). This loader does the same: it expands markers as the build
// does and runs the result in a vm context whose globals are the file's needed names.
//
// Seams for tests:
//   loadEngine()               { ELS, IONS, ENG }: the lesson's first script, run as the browser runs it
//   loadModule(rel, deps)      the value a file gives (rel relative to page/), run with deps as its
//                              globals; every name the file needs must be in deps
//   loadEngineParts()          { ELS, IONS, notation, compose, toName, toFormula }: the engine's inner
//                              modules, each loaded in the engine's include order
//   loadTools(opts)            { ENG, notation, lists, builder, practice, quiz }: the lesson's UI modules
//                              whose logic needs no document, run on fakeDom(); opts.dom replaces it
//   fakeDom()                  a stand-in for the dom module: every lookup finds one inert element per
//                              selector (value, innerHTML, hidden, checked, listeners, focus)
//   frameScripts(frame)        the files each <script> of a frame includes, in order
//   shape(rel)                 { name, needs } of one file, read from its first line as the build does
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const PAGE_DIR = path.join(__dirname, '..', '..', 'page');
// The built page, for tests that compare with it (the browser tier opens it).
const PAGE = process.env.QUENTOR_PAGE || path.join(__dirname, '..', '..', 'build', 'OVT_Quentor.html');

const MARKER = /^\/\*@include ([A-Za-z0-9_./-]+)\*\/$/;

function read(rel) { return fs.readFileSync(path.join(PAGE_DIR, rel), 'utf8'); }

// The text of one file with its include markers replaced, as the build does (trailing line ends dropped).
function source(rel) {
  return read(rel).replace(/\n+$/, '').split('\n')
    .map((line) => { const m = MARKER.exec(line); return m ? source(m[1]) : line; }).join('\n');
}

// The files each <script> of a frame includes directly, in order.
function frameScripts(frame = 'index.html') {
  return (read(frame).match(/<script>[\s\S]*?<\/script>/g) || []).map((s) =>
    s.split('\n').map((line) => MARKER.exec(line)).filter(Boolean).map((m) => m[1]));
}

// What a file gives and needs, from its first code line.
function shape(rel) {
  const code = read(rel).replace(/^(\/\/[^\n]*\n|\n)+/, '');
  let m = /^(?:var|const) ([A-Za-z_]\w*) = \(function \(([^)]*)\) \{\n'use strict';\n/.exec(code);
  if (m) return { name: m[1], needs: m[2].split(',').map((s) => s.trim()).filter(Boolean) };
  m = /^const ([A-Za-z_]\w*) = \[\n/.exec(code);
  if (m) return { name: m[1], needs: [] };
  throw new Error(`${rel} is neither a module nor a data table`);
}

// Runs one file in ctx and reads the name it gives.
function runIn(ctx, rel) {
  const { name } = shape(rel);
  vm.runInContext(source(rel), ctx, { filename: rel });
  return vm.runInContext(name, ctx);
}

function loadModule(rel, deps = {}) {
  const missing = shape(rel).needs.filter((n) => !(n in deps));
  if (missing.length) throw new Error(`${rel} needs ${missing.join(', ')}: pass ${missing.length > 1 ? 'them' : 'it'} in deps`);
  return runIn(vm.createContext({ ...deps }), rel);
}

// Runs the files of one script in order in one context, as the browser runs a script; returns the
// names they give.
function runScript(rels, ctx) {
  const out = {};
  for (const rel of rels) out[shape(rel).name] = runIn(ctx, rel);
  return out;
}

// Returns { ELS, IONS, ENG } from a new context each call. The context has no document: a use of
// one would throw.
function loadEngine() {
  const { ELS, IONS, ENG } = runScript(frameScripts('index.html')[0], vm.createContext({}));
  return { ELS, IONS, ENG };
}

// The engine's inner modules, each run on the ones before it, in the engine's include order.
function loadEngineParts() {
  const { ELS, IONS } = runScript(frameScripts('index.html')[0].filter((r) => shape(r).name !== 'ENG'),
    vm.createContext({}));
  const parts = { ELS, IONS };
  for (const rel of read('engine.js').split('\n').map((l) => MARKER.exec(l)).filter(Boolean).map((m) => m[1])) {
    const deps = {};
    for (const n of shape(rel).needs) deps[n] = parts[n];
    parts[shape(rel).name] = loadModule(rel, deps);
  }
  return parts;
}

function fakeDom() {
  const made = new Map();
  function el(sel) {
    if (!made.has(sel)) {
      made.set(sel, {
        value: '', innerHTML: '', hidden: false, checked: false, listeners: {},
        addEventListener(type, fn) { (this.listeners[type] = this.listeners[type] || []).push(fn); },
        focus() {}, classList: { add() {}, remove() {}, toggle() {} },
      });
    }
    return made.get(sel);
  }
  return { $: el, $$: () => [], elements: made };
}

// The lesson's UI modules up to the quiz, each with the names it needs, in the frame's order (the
// files after the quiz need the real document).
function loadTools(opts = {}) {
  const { ENG } = loadEngine();
  const have = { ENG, dom: opts.dom || fakeDom() };
  for (const rel of frameScripts('index.html')[1]) {
    const { name, needs } = shape(rel);
    if (name === 'dom') continue;
    const missing = needs.filter((n) => !(n in have));
    if (missing.length) throw new Error(`${rel} needs ${missing.join(', ')}, which no earlier file of the script gives`);
    const deps = {};
    for (const n of needs) deps[n] = have[n];
    have[name] = loadModule(rel, deps);
    if (name === 'quiz') break;
  }
  return have;
}

// The first inline script of an HTML document.
function firstScript(html) {
  const m = /<script>([\s\S]*?)<\/script>/.exec(html);
  if (!m) throw new Error('the page has no inline script');
  return m[1];
}

module.exports = {
  PAGE, PAGE_DIR, loadEngine, loadModule, loadEngineParts, loadTools, fakeDom, frameScripts, shape, source,
  firstScript,
};
