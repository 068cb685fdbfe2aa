// Ionarium's offline copy: the page as parsed, saved as one file that opens in any browser. A copy saved
// in a language other than English says so in its lang attribute, and opens in it where the learner has
// chosen none.
import * as dom from '../../shared/dom.js';
import { saveCopy } from '../../shared/save.js';
import * as language from '../settings/language.js';

dom.$('#dlCopy').addEventListener('click', function () {
  var l = language.current();
  saveCopy('OVT_Ionarium_Offline.html', l !== language.DEFAULT ? l : null);
});
