// Converter pane: one input, the answer with its kind, other names and numbered steps, or its message, in
// the chosen language (with the English name beside it when the learner asks for English names too);
// clickable examples; the query kept in the fragment (#convert=…) so that a link can share it.
import { ENG } from '../../shared/globals.js';
import * as dom from '../../shared/dom.js';
import * as notation from '../../notation.js';
import * as convcore from './convert.js';
import * as lazy from '../common/lazy.js';
import * as spelling from '../settings/spelling.js';
import * as language from '../settings/language.js';
import * as limits from '../../shared/limits.js';
import * as t from '../text/t.js';
import * as spoken from '../text/spoken.js';

var $ = dom.$, esc = notation.esc;
var shown = null;

// A name the converter writes, as it is drawn: English names in the chosen spelling.
function drawn(name, lang) { return lang === language.DEFAULT ? spelling.spell(name) : name; }

// Markup of the converter's answer for one text.
function answerHTML(text) {
  var lang = language.current(), r = convcore.run(text, lang), res = r.res;
  if (res === null) return '<p class="muted">' + t.html('convert.empty') + '</p>';
  var typed = t.raw('<bdi class="typed">' + esc(limits.clip(text.trim())) + '</bdi>');
  var h = '<p class="muted">' + t.html(r.name ? 'convert.readName' : 'convert.readFormula', { typed: typed }) + '</p>';
  if (res.err !== undefined) return h + '<p class="err" role="alert">' + res.err + '</p>';
  // What the learner typed stays as typed; the names are drawn in the chosen spelling.
  h += '<p class="res">' + (r.name ? ENG.fHTML(res.f) : esc(drawn(res.name, lang))) + '</p>' +
    '<p>' + t.html('convert.kind', { kind: convcore.KIND[res.type] ? t.text(convcore.KIND[res.type]) : res.type }) + '</p>';
  // HCN and HN3 are liquids: the name is that of the pure compound, gas or not.
  if (res.alt) h += '<p>' + t.html('convert.pure', { name: drawn(res.alt, lang) }) + '</p>';
  if (res.alt2) h += '<p>' + t.html('convert.also', { name: drawn(res.alt2, lang) }) + '</p>';
  if (language.withEnglish() && res.en) {
    h += '<p>' + t.html('convert.english', { name: t.raw('<span lang="en">' + esc(spelling.spell(res.en)) + '</span>') }) + '</p>';
  }
  return h + '<ol class="steps">' + res.steps.map(function (s) { return '<li>' + drawn(s, lang) + '</li>'; }).join('') + '</ol>';
}

function draw(html) { $('#cOut').innerHTML = spoken.sayHTML(html); }

// Puts the text in the input and shows its answer; the fragment is left to the caller. A text longer
// than a field takes (from a link) is not read: the input is emptied and the message says why.
function show(text) {
  text = notation.txt(text);
  var long = text.length > limits.MAXLEN;
  $('#cIn').value = long ? '' : text;
  limits.sync($('#cIn'));
  if (long) $('#cOut').innerHTML = '<p class="err" role="alert">' + esc(limits.linkNote()) + '</p>';
  else draw(answerHTML(text));
  shown = long ? null : text;
}

limits.guard($('#cIn'));
$('#cForm').addEventListener('submit', function (e) {
  e.preventDefault();
  // What is converted, shown and put in the address is one and the same text.
  var text = limits.wellFormed(limits.take($('#cIn')));
  show(text);
  history.replaceState(null, '', text.trim() === '' ? '#convert' + language.param() : convcore.link(text));
});

function examples() {
  var lang = language.current();
  var ex = function (label, list, formulas) {
    return '<p><span class="muted">' + t.html(label) + '</span> ' + list.map(function (x) {
      return '<a class="ex" href="' + esc(convcore.link(x)) + '">' + (formulas ? ENG.fHTML(x) : esc(drawn(x, lang))) + '</a>';
    }).join(' ') + '</p>';
  };
  $('#cEx').innerHTML = spoken.sayHTML(ex('convert.exFormulas', convcore.FORMULAS, true) + ex('convert.exNames', convcore.exampleNames(lang), false));
}

// A new spelling or language redraws the answer shown (not what has been typed since) and the examples.
spelling.onChange(function () {
  if (shown !== null) draw(answerHTML(shown));
});
language.onChange(function () {
  if (shown !== null) draw(answerHTML(shown));
  else if ($('#cOut .err')) $('#cOut').innerHTML = '<p class="err" role="alert">' + esc(limits.linkNote()) + '</p>';
  if ($('#cEx').innerHTML) examples();
});

// The examples are drawn when the converter first opens.
lazy.first('convert', examples);

export { show };
