// What a text field takes and how typed text comes back in a message. A formula or a name is never
// longer than a few hundred characters, so every text field takes at most MAXLEN of them (its
// maxlength says so to the browser, and the field's handlers cut anything longer that reaches them
// another way), and says so in a short note after its row when it is full. Typed text echoed in a
// message is shortened to ECHO characters with an ellipsis and isolated from the text around it, so
// that neither a long paste nor a right-to-left mark can take over the line. Nothing here throws.
import * as notation from '../notation.js';

var MAXLEN = 200, ECHO = 60;
function cutNote(n) { return 'Only the first ' + n + ' characters are kept: a formula or a name is never this long.'; }
var CUT = cutNote(MAXLEN);
var LINK = 'The text of this link is longer than ' + MAXLEN + ' characters, so it was not read: a formula or a name is never this long.';
// The words of the two messages, for a field that keeps n characters: the lesson's English unless a page
// gives its own (Ionarium gives them in the learner's language).
var ENGLISH = { cut: cutNote, link: function () { return LINK; } };
var words = ENGLISH;

var txt = notation.txt;

// The text with every lone surrogate (half of a character, as a bad paste can leave) made U+FFFD,
// the one change that lets any text go into an address.
function wellFormed(s) {
  return txt(s).replace(/[\uD800-\uDBFF][\uDC00-\uDFFF]|[\uD800-\uDFFF]/g, function (c) {
    return c.length === 2 ? c : '\uFFFD';
  });
}

// The text of an address part with its escapes decoded; null for a malformed escape (a lone %, half
// of a UTF-8 sequence), which a reader then takes as no value.
function decode(s) {
  try { return decodeURIComponent(s); } catch (e) { return null; }
}

// The first n characters at most, never half of a surrogate pair.
function cut(s, n) {
  s = txt(s);
  if (s.length <= n) return s;
  var code = s.charCodeAt(n - 1);
  return s.slice(0, code >= 0xD800 && code <= 0xDBFF ? n - 1 : n);
}

// Text for an echo: at most n characters (ECHO when left out), the last of them an ellipsis when
// anything was left out.
function clip(s, n) {
  s = txt(s);
  n = n || ECHO;
  return s.length <= n ? s : cut(s, n - 1) + '…';
}

// Typed text as HTML for a message: shortened, escaped, and isolated as a run of its own direction.
function echo(s, n) { return '<bdi>' + notation.esc(clip(s, n)) + '</bdi>'; }

var fields = [];

function fieldOf(input) {
  for (var i = 0; i < fields.length; i++) if (fields[i].input === input) return fields[i];
  var f = { input: input, row: typeof input.closest === 'function' ? input.closest('.ctl, form') || input : null, cut: false, max: MAXLEN };
  fields.push(f);
  return f;
}

// The one note after a row of fields, made the first time it is needed.
function noteOf(row) {
  var next = row.nextElementSibling;
  if (next && next.getAttribute('data-note') === 'cut') return next;
  var el = row.ownerDocument.createElement('p');
  el.className = 'muted small';
  el.setAttribute('data-note', 'cut');
  el.setAttribute('role', 'status');
  el.hidden = true;
  row.insertAdjacentElement('afterend', el);
  return el;
}

// Shows the note of the field's row while one of its fields is full or was just cut, and hides it
// otherwise. For a field a script has just filled or emptied, too.
function sync(input, wasCut) {
  var f = fieldOf(input), full = null;
  f.cut = !!wasCut;
  if (!f.row) return;
  for (var i = 0; i < fields.length; i++) {
    if (fields[i].row === f.row && (fields[i].cut || txt(fields[i].input.value).length >= fields[i].max)) full = full || fields[i];
  }
  var next = f.row.nextElementSibling, el = full ? noteOf(f.row) : next && next.getAttribute('data-note') === 'cut' ? next : null;
  if (!el) return;
  if (full && el.textContent !== words.cut(full.max)) el.textContent = words.cut(full.max);
  el.hidden = !full;
}

// The field's text, cut to MAXLEN first when it is longer (the field then holds the cut text).
function take(input) {
  var max = fieldOf(input).max, v = txt(input.value), was = v.length > max;
  if (was) input.value = v = cut(v, max);
  sync(input, was);
  return v;
}

// Wires a text field: its maxlength (MAXLEN unless the field keeps less), and the cut and note on every
// input, before the field's own handlers read it.
function guard(input, max) {
  var f = fieldOf(input);
  if (max > 0 && max < MAXLEN) f.max = max;
  input.maxLength = f.max;
  input.addEventListener('input', function () { take(input); }, true);
}

// The message for a link whose text is too long, in the page's words.
function linkNote() { return words.link(MAXLEN); }

// A page's own words for the messages: { cut(n), link(n) }, each a function of the characters kept
// (the English ones when w leaves one out). Every note shown is written again in them.
function useWords(w) {
  words = { cut: (w && w.cut) || ENGLISH.cut, link: (w && w.link) || ENGLISH.link };
  fields.forEach(function (f) { sync(f.input, f.cut); });
}

export { MAXLEN, ECHO, CUT, LINK, wellFormed, decode, cut, clip, echo, take, sync, guard, linkNote, useWords };
