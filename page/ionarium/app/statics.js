// The page's fixed texts in the chosen language: every element of the markup that names a catalogue key
// gets that key's text, on start and on every change of language. The attributes that name keys:
//   data-t              the element's text
//   data-t-html         the element's content, as the catalogue's markup
//   data-t-aria         its aria-label
//   data-t-title        its title
//   data-t-placeholder  its placeholder
//   data-t-content      its content (a meta element)
// The document's lang attribute follows the language, so that assistive technology reads it right.
import * as t from '../text/t.js';
import * as language from '../settings/language.js';

var ATTRS = [['data-t-aria', 'aria-label'], ['data-t-title', 'title'], ['data-t-placeholder', 'placeholder'],
  ['data-t-content', 'content']];

// Fills every keyed element under root (the whole document when left out). A text that is already the
// one shown is left alone, so that an English page stays exactly as delivered.
function fill(root) {
  var at = root || document;
  if (!root) document.documentElement.lang = language.current();
  at.querySelectorAll('[data-t]').forEach(function (el) {
    var v = t.text(el.getAttribute('data-t'));
    if (el.textContent !== v) el.textContent = v;
  });
  at.querySelectorAll('[data-t-html]').forEach(function (el) {
    var v = t.html(el.getAttribute('data-t-html'));
    if (el.innerHTML !== v) el.innerHTML = v;
  });
  ATTRS.forEach(function (a) {
    at.querySelectorAll('[' + a[0] + ']').forEach(function (el) {
      var v = t.text(el.getAttribute(a[0]));
      if (el.getAttribute(a[1]) !== v) el.setAttribute(a[1], v);
    });
  });
}

fill();
language.onChange(function () { fill(); });

export { fill };
