// Plain-text renderers, the UI's normaliser and the atom counter; the tools' ion lists.
var SUBD = '₀₁₂₃₄₅₆₇₈₉';
var SUPD = '⁰¹²³⁴⁵⁶⁷⁸⁹';

// Unicode forms, for places that take no markup (select options).
function uSub(f) {
  return String(f).replace(/[0-9]/g, function (d) { return SUBD.charAt(+d); });
}
function uChg(q) {
  var m = Math.abs(q);
  var digits = m === 1 ? '' : String(m).replace(/[0-9]/g, function (d) { return SUPD.charAt(+d); });
  return digits + (q > 0 ? '⁺' : '⁻');
}
// Signed number, 1 included: +3, −1.
function sgn(q) { return (q > 0 ? '+' : '−') + Math.abs(q); }
// Charge label as plain text: 3+, −.
function chg(q) {
  var m = Math.abs(q);
  return (m === 1 ? '' : m) + (q > 0 ? '+' : '−');
}

// Typed answer to plain formula: like the engine's normaliser, except that charges are kept
// (so a typed charge makes the answer differ) and square brackets become round ones.
// White space includes U+0085 (next line), which \s does not match.
function normF(s) {
  return (s == null ? '' : String(s)).replace(/[\s\u0085]+/g, '')
    .replace(/[₀-₉]/g, function (c) { return String(SUBD.indexOf(c)); })
    .replace(/[·•∙*]/g, '.')
    .replace(/\[/g, '(').replace(/\]/g, ')');
}

// Atoms of one formula: symbol -> count, in the order symbols reach the outer level.
// The hydrate part (from the first dot on) is not counted. Anything that is not a symbol
// or a bracket is skipped, and so is a closing bracket with no group open, together with
// its digits: typed answers often carry one bracket too many.
function counts(f) {
  var s = normF(f).split('.')[0];
  var stack = [{}], re = /([A-Z][a-z]?|\(|\))([0-9]*)/g, m;
  while ((m = re.exec(s))) {
    var n = m[2] === '' ? 1 : parseInt(m[2], 10), top = stack[stack.length - 1];
    if (m[1] === '(') {
      stack.push({});
    } else if (m[1] === ')') {
      if (stack.length === 1) continue;
      stack.pop();
      var outer = stack[stack.length - 1];
      Object.keys(top).forEach(function (k) { outer[k] = (outer[k] || 0) + top[k] * n; });
    } else {
      top[m[1]] = (top[m[1]] || 0) + n;
    }
  }
  return stack[0];
}

// Same atoms, whatever the order and bracketing; a symbol missing on one side differs.
function sameCounts(a, b) {
  var x = counts(a), y = counts(b), kx = Object.keys(x), ky = Object.keys(y);
  return kx.length === ky.length && kx.every(function (k) {
    return Object.prototype.hasOwnProperty.call(y, k) && x[k] === y[k];
  });
}

// The builder offers every cation and every anion of the table, except the hydronium and
// hydride ions and the anions that only the converters know.
var useC = CATS.filter(function (c) { return c.f !== 'H3O'; });
var useA = ANS.filter(function (a) { return ['H', 'S2', 'C', 'C2'].indexOf(a.f) < 0; });
// Drill and quiz pools: the ions every student must know. The peroxide is left out, since its
// O2 unit would turn the drill into a trick question.
var coreC = useC.filter(function (c) { return c.core; });
var coreA = useA.filter(function (a) { return a.core && a.f !== 'O2'; });
