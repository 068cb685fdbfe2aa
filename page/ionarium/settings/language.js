// The language Ionarium speaks: English until the learner chooses another. (First cut: not yet kept.)
import * as langs from '../../lang/langs.js';

var DEFAULT = 'en';
var mode = DEFAULT, english = false, hooks = [];

function current() { return mode; }
// Whether English names are shown beside the language's names and accepted as answers.
function withEnglish() { return english; }
function choose(id) {
  if (!langs.known(id)) return false;
  var was = mode;
  mode = id;
  if (was !== id) hooks.forEach(function (f) { f(id); });
  return true;
}
function setWithEnglish(b) {
  var was = english;
  english = !!b;
  if (was !== english) hooks.forEach(function (f) { f(mode); });
}
function onChange(f) { hooks.push(f); }

export { DEFAULT, current, withEnglish, choose, setWithEnglish, onChange };
