// The static texts of a part of the page in the chosen language: every element carrying data-t="key"
// gets the catalogue's text for the key, and data-t-aria, data-t-title and data-t-placeholder give its
// aria-label, title and placeholder. A text already shown is left alone.
import * as dom from '../../shared/dom.js';
import * as t from '../text/t.js';

var ATTRS = [['data-t-aria', 'aria-label'], ['data-t-title', 'title'], ['data-t-placeholder', 'placeholder']];

function fill(root) {
  if (!root) return;
  dom.$$('[data-t]', root).forEach(function (el) {
    var v = t.text(el.getAttribute('data-t'));
    if (el.textContent !== v) el.textContent = v;
  });
  ATTRS.forEach(function (a) {
    dom.$$('[' + a[0] + ']', root).forEach(function (el) {
      var v = t.text(el.getAttribute(a[0]));
      if (el.getAttribute(a[1]) !== v) el.setAttribute(a[1], v);
    });
  });
}

export { fill };
