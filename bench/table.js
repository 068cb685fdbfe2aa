'use strict';
// Shared formatting of the benchmark table: one Markdown row per figure.

function median(xs) {
  const s = xs.slice().sort((a, b) => a - b);
  const n = s.length;
  if (!n) return NaN;
  return n % 2 ? s[(n - 1) / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
}

const group = (n, digits) => n.toLocaleString('en-US', { minimumFractionDigits: digits, maximumFractionDigits: digits });
const ms = (x) => (Number.isFinite(x) ? group(x, x < 10 ? 2 : 1) + ' ms' : 'n/a');
const kib = (x) => (Number.isFinite(x) ? group(x, 0) + ' KiB' : 'n/a');
const bytes = (x) => (Number.isFinite(x) ? group(x, 0) + ' B' : 'n/a');
const perSec = (x) => (Number.isFinite(x) ? group(Math.round(x), 0) + ' /s' : 'n/a');
const ratio = (a, b) => (Number.isFinite(a / b) && b > 0 ? group(a / b, 2) + '×' : 'n/a');

function row(...cells) {
  console.log('| ' + cells.map((c) => String(c).replace(/\|/g, '\\|')).join(' | ') + ' |');
}

module.exports = { median, ms, kib, bytes, perSec, ratio, row, group };
