// Prints the markup a page module renders at build time: the module's render(), run with the page's
// global constants set as the page's first script sets them (the named entry modules' exports).
// Usage: node render.mjs <page dir> <module, relative to the page dir> [<entry of the constants> ...]
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const [dir, rel, ...globals] = process.argv.slice(2);
const load = (p) => import(pathToFileURL(path.resolve(dir, p)).href);
for (const g of globals) Object.assign(globalThis, await load(g));
const mod = await load(rel);
if (typeof mod.render !== 'function') {
  console.error(`page: ${rel} has no render() to write into the page`);
  process.exit(1);
}
const html = mod.render();
if (typeof html !== 'string') {
  console.error(`page: render() of ${rel} gave no text`);
  process.exit(1);
}
process.stdout.write(html);
