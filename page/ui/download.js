// Download menu and the offline copy.
// The copy is always built from __SRC__, the document as parsed before the UI touched it, so every
// saved file has the same text and starts as the delivered page starts.
import * as dom from './dom.js';
import { saveCopy } from './save.js';

var $ = dom.$;

var dlMenu = $('#dlMenu'), dlBtn = $('#dlBtn');

// The button tells assistive technology whether its menu is open.
function setMenu(open) {
  dlMenu.hidden = !open;
  dlBtn.setAttribute('aria-expanded', open ? 'true' : 'false');
}

// Stopping the click keeps it from the document's listener below, which would close the menu
// in the same click that opened it.
dlBtn.addEventListener('click', function (e) {
  e.stopPropagation();
  setMenu(dlMenu.hidden);
});

// Any other click closes the menu, the click on its entry included.
document.addEventListener('click', function () { setMenu(false); });

// Escape closes the open menu and gives the focus back to its button.
document.addEventListener('keydown', function (e) {
  if (e.key !== 'Escape' || dlMenu.hidden) return;
  setMenu(false);
  dlBtn.focus();
});

$('#dlOffline').addEventListener('click', saveOffline);

function saveOffline() {
  saveCopy('OVT_Quentor_Offline.html');
  // The entry goes with its menu: the focus stays on the button rather than on a hidden control.
  dlBtn.focus();
}

export { saveOffline };
