// Keeps the open tab wholly in view in a tab strip that scrolls sideways on a narrow window, scrolling
// the strip and nothing else. Measuring lays the page out, so while the document is still loading the
// measure waits for the first frame, where the browser lays the page out anyway: start-up then pays for
// one layout, not two.
var pending = null;

function measure(b) {
  var strip = b.parentNode, r = b.getBoundingClientRect(), n = strip.getBoundingClientRect();
  if (r.left < n.left) strip.scrollLeft -= n.left - r.left;
  else if (r.right > n.right) strip.scrollLeft += r.right - n.right;
}

function showTab(b) {
  if (document.readyState !== 'loading' || !window.requestAnimationFrame) {
    pending = null;
    measure(b);
    return;
  }
  var first = pending === null;
  pending = b;
  if (first) {
    window.requestAnimationFrame(function () {
      var t = pending;
      pending = null;
      if (t) measure(t);
    });
  }
}

export { showTab };
