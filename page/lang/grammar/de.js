// The grammar of German compound names: how the names table's words are joined. A compound name is one
// word: the cation, then the anion in lower case (Natriumchlorid); a Stock numeral is followed by a
// hyphen (Eisen(III)-sulfat); the water of a hydrate follows the salt's name after a hyphen
// (Kupfer(II)-sulfat-Pentahydrat). Molecular compounds count both elements with the multiplying
// prefixes, the first element's mono- left out (Distickstoffpentoxid, Kohlenstoffmonoxid). Every function
// that lists names gives the preferred one first, then every other one German schools accept.
import { NAMES } from '../names/de.js';

// The multiplying prefixes, by count.
var PREFIXES = { 1: 'mono', 2: 'di', 3: 'tri', 4: 'tetra', 5: 'penta', 6: 'hexa', 7: 'hepta', 8: 'octa',
  9: 'nona', 10: 'deca', 11: 'undeca', 12: 'dodeca' };

// The second-element words before which a prefix's final a or o may drop, and the counts whose prefix
// German books write without it (Kohlenstoffmonoxid, Distickstofftetroxid, Distickstoffpentoxid,
// Dichlorheptoxid, Triuranoctoxid); the other counts keep it (Tetraphosphorhexaoxid,
// Tetraphosphordecaoxid). One spelling is written for each count; the other is read as the same name
// (the fold: Distickstoffpentaoxid, Tetraphosphordecoxid).
var ELIDES = ['Oxid'];
var ELIDED = [1, 4, 5, 7, 8];

// The anion words whose 1 : 1 compounds with a metal of several charges are also named with mono-
// (Eisenmonoxid, Bleimonoxid for FeO, PbO); without it the name would not say which compound it is.
var MONO_SALTS = ['Oxid'];

// Other forms of an element's name as the first part of a molecular compound's name, where the first
// element is counted once, and the second-element words they go with (Kohlendioxid and Kohlenmonoxid
// beside Kohlenstoffdioxid, but only Kohlenstofftetrachlorid).
var STEMS = { Kohlenstoff: { stems: ['Kohlen'], before: ['Oxid'] } };

// The hydrate's word, with the prefix for half a water molecule for each formula unit.
var HYDRATE = 'Hydrat', HALF = 'hemi';

// How labels and older books write a hydrate's water and the salt without it, as the reader takes them
// (folded): Kupfer(II)-sulfat-5-Wasser is …-5-Hydrat; "wasserfrei" before or after the salt's name
// (wasserfreies Kupfer(II)-sulfat, Calciumchlorid, wasserfrei) names the salt alone.
var WATER_WORD = 'wasser';
var ANHYDROUS = { before: ['wasserfreies', 'wasserfreien', 'wasserfreie', 'wasserfrei'], after: ['wasserfrei'] };

// The Roman numerals by value, for a charge number in brackets (Eisen(3+), IUPAC's other way of giving
// the charge) and for the Stock names of two-element molecular compounds (Phosphor(V)-chlorid).
var ROMAN = ['', 'i', 'ii', 'iii', 'iv', 'v', 'vi', 'vii', 'viii'];

// Older and everyday spellings the reader takes as the names table's (after case and umlauts are
// folded): Kalzium, Karbonat, Zyanid, Azetat, Jod, Silizium, Silikat, Kobalt, Zirkonium, Kadmium, Wismut,
// Oktahydrat, Dekahydrat; the older -oxyd (Schwefeldioxyd, Natriumhydroxyd). Each pair: [written, as
// the table writes it]. Then each prefix before a word of ELIDES in the spelling not written
// (Pentaoxid, Decoxid), as the one written.
var SPELLINGS = [
  ['oxyd', 'oxid'],
  ['kalzium', 'calcium'], ['karbon', 'carbon'], ['karbid', 'carbid'], ['zyan', 'cyan'], ['azet', 'acet'],
  ['jod', 'iod'], ['siliz', 'silic'], ['silik', 'silic'], ['kobalt', 'cobalt'], ['zirkon', 'zircon'],
  ['kadmium', 'cadmium'], ['wismut', 'bismut'], ['okta', 'octa'], ['deka', 'deca']
];
Object.keys(PREFIXES).forEach(function (n) {
  var p = PREFIXES[n];
  if (!/[ao]$/.test(p)) return;
  ELIDES.forEach(function (w) {
    var full = p + w.toLowerCase(), short = p.slice(0, -1) + w.toLowerCase();
    SPELLINGS.push(ELIDED.indexOf(Number(n)) >= 0 ? [full, short] : [short, full]);
  });
});

function cap(s) { return s.charAt(0).toUpperCase() + s.slice(1); }
function low(s) { return s.charAt(0).toLowerCase() + s.slice(1); }
function unique(list) {
  var out = [];
  list.forEach(function (s) { if (s && out.indexOf(s) < 0) out.push(s); });
  return out;
}

// The second-element words after which a molecular compound is also named by its first element's
// oxidation state (Phosphor(V)-chlorid, Schwefel(VI)-fluorid). The oxides' Stock names are the names
// table's (Schwefel(IV)-oxid): written for every count, they would name formulas such as PO3 whose prefix
// name is another compound's.
var STOCK_AFTER = ['Fluorid', 'Chlorid', 'Bromid', 'Iodid'];

// The charge of the monatomic anion of an element, from the names table's ion rows (Cl: 1, O: 2), or 0.
function ionCharge(sym) {
  for (var k in NAMES.ion) {
    var m = /^([A-Za-z]+) -([0-9])$/.exec(k);
    if (m && m[1] === sym) return Number(m[2]);
  }
  return 0;
}

// Two parts of a name as one word: the second in lower case, after a hyphen where the first ends in a
// Stock numeral (Eisen(III)-sulfat, Natriumsulfat).
function join(a, b) { return a + (/\)$/.test(a) ? '-' : '') + low(b); }

// A counted word: the prefix for n, then the word, in lower case after the prefix; none for one unless
// mono is asked for. Before a word of ELIDES the spelling of ELIDED: [Pentoxid], [Decaoxid].
function counted(n, word, mono) {
  if (n === 1 && !mono) return [word];
  var p = PREFIXES[n];
  if (p === undefined) return [];
  var full = cap(p) + low(word);
  if (ELIDES.indexOf(word) < 0 || !/[ao]$/.test(p)) return [full];
  return ELIDED.indexOf(n) >= 0 ? [cap(p.slice(0, -1)) + low(word)] : [full];
}

// The counted names of an element and a second part, each a list of forms, every pairing in order.
function pairs(firsts, seconds) {
  var out = [];
  firsts.forEach(function (a) { seconds.forEach(function (b) { out.push(a + low(b)); }); });
  return out;
}

export const GRAMMAR = {
  id: 'de',
  prefixes: PREFIXES,

  // The ion table's heading for an ion: Sulfat-Ion, Eisen(III)-Ion, Ammonium-Ion.
  ion: function (bare, row) { return cap(bare) + '-Ion'; },

  // An element with its Stock numeral: Eisen(III).
  stock: function (elName, roman) { return elName + '(' + roman + ')'; },

  // A salt's names: cation and anion joined (Eisen(III)-sulfat), with every other name of either ion
  // (Natriumbicarbonat), then the names that count the ions with prefixes, which German schools also
  // use: for a monatomic anion both counts (Eisentrichlorid, Dieisentrioxid, Bleidioxid; for a 1 : 1
  // oxide of a metal of several charges Eisenmonoxid, never the bare Eisenoxid); for a polyatomic anion
  // of more than one element, taken once, the cation's count (Trinatriumphosphat,
  // Dinatriumhydrogenphosphat; not Dilithiumcarbid for Li2C2, whose Carbid is C2).
  salt: function (cat, an, p) {
    var cats = [cat.bare].concat(cat.others || []), ans = [an.bare].concat(an.others || []), out = [];
    cats.forEach(function (c) { ans.forEach(function (a) { out.push(join(c, a)); }); });
    var metal = cat.bare.replace(/\([IVX,]+\)$/, '');
    var per = p.cat.whole ? Number(/[0-9]+$/.exec(p.cat.f)[0]) : 1, atoms = p.nc * per;
    var multi = p.cat.k === 'tm';
    if (p.an.k === 'mono') {
      var one = atoms === 1 && p.na === 1;
      if (!one || (multi && MONO_SALTS.indexOf(an.bare) >= 0)) {
        out = out.concat(pairs(counted(atoms, metal, false), counted(p.na, an.bare, one)));
      }
    } else if (p.na === 1 && atoms > 1 && /[A-Z].*[A-Z]/.test(p.an.f)) {
      out = out.concat(counted(atoms, metal, false).map(function (m) { return m + low(an.bare); }));
    }
    return unique(out);
  },

  // A molecular compound of two elements: each count as a prefix, the first element's mono- left out
  // (Distickstoffpentoxid, Kohlenstoffmonoxid); where the first element is counted more than once the
  // second's mono- may be left out too (Distickstoffoxid). p, the parts: plain, a hydrogen compound whose
  // counts follow from the charges, named as the names table's hydrogen compounds (Chlorwasserstoff,
  // Schwefelwasserstoff); net, a 1 : 1 network solid, named without mono- (Siliciumcarbid). Last, the
  // Stock name, the first element's oxidation state from the second's ion (Phosphor(V)-chlorid, PCl5).
  binary: function (a, na, b, nb, p) {
    if (p && p.plain && NAMES.hydrogen[p.b]) return NAMES.hydrogen[p.b].slice();
    if (p && p.net) return [a + low(b)];
    var firsts = counted(na, a, false);
    if (na === 1 && STEMS[a] && STEMS[a].before.indexOf(b) >= 0) firsts = firsts.concat(STEMS[a].stems);
    var out = pairs(firsts, counted(nb, b, true));
    if (na > 1 && nb === 1) out = out.concat(pairs(firsts, [b]));
    var ox = p && STOCK_AFTER.indexOf(b) >= 0 ? nb * ionCharge(p.b) / na : 0;
    if (ox >= 1 && ox < ROMAN.length && ox === Math.floor(ox)) out.push(join(a + '(' + ROMAN[ox].toUpperCase() + ')', b));
    return unique(out);
  },

  // A hydrate's names from the anhydrous salt's: Kupfer(II)-sulfat-Pentahydrat, also
  // Kupfer(II)-sulfat-5-Hydrat; Calciumsulfat-Hemihydrat for half a water molecule; above twelve the
  // number itself: …-13-Hydrat.
  hydrate: function (base, n) {
    if (n === 0.5) return [base + '-' + cap(HALF) + low(HYDRATE)];
    if (PREFIXES[n] === undefined) return [base + '-' + n + '-' + HYDRATE];
    var out = [base + '-' + cap(PREFIXES[n]) + low(HYDRATE)];
    return n === 1 ? out : out.concat([base + '-' + n + '-' + HYDRATE]);
  },

  // A name as the reader compares it: any case, ä/ae, ö/oe, ü/ue, ß/ss, with or without hyphens and
  // spaces (Eisen(III)sulfat, Eisen(III) sulfat, eisen(iii)-sulfat), the Stock numeral also between
  // hyphens (Eisen-III-chlorid) or after a space at the end (Eisen III), a charge number for it (Eisen(3+),
  // Eisen 3+), a numeral typed with the letter l (Eisen(lll)), the water as labels write it, the salt
  // without its water, and the older spellings of SPELLINGS.
  fold: function (text) {
    var s = String(text == null ? '' : text).normalize('NFC').toLowerCase();
    s = s.replace(/ß/g, 'ss').replace(/ä/g, 'ae').replace(/ö/g, 'oe').replace(/ü/g, 'ue');
    s = s.replace(/[\u2010-\u2015\u2212]/g, '-').replace(/[\s\u00a0]+/g, ' ').trim();
    s = s.replace(/\s*\(\s*/g, '(').replace(/\s*\)/g, ')');
    s = s.replace(/(^|[a-z])[ -]([ivx]+(?:,[ivx]+)*)(?=[ -]|$)/g, '$1($2)');
    s = s.replace(/([a-z])[ -]?\(?([1-8])\+\)?/g, function (m, a, n) { return a + '(' + ROMAN[n] + ')'; });
    s = s.replace(/\(([ilvx]+(?:,[ilvx]+)*)\)/g, function (m) { return m.replace(/l/g, 'i'); });
    s = s.replace(/[\s-]+/g, '');
    for (var i = 0; i < SPELLINGS.length; i++) s = s.split(SPELLINGS[i][0]).join(SPELLINGS[i][1]);
    s = s.replace(new RegExp('([0-9])' + WATER_WORD + '$'), '$1' + HYDRATE.toLowerCase());
    var bare = s;
    ANHYDROUS.before.some(function (w) { return s.startsWith(w) && (bare = s.slice(w.length)); });
    ANHYDROUS.after.some(function (w) { return bare.endsWith(w) && (bare = bare.slice(0, -w.length).replace(/,$/, '')); });
    return bare || s;
  }
};
