// Formula notation: plain formulas rendered as HTML or Unicode text, the two normalisers of typed
// formulas, the atom counter, and the HTML escaper for text a learner typed. No state; nothing throws.
// Subscript and superscript digits: the character at index d stands for the digit d.
var SUBD = '₀₁₂₃₄₅₆₇₈₉';
var SUPD = '⁰¹²³⁴⁵⁶⁷⁸⁹';

// Any value as text, null and undefined as none: the one way the modules take text they were given.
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

// ---- Spoken form ----
// The text assistive technology reads for a formula, with the ion's charge when q is given. Symbols and
// counts are separate words, and brackets, the hydrate dot and the charge are said in words, so that
// no two formulas read alike: nitride "N, charge 3 minus", azide "N 3, charge 1 minus", "C O 3, charge
// 2 minus", "Al 2, open bracket, S O 4, close bracket, 3", "Cu S O 4, dot, 5 H 2 O". A subscript or
// superscript digit reads as its digit; anything else stands as it is.
// The words are English unless a record of others is given (a page that speaks another language):
// { open, close, openSquare, closeSquare, dot, plus, minus }, the last two with {n} where the charge's
// size goes ("charge {n} minus").
var SPOKEN = { open: 'open bracket', close: 'close bracket', openSquare: 'open square bracket',
  closeSquare: 'close square bracket', dot: 'dot', plus: 'charge {n} plus', minus: 'charge {n} minus' };
function sayWords(w) {
  return { '(': w.open, ')': w.close, '[': w.openSquare, ']': w.closeSquare, '·': w.dot, '.': w.dot };
}
var SAY = sayWords(SPOKEN);
function say(f, q, w) {
  var parts = [], words = [], shut = false, SAY_ = w ? sayWords(w) : SAY;
  txt(f).replace(/[₀-₉]/g, function (c) { return String(SUBD.indexOf(c)); })
    .replace(/[⁰¹²³⁴⁵⁶⁷⁸⁹]/g, function (c) { return String(SUPD.indexOf(c)); })
    .replace(/[A-Z][a-z]?|[0-9]+|\S/g, function (t) {
      // The count of a bracketed group is a part of its own: "close bracket, 2, S O 4".
      if (SAY_[t] || (shut && /^[0-9]/.test(t))) {
        if (words.length) parts.push(words.join(' '));
        parts.push(SAY_[t] || t);
        words = [];
      } else {
        words.push(t);
      }
      shut = t === ')' || t === ']';
      return '';
    });
  if (words.length) parts.push(words.join(' '));
  if (typeof q === 'number' && q !== 0 && isFinite(q)) parts.push((w || SPOKEN)[q > 0 ? 'plus' : 'minus'].split('{n}').join(String(Math.abs(q))));
  return parts.join(', ');
}

// The HTML of one formula (as fHTML or ionHTML write it) with its spoken form: an image whose label is
// say()'s text. The visible characters, and so copied text, stay as they were.
function sayF(html, f, q, w) {
  return '<span role="img" aria-label="' + esc(say(f, q, w)) + '">' + html + '</span>';
}

// Every formula that an HTML text shows with sub or sup elements (as fHTML and ionHTML write them)
// gets its spoken form: wrapped as an image whose label is say()'s text. The visible characters, and
// so copied text, stay as they were. A bracket that opens before the formula or closes after it, as in
// "(Fe<sup>3+</sup>)", stays outside.
// One digit per step, so that a run of digits can be split only one way and a failed match ends fast.
var RUN = /(?=[A-Z([·])(?<![A-Za-z0-9])(?:[A-Z][a-z]?|[()[\]·]|<sub>[0-9]+<\/sub>|[0-9])+(?:<sup>[0-9]*[+−]<\/sup>)?(?![a-z0-9])/g;
function sayHTML(html, w) {
  return txt(html).replace(RUN, function (run) {
    var lead = '', tail = '';
    for (;;) {
      var open = (run.match(/[([]/g) || []).length, shut = (run.match(/[)\]]/g) || []).length;
      if (open > shut && /^[([]/.test(run)) { lead += run.charAt(0); run = run.slice(1); }
      else if (shut > open && /[)\]]$/.test(run)) { tail = run.slice(-1) + tail; run = run.slice(0, -1); }
      else break;
    }
    if (!/<su[bp]>/.test(run) || !/^(?:[A-Z(\[·])/.test(run) || !/[A-Z]/.test(run)) return lead + run + tail;
    var m = /<sup>([0-9]*)([+−])<\/sup>$/.exec(run), q;
    if (m) q = (m[1] === '' ? 1 : +m[1]) * (m[2] === '+' ? 1 : -1);
    var f = run.replace(/<sup>.*<\/sup>$/, '').replace(/<\/?sub>/g, '');
    return lead + sayF(run, f, q, w) + tail;
  });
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

export { txt, SUBD, SUPD, fHTML, chgHTML, ionHTML, uSub, uChg, sgn, chg, norm, normF, counts, sameCounts,
  esc, SPOKEN, say, sayF, sayHTML };
