// Tabs and URL fragment: #ions, #rules, #convert, #cards, #sheet, #convert=<query> for a shared
// converter link and #sheet=<number>&… for a shared worksheet, each of them with &lang=<id> when it
// names a language (or #lang=<id> alone); the language setting reads that part, the tabs the rest. The
// tabs follow the tab pattern: arrows, Home and End move between them.
import * as dom from '../../shared/dom.js';
import * as convert from '../convert/convert-pane.js';
import * as lazy from '../common/lazy.js';
import * as sheet from '../sheets/sheet-pane.js';
import { showTab } from '../../shared/tabstrip.js';
import { decode } from '../../shared/limits.js';
import * as language from '../settings/language.js';

var $$ = dom.$$;

// The markup gives each tab and pane its role and names the other: a tab's id is "tab-" and its pane's
// "pane-" followed by its data-tab.
var tabs = $$('.tab');

// Shows that tab's pane and marks its button; the fragment, scroll position and focus stay.
function open(t) {
  tabs.forEach(function (b) {
    var on = b.getAttribute('data-tab') === t;
    b.classList.toggle('on', on);
    b.setAttribute('aria-selected', on ? 'true' : 'false');
    b.tabIndex = on ? 0 : -1;
    if (on) showTab(b);
  });
  $$('.pane').forEach(function (p) { p.hidden = p.id !== 'pane-' + t; });
  lazy.opened(t);
}

// The worksheet tab's address is the sheet it shows, once there is one; an address carries the
// language where it names one.
function choose(b) {
  var t = b.getAttribute('data-tab');
  open(t);
  history.replaceState(null, '', (t === 'sheet' && sheet.address()) || '#' + t + language.param());
  window.scrollTo(window.scrollX, 0);
}

var KEYS = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 };
tabs.forEach(function (b, i) {
  b.addEventListener('click', function () { choose(b); });
  b.addEventListener('keydown', function (e) {
    var j = e.key === 'Home' ? 0 : e.key === 'End' ? tabs.length - 1
      : KEYS[e.key] ? (i + KEYS[e.key] + tabs.length) % tabs.length : -1;
    if (j < 0) return;
    e.preventDefault();
    tabs[j].focus();
    choose(tabs[j]);
  });
});

// Opens what the fragment names: a tab, the converter with a query, or a worksheet. Anything else,
// an undecodable escape included, leaves the page as it is. The pane is found by id, never by a
// selector built from the fragment.
// A converter link followed on the page (an example) brings the answer into view and the focus to the
// input, since the link itself has just been hidden with its pane; a worksheet address followed on the
// page shows the sheet's controls from the top; a bare #sheet gives way to the address of the sheet
// shown. Says whether it opened anything.
function fromHash(e) {
  var h = language.fromFragment(location.hash).rest, at = h.indexOf('=');
  var t = decode(at < 0 ? h : h.slice(0, at));
  if (t === 'convert' && at >= 0) {
    var q = decode(h.slice(at + 1));
    open('convert');
    if (q !== null) convert.show(q);
    if (e) {
      window.scrollTo(window.scrollX, 0);
      dom.$('#cIn').focus({ preventScroll: true });
    }
    return true;
  } else if (t === 'sheet' && at >= 0) {
    open('sheet');
    sheet.fromAddress(h.slice(at + 1));
    if (e) window.scrollTo(window.scrollX, 0);
    return true;
  } else if (t && at < 0 && document.getElementById('pane-' + t)) {
    open(t);
    var a = t === 'sheet' && sheet.address();
    if (a) history.replaceState(null, '', a);
    return true;
  }
  return false;
}

// The section the address names, else the ion table: only that one is drawn at start.
window.addEventListener('hashchange', fromHash);
if (!fromHash()) open('ions');

export { open };
