// Test hook: set last, so that its presence says the page has started.
import * as nav from './nav.js';
import * as catalog from '../ions/catalog.js';
import * as convcore from '../convert/convert.js';
import * as chem from '../../lang/chem.js';
import * as t from '../text/t.js';
import * as language from '../settings/language.js';

window.IW = { open: nav.open, catalog: catalog, convcore: convcore,
  // The language shown, its catalogue and its chemistry, for the tests to compare the page against.
  lang: { chem: chem, t: t, language: language } };
