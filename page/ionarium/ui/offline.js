// Ionarium's offline copy: the page as parsed, saved as one file that opens in any browser.
import * as dom from '../../ui/dom.js';
import { saveCopy } from '../../ui/save.js';

dom.$('#dlCopy').addEventListener('click', function () { saveCopy('OVT_Ionarium_Offline.html'); });
