// Tabs and URL fragment.
function openTab(t) {
  Array.prototype.forEach.call(document.querySelectorAll('.tab'), function (b) {
    b.classList.toggle('on', b.getAttribute('data-tab') === t);
  });
  Array.prototype.forEach.call(document.querySelectorAll('.pane'), function (p) { p.hidden = p.id !== 'pane-' + t; });
}
Array.prototype.forEach.call(document.querySelectorAll('.tab'), function (b) {
  b.addEventListener('click', function () { openTab(b.getAttribute('data-tab')); });
});
