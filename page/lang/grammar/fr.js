// The grammar of French compound names: the anion first, then "de" and the cation ("chlorure de
// sodium"), "de" elided before a vowel or a mute h ("chlorure d'aluminium"), Stock numerals with no space
// ("fer(III)"), multiplying prefixes with the school elision before "oxyde" ("pentaoxyde", as the French
// recommendations of IUPAC keep it, and "pentoxyde"), hydrates as an adjective ("pentahydraté"). Every
// function that returns a list gives the name those recommendations prefer first, then every other name
// French schools accept. The adjectives agree with the anion's name, which is masculine in every case.
import { NAMES } from '../names/fr.js';

// Letters that make "de" elide to "d'": the vowels and the mute h of element names (hydrogène, hafnium).
var ELIDING = 'aeiouyhàâäéèêëîïôöùûü';
// The letter before which a prefix ending in a or o loses that vowel in school names (pentoxyde, monoxyde).
var PREFIX_ELISION = 'o';

function de(word) {
  return ELIDING.indexOf(word.charAt(0).toLowerCase()) >= 0 ? 'd\'' + word : 'de ' + word;
}

function unique(list) {
  var out = [];
  list.forEach(function (s) { if (s && out.indexOf(s) < 0) out.push(s); });
  return out;
}

// A prefixed word: the recommended form (no elision, monoxyde excepted) first, then the elided one.
function prefixed(pre, word) {
  var full = pre + word;
  var elides = word.charAt(0) === PREFIX_ELISION && /[ao]$/.test(pre);
  if (!elides) return [full];
  var short = pre.slice(0, -1) + word;
  return pre === GRAMMAR.prefixes[1] ? [short, full] : [full, short];
}

// The compositional name of count nb of the anion word b with na atoms of element a: "trioxyde de
// difer", "monoxyde de carbone"; bare: also the name without mono- on the anion ("oxyde de diazote").
function compositional(a, na, b, nb, bare) {
  var first = de((na > 1 ? GRAMMAR.prefixes[na] : '') + a), out = [];
  prefixed(GRAMMAR.prefixes[nb], b).forEach(function (w) { out.push(w + ' ' + first); });
  if (nb === 1 && bare) out.push(b + ' ' + first);
  return out;
}

export const GRAMMAR = {
  id: 'fr',
  prefixes: { 1: 'mono', 2: 'di', 3: 'tri', 4: 'tétra', 5: 'penta', 6: 'hexa', 7: 'hepta', 8: 'octa',
    9: 'nona', 10: 'déca', 11: 'undéca', 12: 'dodéca' },
  // Half a water molecule for each formula unit.
  half: 'hémi',
  // Marks French books write between a salt and its water in a hydrate's formula instead of the dot
  // (CuSO4,5H2O).
  hydrateMarks: [','],

  // The ion table's heading: "ion sulfate", "ion fer(III)".
  ion: function (bare) { return 'ion ' + bare; },

  stock: function (elName, roman) { return elName + '(' + roman + ')'; },

  // A salt (cat and an the names-table entries, p the parts): "sulfate de fer(III)", then the names with
  // the anion's other names, the traditional ones ("sulfate ferrique"), for a compound of a metal with a
  // monatomic anion the compositional ones ("trichlorure de fer", "trioxyde de difer", "monoxyde de
  // fer"), and last those with the cation's other names ("sulfate de fer(3+)").
  salt: function (cat, an, p) {
    var ans = [an.bare].concat(an.others || []), out = [];
    ans.forEach(function (a) { out.push(a + ' ' + de(cat.bare)); });
    (cat.adj || []).forEach(function (adj) { ans.forEach(function (a) { out.push(a + ' ' + adj); }); });
    var el = p && p.cat && NAMES.el[p.cat.f];
    if (el && p.an.k === 'mono' && !p.cat.whole && (p.nc > 1 || p.na > 1 || p.cat.k === 'tm')) {
      out = out.concat(compositional(el, p.nc, an.bare, p.na, p.nc > 1));
    }
    (cat.others || []).forEach(function (c) { ans.forEach(function (a) { out.push(a + ' ' + de(c)); }); });
    return unique(out);
  },

  // A molecular compound of two elements, a (its name) na times and b (the ide name) nb times:
  // "pentaoxyde de diazote", "pentoxyde de diazote", "monoxyde de carbone", "oxyde de carbone".
  // p.plain: the counts follow from the charges and the name takes no prefix ("sulfure d'hydrogène");
  // p.net: a 1 : 1 network solid, named without mono- ("carbure de silicium").
  binary: function (a, na, b, nb, p) {
    if (p && (p.plain || p.net)) return [b + ' ' + de(a)];
    return unique(compositional(a, na, b, nb, true));
  },

  // A hydrate: "sulfate de cuivre(II) pentahydraté", then "pentahydrate de sulfate de cuivre(II)".
  hydrate: function (base, n) {
    var pre = n === 0.5 ? GRAMMAR.half : GRAMMAR.prefixes[n] || n + '-';
    return [base + ' ' + pre + 'hydraté', pre + 'hydrate ' + de(base)];
  },

  // A name as the reader compares it: no accents, lower case, one kind of apostrophe and of dash, single
  // spaces, none around an apostrophe or inside brackets, none before an opening bracket; an apostrophe
  // typed as a space after d ("chlorure d argent"); a hyphen or
  // dash that joins words dropped ("hydrogéno-carbonate", "sulfate de cuivre(II)—eau"), a minus sign
  // kept; a Roman numeral typed apart bracketed ("fer III").
  fold: function (text) {
    return String(text == null ? '' : text).normalize('NFD').replace(/[\u0300-\u036f]/g, '')
      .toLowerCase()
      .replace(/[’‘ʼ`´′]/g, '\'')
      .replace(/[‐‑‒–—―−]/g, '-')
      .replace(/\s+/g, ' ').trim()
      .replace(/ ?' ?/g, '\'')
      .replace(/(^| )d (?=[aeiouyh])/g, '$1d\'')
      .replace(/ ?\( ?/g, '(').replace(/ \)/g, ')')
      .replace(/([a-z)]) ?- ?(?=[a-z])/g, '$1')
      .replace(/([a-z]) (viii|vii|vi|iv|v|iii|ii|i)(?= |$)/g, '$1($2)');
  }
};
