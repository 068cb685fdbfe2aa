// Test hook: set last, so that its presence says the page has started.
var hook = (function (nav, catalog) {
'use strict';
window.IW = { open: nav.open, catalog: catalog };
return window.IW;
})(nav, catalog);
