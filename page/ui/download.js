// Download menu and the offline copy.
// The copy is always built from __SRC__, the document as parsed before the UI touched it, so every
// saved file has the same text and starts as the delivered page starts.
var download = (function (dom) {
'use strict';
var $ = dom.$;

var dlMenu = $('#dlMenu');

// Stopping the click keeps it from the document's listener below, which would close the menu
// in the same click that opened it.
$('#dlBtn').addEventListener('click', function (e) {
  e.stopPropagation();
  dlMenu.hidden = !dlMenu.hidden;
});

// Any other click closes the menu, the click on its entry included.
document.addEventListener('click', function () { dlMenu.hidden = true; });

$('#dlOffline').addEventListener('click', saveOffline);

function saveOffline() {
  var blob = new Blob(['<!DOCTYPE html>\n' + window.__SRC__], { type: 'text/html' });
  var a = document.createElement('a');
  // The object URL is kept: releasing it at once could cut the download short, and one copy of
  // the page per click is small.
  a.href = URL.createObjectURL(blob);
  a.download = 'OVT_Quentor_Offline.html';
  document.body.appendChild(a);
  a.click();
  a.remove();
}

return { saveOffline: saveOffline };
})(dom);
