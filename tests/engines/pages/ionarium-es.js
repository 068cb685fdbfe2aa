'use strict';
// Ionarium in Spanish, as a class in Madrid opens a teacher's link: the address carries lang=es. The
// walk converts a Spanish name and a formula, answers three flashcards, makes a worksheet and exports it;
// after every step every text the page shows (its visible text, the options of its menus, titles,
// placeholders and accessible names) is made only of the Spanish catalogue's words, the words of the
// names Spanish chemistry writes, and formulas.
const path = require('path');
const { pathToFileURL } = require('url');
const lib = require('../../engine/lib.js');
const chem = require('../../../page/lang/chem.js');
const langs = require('../../../page/lang/langs.js');
const { CATALOGUES } = require('../../../page/ionarium/text/catalogues.js');

const FILE = process.env.QUENTOR_IONARIUM || path.join(__dirname, '..', '..', '..', 'build', 'ionarium', 'index.html');
const LANG = 'es';

// A word as both sides compare it: lower case, without accents.
const fold = (w) => w.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();
const wordsOf = (s) => String(s).match(/\p{L}+/gu) || [];

// The words the page may show in Spanish: the catalogue's texts (markup and parameters cut out), and
// every name Spanish chemistry writes or reads: elements, ions, acids, notes and compounds.
let vocabulary = null;
function words() {
  if (vocabulary) return vocabulary;
  const v = new Set();
  const add = (s) => { for (const w of wordsOf(s)) v.add(fold(w)); };
  const text = (x) => (typeof x === 'string' ? [x] : Object.values(x));
  for (const value of Object.values(CATALOGUES[LANG])) for (const s of text(value)) add(s.replace(/<[^>]*>|\{[^}]*\}/g, ' '));
  for (const [name] of chem.readable(LANG)) add(name);
  // Hydrates, which the reader takes apart rather than lists: every count of water the grammar names.
  const { grammar } = langs.byId(LANG);
  for (const n of [0.5, ...Array.from({ length: 12 }, (_, i) => i + 1)]) grammar.hydrate('x', n).forEach(add);
  for (const s of Object.keys(lib.ENG.EL)) add(chem.elementName(LANG, s));
  for (const ion of lib.ENG.CATS.concat(lib.ENG.ANS, lib.IONS)) {
    const n = chem.ionName(LANG, ion);
    [n.name, n.bare].concat(n.others || []).forEach(add);
    add(chem.acidName(LANG, ion) || '');
    add(chem.ionNote(LANG, ion) || '');
  }
  vocabulary = v;
  return v;
}

// A run of element symbols (Fe, SO, Cl) is a piece of a formula, not a word.
const SYMBOLS = new Set(Object.keys(lib.ENG.EL));
function formulaPiece(w) {
  const m = w.match(/[A-Z][a-z]?/g);
  return !!m && m.join('') === w && m.every((s) => SYMBOLS.has(s));
}
// The brand, which no language translates, and the language menu's options, each in its own language.
const BRAND = new Set(['ionarium', 'ovt', 'orvanta', 'education'].concat(...langs.LANGS.map((l) => wordsOf(l.label).map(fold))));

// The words shown that are none of those: what is not Spanish.
// typed: what the learner typed, which the page repeats as typed.
function foreign(texts, typed = '') {
  const v = words(), out = new Set(), own = new Set(wordsOf(typed).map(fold));
  for (const w of wordsOf(texts.join('\n'))) {
    if (w.length < 2 || formulaPiece(w) || BRAND.has(fold(w)) || v.has(fold(w)) || own.has(fold(w))) continue;
    out.add(w);
  }
  return Array.from(out);
}

const probes = {
  // The language the page says it is in, and the menu's choice.
  lang() {
    return { lang: document.documentElement.lang, menu: document.getElementById('lgSel').value, title: document.title };
  },
  // Every text the page shows or says to a screen reader, but what the learner typed into a field.
  texts() {
    const seen = (e) => e.getClientRects().length > 0;
    const out = [document.title, document.body.innerText];
    for (const e of document.querySelectorAll('[title], [aria-label], [placeholder]')) {
      if (!seen(e)) continue;
      for (const a of ['title', 'aria-label', 'placeholder']) if (e.getAttribute(a)) out.push(e.getAttribute(a));
    }
    for (const s of document.querySelectorAll('select')) if (seen(s)) for (const o of s.options) out.push(o.textContent);
    return out;
  },
  // The converter's answer: the formula or name shown, whether it has steps, its message.
  answer() {
    const o = document.getElementById('cOut'), r = o.querySelector('.res'), e = o.querySelector('.err');
    return { answer: r ? r.textContent : null, steps: o.querySelectorAll('ol.steps > li').length > 0, err: e ? e.textContent : null };
  },
  // The flashcards: whether the answer shown has been judged.
  cards() { return { judged: !!document.querySelector('#fcFb .okt, #fcFb .badt') }; },
  // The worksheet: how many items and key lines it shows.
  sheet() {
    const out = document.getElementById('shOut'), lists = Array.from(out.querySelectorAll('ol'));
    return { items: lists.length ? lists[0].children.length : 0, key: lists.length > 1 ? lists[lists.length - 1].children.length : 0 };
  },
};

// After a step, nothing on the page is in another language.
const spanish = (name, typed) => ({ name: name + ': every text in Spanish', act: ['none'], probe: 'texts',
  want: (got) => (foreign(got, typed).length ? foreign(got, typed) : got) });
const answer = (typed, want) => [
  { name: `"${typed}" typed`, act: ['fill', '#cIn', typed], probe: 'lang', want: { lang: 'es', menu: 'es', title: CATALOGUES.es['app.title'] } },
  { name: `"${typed}" converted`, act: ['key', '#cIn', 'Enter'], probe: 'answer', want: { answer: want, steps: true, err: null } },
];
// One card answered: typed, checked by Enter, then the next card.
const oneCard = (i) => [
  { name: `card ${i}: an answer typed and checked`, act: ['all', ['fill', '#fcIn', 'zzz'], ['key', '#fcIn', 'Enter']], probe: 'cards',
    want: { judged: true } },
  spanish(`card ${i} judged`),
  { name: `card ${i}: the next card`, act: ['click', '#fcNext'], probe: 'cards', want: { judged: false } },
];

const steps = [
  { name: 'a link with lang=es opens the page in Spanish', act: ['open', '#lang=es'], probe: 'lang',
    want: { lang: 'es', menu: 'es', title: CATALOGUES.es['app.title'] } },
  spanish('the ion table'),
  { name: 'naming rules', act: ['click', '.tab[data-tab="rules"]'], probe: 'lang', want: { lang: 'es', menu: 'es', title: CATALOGUES.es['app.title'] } },
  spanish('the naming rules'),
  { name: 'converter', act: ['click', '.tab[data-tab="convert"]'], probe: 'lang', want: { lang: 'es', menu: 'es', title: CATALOGUES.es['app.title'] } },
  ...answer('sulfato de hierro(III)', 'Fe2(SO4)3'),
  spanish('a Spanish name converted'),
  ...answer('CuSO4·5H2O', 'sulfato de cobre(II) pentahidratado'),
  spanish('a hydrate named'),
  ...answer('iron(III) chloride', 'FeCl3'),
  spanish('an English name converted', 'iron(III) chloride'),
  { name: 'flashcards', act: ['click', '.tab[data-tab="cards"]'], probe: 'cards', want: { judged: false } },
  spanish('the first card'),
  ...oneCard(1), ...oneCard(2), ...oneCard(3),
  { name: 'worksheets: a sheet and its key', act: ['all',
    // The Spanish labels are longer than the English: the tab strip scrolls, as a learner swipes it.
    ['run', () => document.querySelector('.tab[data-tab="sheet"]').scrollIntoView({ block: 'nearest', inline: 'nearest' })],
    ['click', '.tab[data-tab="sheet"]']], probe: 'sheet', want: { items: 20, key: 20 } },
  { name: 'a new sheet', act: ['click', '#shNew'], probe: 'sheet', want: { items: 20, key: 20 } },
  spanish('the worksheet'),
  { name: 'exported for Moodle', act: ['download', '#shExport [data-export="moodle"]'], probe: 'sheet', want: { items: 20, key: 20 } },
  { name: 'the export asks in Spanish and takes the key\'s Spanish names', act: ['none'], probe: 'sheet',
    want: (got, notes) => {
      const text = notes.saved ? notes.saved.text : '';
      const stems = Array.from(text.matchAll(/<questiontext format="plain_text"><text>([\s\S]*?)<\/text>/g), (m) => m[1]).join('\n');
      const left = foreign([stems]);
      return left.length || !stems ? { ...got, export: left.length ? left : 'no question in the file' } : got;
    } },
];

module.exports = {
  name: 'ionarium-es', file: FILE, url: pathToFileURL(FILE).href,
  ready: () => !!window.IW,
  probes, steps,
};
