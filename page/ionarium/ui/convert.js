// Converter pane: one input, the engine's answer with its kind, other names and numbered steps, or its
// message; clickable examples; the query kept in the fragment (#convert=…) so that a link can share it.
import { ENG } from '../../ui/globals.js';
import * as dom from '../../ui/dom.js';
import * as notation from '../../notation.js';
import * as convcore from './convcore.js';

var $ = dom.$, esc = notation.esc;

var EXAMPLES = {
  Formulas: ['Fe2(SO4)3', 'CuSO4·5H2O', 'N2O5', 'H2SO4', 'Hg2Cl2', 'NH4NO3', 'K3[Fe(CN)6]', 'HCl'],
  Names: ['iron(III) sulfate', 'copper(II) sulfate pentahydrate', 'dinitrogen pentoxide', 'sulfuric acid',
    'ferric chloride', 'sodium bicarbonate', 'ammonium sulfate', 'mercury(I) chloride']
};

// The fragment that opens the converter on this text.
function link(text) { return '#convert=' + encodeURIComponent(text); }

// Markup of the converter's answer for one text.
function answerHTML(text) {
  var r = convcore.run(text), res = r.res;
  if (res === null) return '<p class="muted">Type a formula or a name, then press Enter.</p>';
  var h = '<p class="muted">Read as a ' + (r.name ? 'name' : 'formula') + ': <span class="typed">' + esc(text.trim()) + '</span></p>';
  if (res.err !== undefined) return h + '<p class="err" role="alert">' + res.err + '</p>';
  h += '<p class="res">' + (r.name ? ENG.fHTML(res.f) : esc(res.name)) + '</p>' +
    '<p>Kind: <b>' + esc(convcore.KIND[res.type] || res.type) + '</b></p>';
  if (res.alt) h += '<p>As a pure gas (not in water): <b>' + esc(res.alt) + '</b></p>';
  if (res.alt2) h += '<p>Also accepted: <b>' + esc(res.alt2) + '</b></p>';
  return h + '<ol class="steps">' + res.steps.map(function (s) { return '<li>' + s + '</li>'; }).join('') + '</ol>';
}

// Puts the text in the input and shows its answer; the fragment is left to the caller.
function show(text) {
  text = String(text == null ? '' : text);
  $('#cIn').value = text;
  $('#cOut').innerHTML = answerHTML(text);
}

$('#cForm').addEventListener('submit', function (e) {
  e.preventDefault();
  var text = $('#cIn').value;
  show(text);
  history.replaceState(null, '', text.trim() === '' ? '#convert' : link(text));
});

$('#cEx').innerHTML = Object.keys(EXAMPLES).map(function (k) {
  return '<p><span class="muted">' + k + ':</span> ' + EXAMPLES[k].map(function (t) {
    return '<a class="ex" href="' + esc(link(t)) + '">' + (k === 'Formulas' ? ENG.fHTML(t) : esc(t)) + '</a>';
  }).join(' ') + '</p>';
}).join('');

export { show, link };
