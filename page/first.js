// The first script of both pages: the data tables and the engine built from them. Its exports become
// the page's global constants, read by every later script.
export { ELS } from './elements.js';
export { IONS } from './ions.js';
export { ENG } from './engine.js';
