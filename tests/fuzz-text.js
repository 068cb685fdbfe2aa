'use strict';
// Generated hostile text for the fuzz tier, shared by the Node readers and the pages' fields: pieces of
// formulas and names, long runs of digits, brackets and superscripts, lone surrogates, NUL, right-to-left
// and zero-width characters, and markup carrying a marker that must never become an element. The same
// seed gives the same texts everywhere. Also the one outlier rule of the tier: no single input may take
// more than a fixed multiple of the median of its field.
const { seededRandom } = require('./seeded-random');

// Markup that, were it ever built, would leave an element with data-fuzz in the document, set
// window.__fuzzHit and ask for a file.
const MARKER = '<img data-fuzz src="fuzz-x.png" onerror="window.__fuzzHit=1">';

const PIECES = [
  ...'ABCDEFGHIKLMNOPRSTUVWXYZabcdefghiklmnoprstuvxyz0123456789',
  'Fe', 'Hg', 'Hg2', 'Cl', 'Na', 'NH4', '(NH4)', 'SO4', 'O2', 'Co', 'CO', 'OCl', 'C2H3O2', 'Fe(CN)6', 'H2O', '5H2O',
  '99999999999999999999', '0', '10', '₂', '₄', '₁₀', '²', '³', '⁰', '⁺', '⁻', '²⁻', '³⁺', '+', '-', '−', '^', '–',
  '(', ')', '[', ']', '((', '))', '{', '}', '.', '·', '•', '∙', '*', ' ', '  ', '\t', '\n', '\u00a0', '\u0085', '\u2028',
  '\ud800', '\udfff', '\udc00\ud800', '😀', '𝟚', '٣', '３', 'é', 'İ', 'ß',
  '\u0000', '\u202e', '\u202d', '\u200f', '\u061c', '\u2066', '\u2069', 'عربي', 'עברית',
  '\u200b', '\u200c', '\u200d', '\u2060', '\ufeff', '\u034f',
  '<', '>', '&', '"', "'", '`', '\\', '/', '%', '%00', '%E0%A4%A', '#', '=', '$&', '$1', MARKER, '<b>', '</p>',
  '&amp;', '&lt;', '<svg onload="window.__fuzzHit=2">', '"><img data-fuzz src=y>', '<script>window.__fuzzHit=3</script>',
  ' ion', ' acid', 'mono', 'di', 'tetra', 'hydrate', 'iron', 'iron(iii)', '(II)', 'ous', 'ic', 'ide', 'ate', 'ite',
  'sulph', 'aluminium', ' oxide', 'II', 'III', 'and', '__proto__', 'constructor', 'toString', 'hasOwnProperty',
];

// Long runs, each about n characters: what a paste, a held key or a hostile link can bring.
const RUNS = [
  (n) => '9'.repeat(n),
  (n) => 'Na' + '1'.repeat(n) + '-',
  (n) => 'Fe' + '2'.repeat(n) + '+',
  (n) => 'SO' + '4'.repeat(n) + '2-',
  (n) => '⁴'.repeat(n) + '⁻',
  (n) => 'Na' + '²'.repeat(n) + '⁺',
  (n) => '₂'.repeat(n),
  (n) => '('.repeat(n),
  (n) => ')'.repeat(n),
  (n) => '(['.repeat(n / 4) + 'Cl' + '])'.repeat(n / 4),
  (n) => 'Fe2(SO4)3'.repeat(n / 9),
  (n) => 'iron(iii) sulfate '.repeat(n / 18),
  (n) => '2+ '.repeat(n / 3),
  (n) => 'iv'.repeat(n / 2),
  (n) => MARKER.repeat(n / MARKER.length),
  (n) => '\ud800'.repeat(n),
  (n) => '\u202e\u200b'.repeat(n / 2),
  (n) => ' '.repeat(n) + 'NaCl',
  (n) => '·'.repeat(n),
];

function generator(seed) {
  const rand = seededRandom(seed);
  const pick = (xs) => xs[Math.floor(rand() * xs.length)];
  // One text of up to max pieces.
  const text = (max = 12) => {
    let s = '';
    for (let k = Math.floor(rand() * (max + 1)); k > 0; k--) s += pick(PIECES);
    return s;
  };
  // Inputs for one field: mostly short texts, some built on the given plausible ones, and one long run
  // of each kind at each of the given sizes.
  const inputs = (count, { plausible = [], sizes = [1000] } = {}) => {
    const out = [];
    for (let i = 0; i < count; i++) {
      const x = rand();
      if (x < 0.6 || !plausible.length) out.push(text());
      else if (x < 0.85) out.push(pick(plausible) + text(3));
      else out.push(text(2) + pick(plausible) + text(2));
    }
    for (const n of sizes) for (const run of RUNS) out.push(run(n));
    return out;
  };
  return { rand, pick, text, inputs };
}

// The outlier rule: an input is an outlier when it took more than `multiple` times the median of its
// field, and more than `floor` ms, so that the noise of a shared machine never counts.
const MULTIPLE = 50, FLOOR = 500;
function median(xs) {
  const s = xs.slice().sort((a, b) => a - b), n = s.length;
  return !n ? NaN : n % 2 ? s[(n - 1) / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
}
// [{ i, ms }] of the inputs over the limit, given their times in ms.
function outliers(times) {
  const limit = Math.max(MULTIPLE * median(times), FLOOR);
  return times.map((ms, i) => ({ i, ms })).filter((t) => t.ms > limit);
}

// CPU time of this process in ms: in Node the tier times readers by it, so that other work on a busy
// machine does not count against them.
function cpu() {
  const u = process.cpuUsage();
  return (u.user + u.system) / 1000;
}

// Short, printable form of an input for a failure message.
function show(s) { return JSON.stringify(s.length > 60 ? s.slice(0, 40) + '…(' + s.length + ' chars)' : s); }

module.exports = { MARKER, PIECES, RUNS, generator, median, outliers, show, cpu, MULTIPLE, FLOOR };
