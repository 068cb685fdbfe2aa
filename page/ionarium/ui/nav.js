// Tabs and URL fragment.
var nav = (function (dom) {
'use strict';
var $$ = dom.$$;

function openTab(t) {
  $$('.tab').forEach(function (b) { b.classList.toggle('on', b.getAttribute('data-tab') === t); });
  $$('.pane').forEach(function (p) { p.hidden = p.id !== 'pane-' + t; });
}
$$('.tab').forEach(function (b) {
  b.addEventListener('click', function () { openTab(b.getAttribute('data-tab')); });
});

return { openTab: openTab };
})(dom);
