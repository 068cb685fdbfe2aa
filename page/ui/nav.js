// Tabs and URL fragment.
var nav = (function (dom, quiz) {
'use strict';
var $$ = dom.$$;

function openTab(t) {
  $$('.tab').forEach(function (b) { b.classList.toggle('on', b.getAttribute('data-tab') === t); });
  $$('.pane').forEach(function (p) { p.hidden = p.id !== 'pane-' + t; });
  if (t === 'quiz' && quiz.empty()) quiz.newQuiz();
}

$$('.tab').forEach(function (b) {
  var t = b.getAttribute('data-tab');
  b.addEventListener('click', function () {
    openTab(t);
    history.replaceState(null, '', '#' + t);
    window.scrollTo(window.scrollX, 0);
  });
});

function fromHash() {
  var h = location.hash.replace(/^#/, ''), t;
  try { t = decodeURIComponent(h); } catch (e) { return; }
  // Looked up by id, never through a selector built from the fragment, so no fragment can make it throw.
  if (t && document.getElementById('pane-' + t)) openTab(t);
}

window.addEventListener('hashchange', fromHash);
fromHash();

return { openTab: openTab, fromHash: fromHash };
})(dom, quiz);
