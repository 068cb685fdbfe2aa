// The static texts of a part of the page in the chosen language: every element carrying data-t="key"
// gets the catalogue's markup for the key, and data-t-aria, data-t-title and data-t-placeholder give
// its aria-label, title and placeholder.
import * as dom from '../../shared/dom.js';
import * as t from '../text/t.js';

var ATTRS = [['data-t-aria', 'aria-label'], ['data-t-title', 'title'], ['data-t-placeholder', 'placeholder']];

function fill(root) {
  if (!root) return;
  dom.$$('[data-t]', root).forEach(function (el) { el.innerHTML = t.html(el.getAttribute('data-t')); });
  ATTRS.forEach(function (a) {
    dom.$$('[' + a[0] + ']', root).forEach(function (el) { el.setAttribute(a[1], t.text(el.getAttribute(a[0]))); });
  });
}

export { fill };
