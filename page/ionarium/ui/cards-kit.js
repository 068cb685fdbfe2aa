// Small helpers the flashcards and worksheets share: element lookup, HTML escaping, the typed-formula normaliser.
var cardsKit = (function () {
'use strict';
var SUBD = '₀₁₂₃₄₅₆₇₈₉';

function $(sel) { return document.querySelector(sel); }
function $$(sel) { return Array.prototype.slice.call(document.querySelectorAll(sel)); }

// Text made safe to stand inside HTML, attribute values included.
function esc(s) {
  return String(s).replace(/[&<>"']/g, function (c) {
    return { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' }[c];
  });
}

// Typed formula to plain formula: white space out, subscript digits made ASCII, the dot signs made ".",
// square brackets made round ones. Letter case and charge signs stay.
function normF(s) {
  return (s == null ? '' : String(s)).replace(/[\s\u0085]+/g, '')
    .replace(/[₀-₉]/g, function (c) { return String(SUBD.indexOf(c)); })
    .replace(/[·•∙*]/g, '.')
    .replace(/\[/g, '(').replace(/\]/g, ')');
}

return { $: $, $$: $$, esc: esc, normF: normF };
})();
