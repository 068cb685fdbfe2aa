// Small helpers of the Ionarium UI: element lookups, an HTML escaper and signed charges.
var base = (function () {
'use strict';

function $(sel, root) { return (root || document).querySelector(sel); }
function $$(sel, root) { return Array.prototype.slice.call((root || document).querySelectorAll(sel)); }

// Text that a learner typed, made safe to stand inside HTML text and attribute values.
function esc(s) {
  return String(s == null ? '' : s).replace(/[&<>"']/g, function (c) {
    return { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' }[c];
  });
}

// Signed number with the minus sign U+2212, 1 included: +3, −1.
function sgn(q) { return (q > 0 ? '+' : '−') + Math.abs(q); }

return { $: $, $$: $$, esc: esc, sgn: sgn };
})();
