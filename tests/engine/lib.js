// What the Node tiers need of the page: its modules, imported from their sources with no build step.
//
// The data tables and the engine are plain modules. The UI modules read the first script's globals
// (ELS, IONS, ENG) through shared/globals.js and look elements up in `document`, so importing this file
// first sets those globals to the very engine imported here and `document` to a stand-in: every
// lookup finds one inert element per selector (value, innerHTML, hidden, checked, listeners, focus),
// which tests read back through `doc.el(selector)`. Module instances are shared: a test that changes
// a module's state (the drill's current item) sets it before each check.
import { ELS } from '../../page/elements.js';
import { IONS } from '../../page/ions.js';
import { ENG } from '../../page/engine.js';
import path from 'node:path';

export const PAGE_DIR = path.join(import.meta.dirname, '..', '..', 'page');
// The built pages, for tests that compare with them (the browser tier opens them).
export const PAGE = process.env.QUENTOR_PAGE || path.join(import.meta.dirname, '..', '..', 'build', 'OVT_Quentor.html');
export const IONARIUM = process.env.QUENTOR_IONARIUM ||
  path.join(import.meta.dirname, '..', '..', 'build', 'ionarium', 'index.html');

function fakeDocument() {
  const made = new Map();
  function el(sel) {
    if (!made.has(sel)) {
      made.set(sel, {
        value: '', innerHTML: '', textContent: '', hidden: false, checked: false, listeners: {},
        addEventListener(type, fn) { (this.listeners[type] = this.listeners[type] || []).push(fn); },
        setAttribute() {}, getAttribute() { return null; }, removeAttribute() {},
        focus() {}, closest() { return null; }, classList: { add() {}, remove() {}, toggle() {}, contains() { return false; } },
      });
    }
    return made.get(sel);
  }
  return { querySelector: el, querySelectorAll: () => [], el, elements: made };
}

export const doc = fakeDocument();
Object.assign(globalThis, { ELS, IONS, ENG, document: doc });

export { ELS, IONS, ENG };

// { ELS, IONS, ENG }: the first script's three globals.
export function loadEngine() { return { ELS, IONS, ENG }; }

// Every cation a converter can meet: the table's, then every variable charge the engine generates
// (1 to 8) for an element that has none in the table at that charge.
export function allCations() {
  const cats = ENG.CATS.slice();
  for (const s of Object.keys(ENG.EL)) {
    for (let q = 1; q <= 8; q++) {
      const g = ENG.genCat(s, q);
      if (g && !cats.some((c) => c.f === s && c.q === q)) cats.push(g);
    }
  }
  return cats;
}
