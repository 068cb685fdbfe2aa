// Test hook: set last, so that its presence says the page has started.
var hook = (function (nav, catalog, convcore) {
'use strict';
window.IW = { open: nav.open, catalog: catalog, convcore: convcore };
return window.IW;
})(nav, catalog, convcore);
