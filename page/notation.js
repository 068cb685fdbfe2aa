// Formula notation: plain formulas rendered as HTML or Unicode text, the two normalisers of typed
// formulas, the atom counter, and the HTML escaper for text a learner typed. No state; nothing throws.
// Subscript and superscript digits: the character at index d stands for the digit d.
var SUBD = '₀₁₂₃₄₅₆₇₈₉';
var SUPD = '⁰¹²³⁴⁵⁶⁷⁸⁹';

function txt(s) { return s == null ? '' : String(s); }

// ---- HTML renderers ----
// Every run of digits becomes one subscript, so a count of 10 stays one number; the water count right
// after a hydrate's dot is a coefficient and stays at full size (CuSO4·5H2O).
function fHTML(f) {
  return txt(f).replace(/(·?)([0-9]+)/g, function (all, dot, d) { return dot ? all : '<sub>' + d + '</sub>'; });
}
function chgHTML(q) {
  var m = Math.abs(q);
  return '<sup>' + (m === 1 ? '' : m) + (q > 0 ? '+' : '−') + '</sup>';
}
function ionHTML(i) { return fHTML(i.f) + chgHTML(i.q); }

// Text taken from the input is escaped before it goes into HTML.
function esc(s) {
  s = txt(s);
  return !/[&<>"']/.test(s) ? s : s.replace(/[&<>"']/g, function (c) {
    return { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' }[c];
  });
}

// ---- Plain-text renderers ----
// Unicode forms, for places that take no markup (select options, messages).
// As in fHTML, the water count after a hydrate's dot stays at full size.
function uSub(f) {
  return String(f).replace(/(·?)([0-9]+)/g, function (all, dot, d) {
    return dot ? all : d.replace(/[0-9]/g, function (x) { return SUBD.charAt(+x); });
  });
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

// ---- Normalisers ----
// The steps both share: white space out, subscript digits to ASCII digits, any hydrate dot to ".".
// \s lacks the next-line character U+0085, a line break in pasted text, so it is named too.
function plain(s) {
  return txt(s).replace(/[\s\u0085]+/g, '')
    .replace(/[₀-₉]/g, function (c) { return String(SUBD.indexOf(c)); })
    .replace(/[·•∙*]/g, '.');
}

// Typed formula to plain formula for naming: charges dropped (the charge check runs on the raw
// text before this).
function norm(s) {
  return plain(s).replace(/[⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻+−-]/g, '');
}

// Typed answer to plain formula: charges kept (so a typed charge makes the answer differ) and
// square brackets made round.
function normF(s) {
  return plain(s).replace(/\[/g, '(').replace(/\]/g, ')');
}

// ---- Atom counts ----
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

export { SUBD, SUPD, fHTML, chgHTML, ionHTML, uSub, uChg, sgn, chg, norm, normF, counts, sameCounts,
  esc };
