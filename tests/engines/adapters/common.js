'use strict';
// Small pieces the engine adapters share.
const fs = require('fs');
const os = require('os');
const path = require('path');

const LOCAL = /^(file|data|blob|about):/i;

// A fresh scratch folder; removed by the adapter's stop().
const scratch = (tag) => fs.mkdtempSync(path.join(os.tmpdir(), `quentor-${tag}-`));

// Empties the download folder; returns a function that waits until the browser has finished saving
// one file there (present, no partial file beside it, size steady) and gives back what was saved.
function expectDownload(dir, ms = 15000) {
  for (const f of fs.readdirSync(dir)) fs.rmSync(path.join(dir, f), { recursive: true, force: true });
  return async () => {
    const end = Date.now() + ms;
    let last = -1;
    while (Date.now() < end) {
      const files = fs.readdirSync(dir).filter((f) => fs.statSync(path.join(dir, f)).isFile());
      const partial = files.some((f) => /\.part$|\.download$|^\.goutputstream/.test(f));
      const file = files.length === 1 && !partial ? path.join(dir, files[0]) : null;
      const size = file ? fs.statSync(file).size : -1;
      if (size > 0 && size === last) return { name: files[0], text: fs.readFileSync(file, 'utf8'), path: file };
      last = size;
      await new Promise((r) => setTimeout(r, 200));
    }
    throw new Error(`the browser saved no file in ${dir} (it holds: ${fs.readdirSync(dir).join(', ') || 'nothing'})`);
  };
}

// A function's source as an expression, method shorthand such as `nav() {...}` included.
function source(fn) {
  const s = String(fn);
  if (/^(async\s+)?(function\b|\(|[\w$]+\s*=>)/.test(s)) return s;
  return s.startsWith('async ') ? 'async function ' + s.slice(6) : 'function ' + s;
}

module.exports = { LOCAL, scratch, expectDownload, source };
