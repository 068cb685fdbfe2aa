// Test hook: set last, so that its presence says the page has started. lang(id) chooses the language as
// the language menu does.
import * as nav from './nav.js';
import * as catalog from '../ions/catalog.js';
import * as convcore from '../convert/convert.js';
import * as language from '../settings/language.js';

window.IW = { open: nav.open, catalog: catalog, convcore: convcore, lang: function (id) { return language.choose(id); } };
