// Test hook: set last, so that its presence says the page has started. IW.lang(id) chooses the language
// as the learner's menu does (false for an unknown id), IW.withEnglish(b) the English names beside.
import * as nav from './nav.js';
import * as catalog from '../ions/catalog.js';
import * as convcore from '../convert/convert.js';
import * as language from '../settings/language.js';

window.IW = { open: nav.open, catalog: catalog, convcore: convcore, lang: language.choose, withEnglish: language.setWithEnglish };
