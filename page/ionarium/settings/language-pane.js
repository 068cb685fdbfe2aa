// The language setting in the footer: the menu of languages, each under its own label, and beside it,
// for any language but English, whether English names are shown too. Started first of the page's
// scripts, so that every pane draws in the language: an address that names one opens the page in it
// for this visit. The messages of the shared field limits, and the address the page shows, follow the
// language.
import * as dom from '../../shared/dom.js';
import * as limits from '../../shared/limits.js';
import * as notation from '../../notation.js';
import * as langs from '../../lang/langs.js';
import * as t from '../text/t.js';
import * as language from './language.js';

var sel = dom.$('#lgSel'), box = dom.$('#lgEn'), en = dom.$('#lgEnBox'), spell = dom.$('footer .spell');

var first = language.fromFragment(location.hash);
if (first.lang) language.visit(first.lang);

sel.innerHTML = langs.LANGS.map(function (l) {
  return '<option value="' + l.id + '" lang="' + l.id + '">' + notation.esc(l.label) + '</option>';
}).join('');

function show() {
  sel.value = language.current();
  box.checked = language.withEnglish();
  en.hidden = language.current() === language.DEFAULT;
  // The spelling is that of English names: offered only where English names are shown.
  spell.hidden = language.current() !== language.DEFAULT && !language.withEnglish();
}

// The field limits' messages, in the language shown when they are written.
var WORDS = {
  cut: function (n) { return t.text('app.cut', { n: n }); },
  link: function (n) { return t.text('app.link', { n: n }); }
};
limits.useWords(WORDS);

sel.addEventListener('change', function () { language.choose(sel.value); });
box.addEventListener('change', function () { language.setWithEnglish(box.checked); });

// An address that names a language follows the one shown, so that it reloads and shares as it is.
function address() {
  if (!language.fromFragment(location.hash).lang) return;
  var a = language.withParam(location.hash);
  if (a !== location.hash) history.replaceState(null, '', a);
}

language.onChange(function () {
  show();
  limits.useWords(WORDS);
  address();
});
// A language named by an address followed on the page (a shared link pasted into the address bar).
window.addEventListener('hashchange', function () {
  var r = language.fromFragment(location.hash);
  if (r.lang) language.visit(r.lang);
});

show();
