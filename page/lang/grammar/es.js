// The grammar of Spanish compound names, after the Spanish edition of IUPAC's 2005 recommendations and
// what Spanish-speaking schools teach: the anion first, then "de" and the cation ("cloruro de sodio",
// "sulfato de hierro(III)"), the Stock numeral with no space; the traditional adjectives after the anion
// ("cloruro férrico", "cloruro sódico"); the stoichiometric names that count both parts with the
// multiplying prefixes ("tricloruro de hierro", "trióxido de dihierro", "monóxido de carbono"), the
// prefix keeping its vowel before "óxido" as the recommendations write it ("pentaóxido") and losing it
// as schools also write it ("pentóxido"); hydrates with the adjective schools use ("pentahidratado") and
// the additive name of the recommendations ("sulfato de cobre(II)—agua (1/5)"). Every function that
// returns a list gives the preferred name first, then every other name accepted. The adjectives agree
// with the anion's name: masculine, or feminine where its entry says fem ("azida sódica").
import { NAMES } from '../names/es.js';

var PREFIXES = { 1: 'mono', 2: 'di', 3: 'tri', 4: 'tetra', 5: 'penta', 6: 'hexa', 7: 'hepta', 8: 'octa', 9: 'nona',
  10: 'deca', 11: 'undeca', 12: 'dodeca' };
// The word before which a prefix ending in a or o may lose that vowel ("pentóxido"); mono- always does
// ("monóxido").
var ELIDES = 'óxido';
// Half a water molecule for each formula unit.
var HALF = 'hemi';
// Spellings read as the names table's (after accents and case are folded): zinc, tungsteno, iodo
// (ioduro, periodato, ácido iodhídrico). Each pair: [written, as the table writes it].
var SPELLINGS = [['zinc', 'cinc'], ['tungsteno', 'wolframio'], ['iod', 'yod']];

function unique(list) {
  var out = [];
  list.forEach(function (s) { if (s && out.indexOf(s) < 0) out.push(s); });
  return out;
}

// A counted word: the prefix for n, then the word; none for one unless mono is asked for. Before
// "óxido" both forms, the recommended one first ("pentaóxido", "pentóxido"; "monóxido" before "monoóxido").
function counted(n, word, mono) {
  if (n === 1 && !mono) return [word];
  var p = PREFIXES[n];
  if (p === undefined) return [];
  var full = p + word;
  if (word !== ELIDES || !/[ao]$/.test(p)) return [full];
  var short = p.slice(0, -1) + word;
  return n === 1 ? [short, full] : [full, short];
}

// The stoichiometric names of na anions (word b) with na atoms of the element named a: "trióxido de
// dihierro", "tricloruro de hierro", "monóxido de hierro" (mono: the anion counted even once).
function stoich(a, na, b, nb, mono) {
  var first = na > 1 ? PREFIXES[na] + a : a;
  return counted(nb, b, mono).map(function (w) { return w + ' de ' + first; });
}

export const GRAMMAR = {
  id: 'es',
  prefixes: PREFIXES,
  half: HALF,

  // The ion table's heading: "ion sulfato", "ion hierro(III)".
  ion: function (bare) { return 'ion ' + bare; },

  stock: function (elName, roman) { return elName + '(' + roman + ')'; },

  // A salt (cat and an the names-table entries, p the parts): "sulfato de hierro(III)", then the names
  // with the ions' other names ("hidrogenocarbonato de sodio", "bicarbonato de sodio"), the traditional
  // ones ("sulfato férrico", "cloruro sódico") and, for a metal with a monatomic anion, the
  // stoichiometric ones ("tricloruro de hierro", "trióxido de dihierro", "monóxido de hierro",
  // "dicloruro de dimercurio").
  salt: function (cat, an, p) {
    var ans = [an.bare].concat(an.others || []), cats = [cat.bare].concat(cat.others || []), out = [];
    ans.forEach(function (a) { cats.forEach(function (c) { out.push(a + ' de ' + c); }); });
    (cat.adj || []).forEach(function (adj) {
      ans.forEach(function (a) { out.push(a + ' ' + (an.fem && a === an.bare ? adj.replace(/o$/, 'a') : adj)); });
    });
    var m = p && p.cat && /^([A-Z][a-z]?)([0-9]*)$/.exec(p.cat.f), el = m && NAMES.el[m[1]];
    if (el && p.an.k === 'mono') {
      var atoms = p.nc * (m[2] ? Number(m[2]) : 1), multi = p.cat.k === 'tm';
      if (atoms > 1 || p.na > 1 || multi) out = out.concat(stoich(el, atoms, an.bare, p.na, multi));
      // One anion and more than one metal atom: the count of one goes unsaid too ("óxido de dicobre").
      if (multi && atoms > 1 && p.na === 1) out = out.concat(stoich(el, atoms, an.bare, 1, false));
    }
    return unique(out);
  },

  // A molecular compound of two elements, a (its name) na times and b (the second element's word) nb
  // times: "pentaóxido de dinitrógeno", "pentóxido de dinitrógeno", "monóxido de carbono", then the name
  // without mono- ("óxido de dinitrógeno"). p.plain: the counts follow from the charges and the name
  // takes no prefix ("sulfuro de hidrógeno", also "sulfuro de dihidrógeno"); p.net: a 1 : 1 network
  // solid ("carburo de silicio").
  binary: function (a, na, b, nb, p) {
    if (p && p.net) return [b + ' de ' + a];
    if (p && p.plain) return unique([b + ' de ' + a].concat(stoich(a, na, b, nb, false)));
    var out = stoich(a, na, b, nb, true);
    if (nb === 1) out = out.concat(stoich(a, na, b, nb, false));
    return unique(out);
  },

  // A hydrate: "sulfato de cobre(II) pentahidratado", the additive name "sulfato de cobre(II)—agua (1/5)",
  // and "sulfato de cobre(II) pentahidrato"; above twelve waters the additive name only.
  hydrate: function (base, n) {
    var ratio = n === 0.5 ? '2/1' : '1/' + n, additive = base + '—agua (' + ratio + ')';
    var pre = n === 0.5 ? HALF : PREFIXES[n];
    if (pre === undefined) return [additive];
    return [base + ' ' + pre + 'hidratado', additive, base + ' ' + pre + 'hidrato'];
  },

  // A name as the reader compares it: lower case, no accents ("ión" is "ion", "acido" is "ácido"), one
  // kind of dash, single spaces, none inside brackets or before an opening one, none around a dash; a
  // Roman numeral typed apart bracketed ("hierro III"); the spellings of SPELLINGS.
  fold: function (text) {
    var s = String(text == null ? '' : text).normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase()
      .replace(/[‐‑‒–—―−]/g, '-')
      .replace(/\s+/g, ' ').trim()
      .replace(/ ?\( ?/g, '(').replace(/ \)/g, ')')
      .replace(/ ?- ?/g, '-')
      .replace(/([a-z]) (viii|vii|vi|iv|v|iii|ii|i)(?= |-|$)/g, '$1($2)');
    for (var i = 0; i < SPELLINGS.length; i++) s = s.split(SPELLINGS[i][0]).join(SPELLINGS[i][1]);
    return s;
  }
};
