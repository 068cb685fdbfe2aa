// German chemistry: the names table checked against the engine's records (every element, ion row, acid,
// common name and -ide word has its German entry, and the entries agree with each other), and the
// grammar record's functions case by case and over every ion pair the engine composes.
import test from 'node:test';
import assert from 'node:assert';
import { loadEngine } from './lib.js';
import * as words from '../../page/words.js';
import * as reader from '../../page/reader.js';
import { NAMES } from '../../page/lang/names/de.js';
import { GRAMMAR } from '../../page/lang/grammar/de.js';

const { IONS, ENG } = loadEngine();
const key = (row) => row.f + ' ' + row.q;
const ROWS = IONS.concat(ENG.ANS.filter((a) => IONS.indexOf(a) < 0));
const sorted = (list) => list.slice().sort();
const capital = (s) => /^[A-ZÄÖÜ]/.test(s);

test('every element of the engine has its German name, capitalised', () => {
  assert.deepStrictEqual(sorted(Object.keys(NAMES.el)), sorted(Object.keys(ENG.EL)));
  Object.keys(NAMES.el).forEach((s) => assert.ok(capital(NAMES.el[s]), s + ': ' + NAMES.el[s]));
  const folded = Object.values(NAMES.el).map(GRAMMAR.fold);
  assert.strictEqual(new Set(folded).size, folded.length, 'two elements fold to one name');
});

test('every ion row (the table and the converters\' anions) has its German entry, and no other row', () => {
  assert.deepStrictEqual(sorted(Object.keys(NAMES.ion)), sorted(ROWS.map(key)));
  ROWS.forEach((r) => {
    const e = NAMES.ion[key(r)];
    assert.ok(capital(e.bare), key(r) + ': ' + e.bare);
    (e.others || []).forEach((o) => assert.ok(capital(o) && o !== e.bare, key(r) + ': ' + o));
  });
});

test('an ion entry agrees with the element names, the Stock numerals and the -ide words', () => {
  ROWS.forEach((r) => {
    const e = NAMES.ion[key(r)];
    const m = /^([A-Z][a-z]?)([0-9]*)$/.exec(r.f);
    if (r.t === 'cation' && r.k === 'mono') assert.strictEqual(e.bare, NAMES.el[r.f], key(r));
    if (r.t === 'cation' && r.k === 'tm') {
      // Hg2 2+ holds mercury at +1 for each atom.
      const per = Number(m[2] || 1);
      assert.strictEqual(e.bare, GRAMMAR.stock(NAMES.el[m[1]], reader.ROMAN[r.q / per]), key(r));
    }
    if (r.t === 'anion' && r.k === 'mono') assert.strictEqual(e.bare, NAMES.ide[r.f], key(r));
  });
});

test('ion names fold apart: only the two carbides share a name, as in English', () => {
  const seen = new Map();
  ROWS.forEach((r) => {
    const e = NAMES.ion[key(r)];
    [e.bare].concat(e.others || []).forEach((n) => {
      const k = r.t + ' ' + GRAMMAR.fold(n);
      if (seen.has(k)) {
        const other = seen.get(k);
        assert.ok(ENG.bare(other.n).indexOf('carbide') >= 0 && ENG.bare(r.n).indexOf('carbide') >= 0,
          n + ': ' + key(other) + ' and ' + key(r));
      } else seen.set(k, r);
    });
  });
});

test('every acid the engine names has its German name, and no anion without an acid has one', () => {
  const more = Object.keys(words.ACIDS_MORE);
  const want = ENG.ANS.filter((a) => ENG.acidOf(a) ||
    more.indexOf('H' + (Math.abs(a.q) > 1 ? Math.abs(a.q) : '') + a.f) >= 0).map(key);
  assert.deepStrictEqual(sorted(Object.keys(NAMES.acid)), sorted(want));
  const folded = new Map();
  Object.keys(NAMES.acid).forEach((k) => {
    const e = NAMES.acid[k];
    [e.name].concat(e.others).forEach((n) => {
      assert.match(n, /^[A-ZÄÖÜ][a-zäöüß]*(säure| Säure)$/, k);
      assert.ok(!folded.has(GRAMMAR.fold(n)), n + ' twice');
      folded.set(GRAMMAR.fold(n), k);
    });
  });
});

test('the by-formula tables cover the engine\'s: common names, -ide words, hydrogen compounds, network solids, mixed oxides', () => {
  assert.deepStrictEqual(sorted(Object.keys(NAMES.common)), sorted(Object.keys(words.COMMON)));
  assert.deepStrictEqual(sorted(Object.keys(NAMES.ide)), sorted(Object.keys(ENG.IDE)));
  // The hydrogen compounds: those named without prefixes, and the pure compound of every acid that
  // has one (HCN, hydrogen cyanide).
  const pure = ENG.ANS.filter((a) => ENG.acidOf(a) && ENG.formulaToName(ENG.acidOf(a).f).alt).map((a) => a.f);
  assert.deepStrictEqual(sorted(Object.keys(NAMES.hydrogen)), sorted([...new Set(Object.keys(words.H_ACIDIC).concat(pure))]));
  assert.deepStrictEqual(sorted(Object.keys(NAMES.netw)), sorted(Object.keys(words.NETW)));
  assert.deepStrictEqual(sorted(Object.keys(NAMES.mixed)), sorted(Object.keys(words.MIXED)));
  // A network solid's name is the grammar's, without mono-; a mixed oxide's, both numerals in one bracket.
  Object.keys(NAMES.netw).forEach((f) => {
    const [, a, b] = /^([A-Z][a-z]?)([A-Z][a-z]?)$/.exec(f);
    assert.deepStrictEqual(GRAMMAR.binary(NAMES.el[a], 1, NAMES.ide[b], 1, { kind: 'binary', a, na: 1, b, nb: 1, net: true }),
      [NAMES.netw[f]], f);
  });
  Object.keys(NAMES.mixed).forEach((f) => {
    const m = /^([A-Z][a-z]?)[0-9]O[0-9]$/.exec(f), roman = /\(([IVX,]+)\)/.exec(words.MIXED[f])[1];
    assert.strictEqual(NAMES.mixed[f], GRAMMAR.stock(NAMES.el[m[1]], roman) + '-oxid', f);
  });
  // Another name is given only to a formula the converter names.
  Object.keys(NAMES.more).forEach((f) => {
    const r = ENG.formulaToName(f);
    assert.ok(r && r.name, f);
  });
});

test('every ion row with a note has its German note, and no other', () => {
  assert.deepStrictEqual(sorted(Object.keys(NAMES.note)), sorted(ROWS.filter((r) => r.note).map(key)));
  Object.values(NAMES.note).forEach((n) => assert.match(n, /^[A-ZÄÖÜ].*[.)]$/));
});

test('the ion table\'s heading and the Stock name', () => {
  const cases = [
    ['Sulfat', { f: 'SO4', q: -2 }, 'Sulfat-Ion'],
    ['Eisen(III)', { f: 'Fe', q: 3 }, 'Eisen(III)-Ion'],
    ['Ammonium', { f: 'NH4', q: 1 }, 'Ammonium-Ion'],
    ['Hexacyanidoferrat(II)', { f: 'Fe(CN)6', q: -4 }, 'Hexacyanidoferrat(II)-Ion']
  ];
  cases.forEach(([bare, row, want]) => assert.strictEqual(GRAMMAR.ion(bare, row), want));
  assert.strictEqual(GRAMMAR.stock('Eisen', 'III'), 'Eisen(III)');
  assert.strictEqual(GRAMMAR.id, 'de');
  assert.deepStrictEqual([1, 2, 5, 10, 12].map((n) => GRAMMAR.prefixes[n]), ['mono', 'di', 'penta', 'deca', 'dodeca']);
});

// A salt's parts as the engine composes them, from the formula and charge of each ion.
function row(k) { return ROWS.filter((r) => key(r) === k)[0]; }
function saltNames(c, a) {
  const cat = row(c), an = row(a), u = ENG.ionicFormula(cat, an);
  return GRAMMAR.salt(NAMES.ion[c], NAMES.ion[a], { kind: 'salt', cat, an, nc: u.nc, na: u.na, hyd: 0 });
}

test('salt names: the preferred name first, then the other names German schools accept', () => {
  const cases = [
    ['Na 1', 'Cl -1', ['Natriumchlorid']],
    ['Fe 3', 'SO4 -2', ['Eisen(III)-sulfat']],
    ['Fe 3', 'Cl -1', ['Eisen(III)-chlorid', 'Eisentrichlorid']],
    ['Fe 2', 'Cl -1', ['Eisen(II)-chlorid', 'Eisendichlorid']],
    ['Fe 3', 'O -2', ['Eisen(III)-oxid', 'Dieisentrioxid']],
    ['Fe 2', 'O -2', ['Eisen(II)-oxid', 'Eisenmonoxid']],
    ['Cu 1', 'O -2', ['Kupfer(I)-oxid', 'Dikupferoxid']],
    ['Pb 4', 'O -2', ['Blei(IV)-oxid', 'Bleidioxid']],
    ['Hg2 2', 'Cl -1', ['Quecksilber(I)-chlorid', 'Diquecksilberdichlorid']],
    ['Hg 2', 'Cl -1', ['Quecksilber(II)-chlorid', 'Quecksilberdichlorid']],
    ['Cu 1', 'Cl -1', ['Kupfer(I)-chlorid']],
    ['Fe 2', 'S -2', ['Eisen(II)-sulfid']],
    ['Pb 2', 'O -2', ['Blei(II)-oxid', 'Bleimonoxid']],
    ['Na 1', 'O2 -2', ['Natriumperoxid']],
    ['K 1', 'O2 -1', ['Kaliumhyperoxid', 'Kaliumsuperoxid']],
    ['Na 1', 'HCO3 -1', ['Natriumhydrogencarbonat', 'Natriumbicarbonat']],
    ['Al 3', 'Cl -1', ['Aluminiumchlorid', 'Aluminiumtrichlorid']],
    ['Al 3', 'O -2', ['Aluminiumoxid', 'Dialuminiumtrioxid']],
    ['Ca 2', 'PO4 -3', ['Calciumphosphat', 'Calciumorthophosphat']],
    ['Na 1', 'PO4 -3', ['Natriumphosphat', 'Natriumorthophosphat', 'Trinatriumphosphat']],
    ['Na 1', 'HPO4 -2', ['Natriumhydrogenphosphat', 'Natriummonohydrogenphosphat', 'Dinatriumhydrogenphosphat']],
    ['NH4 1', 'SO4 -2', ['Ammoniumsulfat', 'Diammoniumsulfat']],
    ['NH4 1', 'Cl -1', ['Ammoniumchlorid']],
    ['K 1', 'Fe(CN)6 -4', ['Kaliumhexacyanidoferrat(II)', 'Kaliumhexacyanoferrat(II)', 'Kaliumferrocyanid', 'Tetrakaliumhexacyanidoferrat(II)']],
    ['Fe 3', 'Fe(CN)6 -4', ['Eisen(III)-hexacyanidoferrat(II)', 'Eisen(III)-hexacyanoferrat(II)', 'Eisen(III)-ferrocyanid']],
    ['Fe 3', 'SCN -1', ['Eisen(III)-thiocyanat', 'Eisen(III)-rhodanid']],
    ['Ca 2', 'C2 -2', ['Calciumcarbid', 'Calciumacetylid', 'Calciumdicarbid']],
    ['Na 1', 'C2 -2', ['Natriumcarbid', 'Natriumacetylid', 'Natriumdicarbid']],
    ['Al 3', 'C -4', ['Aluminiumcarbid', 'Aluminiummethanid', 'Tetraaluminiumtricarbid']],
    ['Ca 2', 'N -3', ['Calciumnitrid', 'Tricalciumdinitrid']]
  ];
  cases.forEach(([c, a, want]) => assert.deepStrictEqual(saltNames(c, a), want, c + ' ' + a));
});

test('no two salts the engine composes share a name, and every salt name is one word after the fold', () => {
  const CATS = ENG.CATS, ANS = ENG.ANS, seen = new Map();
  CATS.forEach((cat) => ANS.forEach((an) => {
    const f = ENG.ionicFormula(cat, an).f;
    saltNames(key(cat), key(an)).forEach((n) => {
      const k = GRAMMAR.fold(n);
      assert.match(k, /^[a-z(),]+$/, n);
      const other = seen.get(k);
      // Both carbides answer to Carbid; the engine takes the one its compounds table lists.
      if (other && other.f !== f) {
        assert.ok(other.cat === cat && ENG.bare(other.an.n).indexOf('carbide') >= 0 && ENG.bare(an.n).indexOf('carbide') >= 0,
          n + ': ' + other.f + ' and ' + f);
      }
      if (!other) seen.set(k, { f, cat, an });
    });
  }));
});

// Before Oxid one spelling is written for each count, as German books write it (mono-, tetra-, penta-,
// hepta-, octa- without their vowel; hexa-, nona-, deca- with it); the other is read (the fold's cases).
// After a halide the Stock name comes last, where the parts are given (Phosphor(V)-chlorid); never after
// Oxid, whose Stock names are the names table's.
test('molecular compounds: prefixes on both elements, mono- only on the second, the elisions before Oxid', () => {
  const el = NAMES.el, ide = NAMES.ide;
  const cases = [
    ['N', 2, 'O', 5, ['Distickstoffpentoxid']],
    ['C', 1, 'O', 1, ['Kohlenstoffmonoxid', 'Kohlenmonoxid']],
    ['C', 1, 'O', 2, ['Kohlenstoffdioxid', 'Kohlendioxid']],
    ['N', 2, 'O', 1, ['Distickstoffmonoxid', 'Distickstoffoxid']],
    ['N', 1, 'O', 1, ['Stickstoffmonoxid']],
    ['N', 2, 'O', 4, ['Distickstofftetroxid']],
    ['P', 4, 'O', 10, ['Tetraphosphordecaoxid']],
    ['P', 4, 'O', 6, ['Tetraphosphorhexaoxid']],
    ['Xe', 1, 'O', 4, ['Xenontetroxid']],
    ['Xe', 1, 'O', 8, ['Xenonoctoxid']],
    ['Xe', 1, 'O', 9, ['Xenonnonaoxid']],
    ['P', 1, 'O', 5, ['Phosphorpentoxid'], {}],
    ['P', 1, 'Cl', 5, ['Phosphorpentachlorid', 'Phosphor(V)-chlorid'], {}],
    ['P', 1, 'Cl', 3, ['Phosphortrichlorid', 'Phosphor(III)-chlorid'], {}],
    ['S', 1, 'F', 6, ['Schwefelhexafluorid', 'Schwefel(VI)-fluorid'], {}],
    ['S', 2, 'Cl', 2, ['Dischwefeldichlorid', 'Schwefel(I)-chlorid'], {}],
    ['I', 1, 'Cl', 3, ['Iodtrichlorid', 'Iod(III)-chlorid'], {}],
    ['N', 1, 'Cl', 3, ['Stickstofftrichlorid', 'Stickstoff(III)-chlorid'], {}],
    ['Cl', 2, 'O', 7, ['Dichlorheptoxid']],
    ['S', 1, 'O', 3, ['Schwefeltrioxid']],
    ['S', 1, 'F', 6, ['Schwefelhexafluorid']],
    ['P', 1, 'Cl', 5, ['Phosphorpentachlorid']],
    ['C', 1, 'Cl', 4, ['Kohlenstofftetrachlorid']],
    ['C', 1, 'S', 2, ['Kohlenstoffdisulfid']],
    ['I', 1, 'Cl', 1, ['Iodmonochlorid']],
    ['S', 2, 'Cl', 2, ['Dischwefeldichlorid']],
    ['Si', 3, 'N', 4, ['Trisiliciumtetranitrid']],
    ['I', 2, 'O', 5, ['Diiodpentoxid']],
    ['H', 1, 'Cl', 1, ['Chlorwasserstoff', 'Hydrogenchlorid', 'Wasserstoffchlorid'], { plain: true }],
    ['H', 2, 'S', 1, ['Schwefelwasserstoff', 'Dihydrogensulfid', 'Wasserstoffsulfid', 'Sulfan'], { plain: true }],
    ['Si', 1, 'C', 1, ['Siliciumcarbid'], { net: true }],
    ['B', 1, 'N', 1, ['Bornitrid'], { net: true }]
  ];
  cases.forEach(([a, na, b, nb, want, p]) => {
    const parts = p && Object.assign({ kind: 'binary', a, na, b, nb }, p);
    assert.deepStrictEqual(GRAMMAR.binary(el[a], na, ide[b], nb, parts), want, a + na + b + nb);
  });
});

test('no two molecular compounds of two nonmetals share a name', () => {
  const seen = new Map();
  ENG.NONMET.forEach((a) => Object.keys(ENG.IDE).forEach((b) => {
    if (a === b) return;
    for (let na = 1; na <= 10; na++) for (let nb = 1; nb <= 10; nb++) {
      GRAMMAR.binary(NAMES.el[a], na, NAMES.ide[b], nb).forEach((n) => {
        const k = GRAMMAR.fold(n), f = a + na + b + nb;
        assert.ok(!seen.has(k) || seen.get(k) === f, n + ': ' + seen.get(k) + ' and ' + f);
        seen.set(k, f);
      });
    }
  }));
});

test('hydrates: the Greek prefix after a hyphen, hemi for a half, the number above twelve', () => {
  const cases = [
    ['Kupfer(II)-sulfat', 5, ['Kupfer(II)-sulfat-Pentahydrat', 'Kupfer(II)-sulfat-5-Hydrat']],
    ['Magnesiumsulfat', 1, ['Magnesiumsulfat-Monohydrat']],
    ['Natriumcarbonat', 10, ['Natriumcarbonat-Decahydrat', 'Natriumcarbonat-10-Hydrat']],
    ['Bariumhydroxid', 8, ['Bariumhydroxid-Octahydrat', 'Bariumhydroxid-8-Hydrat']],
    ['Calciumsulfat', 0.5, ['Calciumsulfat-Hemihydrat']],
    ['Aluminiumsulfat', 18, ['Aluminiumsulfat-18-Hydrat']]
  ];
  cases.forEach(([base, n, want]) => assert.deepStrictEqual(GRAMMAR.hydrate(base, n), want, base + ' ' + n));
});

test('the fold: case, umlauts, ß, hyphens and spaces, the Stock numeral between hyphens, older spellings', () => {
  const same = [
    ['Eisen(III)-sulfat', 'Eisen(III)sulfat', 'Eisen(III) sulfat', 'eisen(iii)-sulfat', 'EISEN(III)-SULFAT',
      'Eisen (III) sulfat', 'Eisen-III-sulfat', 'Eisen III sulfat', 'Eisen‐(III)‐sulfat', ' Eisen(III)–sulfat '],
    ['Kupfer(II)-sulfat-Pentahydrat', 'Kupfer(II)sulfat Pentahydrat', 'kupfer(ii)sulfatpentahydrat'],
    ['Salpetrige Säure', 'salpetrige Saeure', 'Salpetrigesäure', 'SALPETRIGE SÄURE'],
    ['Flusssäure', 'Flußsäure', 'Flussaeure'.replace('ss', 'sss')],
    ['Calciumcarbonat', 'Kalziumkarbonat', 'Kalziumcarbonat', 'Calciumkarbonat'],
    ['Caesiumiodid', 'Cäsiumjodid', 'Caesiumjodid'],
    ['Natriumsilicat', 'Natriumsilikat'],
    ['Siliciumdioxid', 'Siliziumdioxid'],
    ['Natriumacetat', 'Natriumazetat'],
    ['Kaliumcyanid', 'Kaliumzyanid'],
    ['Cobalt(II)-chlorid', 'Kobalt(II)-chlorid'],
    ['Bismut(III)-nitrat', 'Wismut(III)-nitrat'],
    ['Cadmiumsulfid', 'Kadmiumsulfid'],
    ['Bariumhydroxid-Octahydrat', 'Bariumhydroxid-Oktahydrat'],
    ['Natriumcarbonat-Decahydrat', 'Natriumcarbonat-Dekahydrat'],
    ['Sulfat-Ion', 'Sulfat Ion', 'Sulfation'],
    ['Distickstoffpentoxid', 'Distickstoffpentaoxid', 'Distickstoffpentoxyd'],
    ['Kohlenstoffmonoxid', 'Kohlenstoffmonooxid', 'Kohlenstoffmonoxyd'],
    ['Distickstofftetroxid', 'Distickstofftetraoxid'],
    ['Dichlorheptoxid', 'Dichlorheptaoxid'],
    ['Xenonoctoxid', 'Xenonoctaoxid', 'Xenonoktaoxid'],
    ['Tetraphosphordecaoxid', 'Tetraphosphordecoxid', 'Tetraphosphordekaoxid'],
    ['Tetraphosphorhexaoxid', 'Tetraphosphorhexoxid'],
    ['Schwefeldioxid', 'Schwefeldioxyd'], ['Natriumhydroxid', 'Natriumhydroxyd'],
    ['Eisen(III)-chlorid', 'Eisen(3+)-chlorid', 'Eisen (3+) chlorid', 'Eisen 3+ chlorid', 'eisen3+chlorid'],
    ['Eisen(III)', 'Eisen III', 'Eisen-III', 'Eisen(3+)', 'Eisen 3+', 'eisen3+', 'Eisen(lll)', 'Eisen(Ill)'],
    ['Blei(IV)-oxid', 'Blei(lV)-oxid'], ['Eisen(II,III)-oxid', 'Eisen(ll,lll)-oxid'],
    ['Kupfer(II)-sulfat', 'Kupfer(II)-sulfat, wasserfrei', 'Kupfer(II)-sulfat wasserfrei', 'wasserfreies Kupfer(II)-sulfat',
      'wasserfreien Kupfer(II)-sulfat', 'wasserfreie Kupfer(II)-sulfat'],
    ['Kupfer(II)-sulfat-5-Hydrat', 'Kupfer(II)-sulfat-5-Wasser', 'Kupfer(II)-sulfat 5 Wasser'],
    ['Blei(II,IV)-oxid', 'Blei(II, IV)-oxid', 'Blei (II,IV) oxid']
  ];
  same.forEach((group) => group.forEach((t) => assert.strictEqual(GRAMMAR.fold(t), GRAMMAR.fold(group[0]), t)));
  const apart = [
    ['Eisen(II)-sulfat', 'Eisen(III)-sulfat'], ['Natriumsulfid', 'Natriumsulfit'], ['Kupfer(I)-oxid', 'Kupfer(II)-oxid'],
    ['Natriumnitrat', 'Natriumnitrit'], ['Kaliumchlorat', 'Kaliumchlorit'], ['Dichlorheptoxid', 'Dichlorhexoxid'],
    ['Eisen(II)-chlorid', 'Eisen(3+)-chlorid'], ['Wasser', 'wasserfrei'], ['Kupfer(II)-sulfat', 'Kupfer(II)-sulfat-5-Wasser']
  ];
  apart.forEach(([a, b]) => assert.notStrictEqual(GRAMMAR.fold(a), GRAMMAR.fold(b), a + ' / ' + b));
  // Any text at all folds without throwing.
  [null, undefined, '', '   ', '()', '-', 'ẞ', 42, '\u0000'].forEach((t) => assert.strictEqual(typeof GRAMMAR.fold(t), 'string'));
});

// ---- Both ways through the converter in German ----
// Imported after the engine's globals are set (lib.js above).
const chem = await import('../../page/lang/chem.js');
const { isName } = await import('../../page/ionarium/convert/convert.js');
const { COMPOUNDS } = await import('../../page/compounds.js');
const de = (text) => chem.convert('de', text, isName);

// Every ion row's heading in the German ion table.
const ION_NAMES = [
  ['H 1', 'Wasserstoff-Ion'], ['Li 1', 'Lithium-Ion'], ['Na 1', 'Natrium-Ion'], ['K 1', 'Kalium-Ion'],
  ['Rb 1', 'Rubidium-Ion'], ['Cs 1', 'Caesium-Ion'], ['Ag 1', 'Silber-Ion'], ['Be 2', 'Beryllium-Ion'],
  ['Mg 2', 'Magnesium-Ion'], ['Ca 2', 'Calcium-Ion'], ['Sr 2', 'Strontium-Ion'], ['Ba 2', 'Barium-Ion'],
  ['Zn 2', 'Zink-Ion'], ['Cd 2', 'Cadmium-Ion'], ['Al 3', 'Aluminium-Ion'], ['Ga 3', 'Gallium-Ion'],
  ['Sc 3', 'Scandium-Ion'], ['Cu 1', 'Kupfer(I)-Ion'], ['Cu 2', 'Kupfer(II)-Ion'], ['Fe 2', 'Eisen(II)-Ion'],
  ['Fe 3', 'Eisen(III)-Ion'], ['Co 2', 'Cobalt(II)-Ion'], ['Co 3', 'Cobalt(III)-Ion'], ['Ni 2', 'Nickel(II)-Ion'],
  ['Mn 2', 'Mangan(II)-Ion'], ['Mn 3', 'Mangan(III)-Ion'], ['Cr 2', 'Chrom(II)-Ion'], ['Cr 3', 'Chrom(III)-Ion'],
  ['Sn 2', 'Zinn(II)-Ion'], ['Sn 4', 'Zinn(IV)-Ion'], ['Pb 2', 'Blei(II)-Ion'], ['Pb 4', 'Blei(IV)-Ion'],
  ['Hg 2', 'Quecksilber(II)-Ion'], ['Hg2 2', 'Quecksilber(I)-Ion'], ['Au 1', 'Gold(I)-Ion'], ['Au 3', 'Gold(III)-Ion'],
  ['Ti 4', 'Titan(IV)-Ion'], ['Bi 3', 'Bismut(III)-Ion'], ['NH4 1', 'Ammonium-Ion'], ['H3O 1', 'Oxonium-Ion'],
  ['H -1', 'Hydrid-Ion'], ['F -1', 'Fluorid-Ion'], ['Cl -1', 'Chlorid-Ion'], ['Br -1', 'Bromid-Ion'],
  ['I -1', 'Iodid-Ion'], ['O -2', 'Oxid-Ion'], ['S -2', 'Sulfid-Ion'], ['Se -2', 'Selenid-Ion'],
  ['N -3', 'Nitrid-Ion'], ['P -3', 'Phosphid-Ion'], ['OH -1', 'Hydroxid-Ion'], ['CN -1', 'Cyanid-Ion'],
  ['OCN -1', 'Cyanat-Ion'], ['SCN -1', 'Thiocyanat-Ion'], ['N3 -1', 'Azid-Ion'], ['NH2 -1', 'Amid-Ion'],
  ['HS -1', 'Hydrogensulfid-Ion'], ['O2 -2', 'Peroxid-Ion'], ['O2 -1', 'Hyperoxid-Ion'], ['CH3COO -1', 'Acetat-Ion'],
  ['HCOO -1', 'Formiat-Ion'], ['C6H5COO -1', 'Benzoat-Ion'], ['C2O4 -2', 'Oxalat-Ion'], ['HC2O4 -1', 'Hydrogenoxalat-Ion'],
  ['CO3 -2', 'Carbonat-Ion'], ['HCO3 -1', 'Hydrogencarbonat-Ion'], ['NO3 -1', 'Nitrat-Ion'], ['NO2 -1', 'Nitrit-Ion'],
  ['SO4 -2', 'Sulfat-Ion'], ['HSO4 -1', 'Hydrogensulfat-Ion'], ['SO3 -2', 'Sulfit-Ion'], ['HSO3 -1', 'Hydrogensulfit-Ion'],
  ['S2O3 -2', 'Thiosulfat-Ion'], ['PO4 -3', 'Phosphat-Ion'], ['HPO4 -2', 'Hydrogenphosphat-Ion'],
  ['H2PO4 -1', 'Dihydrogenphosphat-Ion'], ['HPO3 -2', 'Phosphonat-Ion'], ['ClO4 -1', 'Perchlorat-Ion'],
  ['ClO3 -1', 'Chlorat-Ion'], ['ClO2 -1', 'Chlorit-Ion'], ['ClO -1', 'Hypochlorit-Ion'], ['BrO4 -1', 'Perbromat-Ion'],
  ['BrO3 -1', 'Bromat-Ion'], ['BrO2 -1', 'Bromit-Ion'], ['BrO -1', 'Hypobromit-Ion'], ['IO4 -1', 'Periodat-Ion'],
  ['IO3 -1', 'Iodat-Ion'], ['IO2 -1', 'Iodit-Ion'], ['IO -1', 'Hypoiodit-Ion'], ['MnO4 -1', 'Permanganat-Ion'],
  ['MnO4 -2', 'Manganat-Ion'], ['CrO4 -2', 'Chromat-Ion'], ['Cr2O7 -2', 'Dichromat-Ion'], ['SiO3 -2', 'Silicat-Ion'],
  ['SiO4 -4', 'Orthosilicat-Ion'], ['BO3 -3', 'Borat-Ion'], ['AsO4 -3', 'Arsenat-Ion'], ['AsO3 -3', 'Arsenit-Ion'],
  ['Al(OH)4 -1', 'Tetrahydroxidoaluminat-Ion'], ['Fe(CN)6 -4', 'Hexacyanidoferrat(II)-Ion'],
  ['Fe(CN)6 -3', 'Hexacyanidoferrat(III)-Ion'], ['S2 -2', 'Disulfid-Ion'], ['C -4', 'Carbid-Ion'],
  ['C2 -2', 'Carbid-Ion (Acetylid-Ion)']
];

test('every ion row has its stated German heading, and the heading reads back to the row', () => {
  assert.deepStrictEqual(sorted(ION_NAMES.map(([k]) => k)), sorted(ROWS.map(key)));
  const readable = ENG.CATS.concat(ENG.ANS);
  ION_NAMES.forEach(([k, name]) => {
    const r = row(k);
    assert.strictEqual(chem.ionName('de', r).name, name, k);
    // The converters know the salt-forming cations and every anion, as the English reader does.
    if (readable.indexOf(r) >= 0) assert.strictEqual(chem.readIonName('de', name), r, name);
  });
  const others = [['Rhodanid-Ion', 'SCN -1'], ['Bicarbonat', 'HCO3 -1'], ['Eisen(III)', 'Fe 3'], ['eisen-III-ion', 'Fe 3'],
    ['Hexacyanoferrat(II)-Ion', 'Fe(CN)6 -4'], ['Superoxid-Ion', 'O2 -1'], ['Jodid-Ion', 'I -1'], ['sulfate ion', 'SO4 -2'],
    ['Eisen III', 'Fe 3'], ['Eisen(3+)', 'Fe 3'], ['eisen 3+', 'Fe 3'], ['Eisen(3+)-Ion', 'Fe 3'], ['Kupfer 2+', 'Cu 2'],
    ['Zinn(4+)', 'Sn 4']];
  others.forEach(([name, k]) => assert.strictEqual(chem.readIonName('de', name), row(k), name));
  assert.strictEqual(chem.ionNote('de', row('Hg2 2')), NAMES.note['Hg2 2']);
  assert.strictEqual(chem.acidName('de', row('SO4 -2')), 'Schwefelsäure');
  assert.strictEqual(chem.acidName('de', row('OH -1')), null);
  assert.strictEqual(chem.elementName('de', 'Hg'), 'Quecksilber');
});

// Compounds of every kind, each with its stated German name: formula → name and name → formula.
const STATED = [
  // ionic, fixed charges
  ['NaCl', 'Natriumchlorid'], ['MgO', 'Magnesiumoxid'], ['CaF2', 'Calciumfluorid'], ['Al2O3', 'Aluminiumoxid'],
  ['K2S', 'Kaliumsulfid'], ['Li3N', 'Lithiumnitrid'], ['AgBr', 'Silberbromid'], ['ZnI2', 'Zinkiodid'],
  ['Mg3N2', 'Magnesiumnitrid'], ['CdS', 'Cadmiumsulfid'], ['Cs2O', 'Caesiumoxid'],
  // ionic, variable charges
  ['FeCl3', 'Eisen(III)-chlorid'], ['FeCl2', 'Eisen(II)-chlorid'], ['Fe2O3', 'Eisen(III)-oxid'], ['CuO', 'Kupfer(II)-oxid'],
  ['Cu2O', 'Kupfer(I)-oxid'], ['PbO2', 'Blei(IV)-oxid'], ['SnCl2', 'Zinn(II)-chlorid'], ['CrCl3', 'Chrom(III)-chlorid'],
  ['CoCl2', 'Cobalt(II)-chlorid'], ['MnO2', 'Mangan(IV)-oxid'], ['AuCl3', 'Gold(III)-chlorid'], ['TiO2', 'Titan(IV)-oxid'],
  // metals whose compounds hold no simple ion: the Stock name as an oxidation state
  ['SnCl4', 'Zinn(IV)-chlorid'], ['TiCl4', 'Titan(IV)-chlorid'], ['V2O5', 'Vanadium(V)-oxid'], ['OsO4', 'Osmium(VIII)-oxid'],
  // polyatomic ions, with brackets
  ['Fe2(SO4)3', 'Eisen(III)-sulfat'], ['Ca(OH)2', 'Calciumhydroxid'], ['(NH4)2SO4', 'Ammoniumsulfat'],
  ['Al2(SO4)3', 'Aluminiumsulfat'], ['Ca3(PO4)2', 'Calciumphosphat'], ['Mg(NO3)2', 'Magnesiumnitrat'],
  ['Cu(NO3)2', 'Kupfer(II)-nitrat'], ['NaHCO3', 'Natriumhydrogencarbonat'], ['KMnO4', 'Kaliumpermanganat'],
  ['K2Cr2O7', 'Kaliumdichromat'], ['NH4NO3', 'Ammoniumnitrat'], ['K4[Fe(CN)6]', 'Kaliumhexacyanidoferrat(II)'],
  ['Pb(CH3COO)2', 'Blei(II)-acetat'], ['Na2S2O3', 'Natriumthiosulfat'], ['NaClO', 'Natriumhypochlorit'],
  ['Na2HPO4', 'Natriumhydrogenphosphat'], ['KH2PO4', 'Kaliumdihydrogenphosphat'], ['Fe(OH)3', 'Eisen(III)-hydroxid'],
  ['(NH4)3PO4', 'Ammoniumphosphat'], ['KSCN', 'Kaliumthiocyanat'], ['Na[Al(OH)4]', 'Natriumtetrahydroxidoaluminat'],
  // mercury(I)
  ['Hg2Cl2', 'Quecksilber(I)-chlorid'], ['Hg2(NO3)2', 'Quecksilber(I)-nitrat'], ['HgO', 'Quecksilber(II)-oxid'],
  // peroxides and a hyperoxide
  ['Na2O2', 'Natriumperoxid'], ['BaO2', 'Bariumperoxid'], ['KO2', 'Kaliumhyperoxid'],
  // binary acids, their pure compounds, and oxoacids
  ['HCl', 'Salzsäure'], ['HF', 'Flusssäure'], ['HBr', 'Bromwasserstoffsäure'], ['HI', 'Iodwasserstoffsäure'],
  ['H2S', 'Schwefelwasserstoffsäure'], ['HCN', 'Blausäure'],
  ['H2SO4', 'Schwefelsäure'], ['HNO3', 'Salpetersäure'], ['H3PO4', 'Phosphorsäure'], ['H2CO3', 'Kohlensäure'],
  ['HNO2', 'Salpetrige Säure'], ['H2SO3', 'Schweflige Säure'], ['HClO4', 'Perchlorsäure'], ['HClO3', 'Chlorsäure'],
  ['HClO', 'Hypochlorige Säure'], ['CH3COOH', 'Essigsäure'], ['HCOOH', 'Ameisensäure'], ['H3PO3', 'Phosphonsäure'],
  ['H2C2O4', 'Oxalsäure'], ['HMnO4', 'Permangansäure'], ['H2CrO4', 'Chromsäure'], ['H3BO3', 'Borsäure'],
  // hydrates
  ['CuSO4·5H2O', 'Kupfer(II)-sulfat-Pentahydrat'], ['MgSO4·7H2O', 'Magnesiumsulfat-Heptahydrat'],
  ['CaCl2·2H2O', 'Calciumchlorid-Dihydrat'], ['Na2CO3·10H2O', 'Natriumcarbonat-Decahydrat'],
  ['CaSO4·½H2O', 'Calciumsulfat-Hemihydrat'], ['FeCl3·6H2O', 'Eisen(III)-chlorid-Hexahydrat'],
  ['LiCl·H2O', 'Lithiumchlorid-Monohydrat'], ['Ba(OH)2·8H2O', 'Bariumhydroxid-Octahydrat'],
  ['Fe(NO3)3·9H2O', 'Eisen(III)-nitrat-Nonahydrat'], ['Na2S2O3·5H2O', 'Natriumthiosulfat-Pentahydrat'],
  // molecular compounds with prefixes
  ['CO2', 'Kohlenstoffdioxid'], ['CO', 'Kohlenstoffmonoxid'], ['N2O5', 'Distickstoffpentoxid'], ['SO3', 'Schwefeltrioxid'],
  ['PCl5', 'Phosphorpentachlorid'], ['CCl4', 'Kohlenstofftetrachlorid'], ['N2O4', 'Distickstofftetroxid'],
  ['SF6', 'Schwefelhexafluorid'], ['P4O10', 'Tetraphosphordecaoxid'], ['NF3', 'Stickstofftrifluorid'],
  ['Cl2O7', 'Dichlorheptoxid'], ['N2O', 'Distickstoffmonoxid'], ['NO', 'Stickstoffmonoxid'], ['NO2', 'Stickstoffdioxid'],
  ['SiO2', 'Siliciumdioxid'], ['S2Cl2', 'Dischwefeldichlorid'], ['XeF4', 'Xenontetrafluorid'], ['P4O6', 'Tetraphosphorhexaoxid'],
  ['SiCl4', 'Siliciumtetrachlorid'], ['BF3', 'Bortrifluorid'], ['OF2', 'Sauerstoffdifluorid'], ['ICl', 'Iodmonochlorid'],
  // the hydrogen compounds named without prefixes, network solids, mixed oxides, common names
  ['H2Se', 'Selenwasserstoff'], ['SiC', 'Siliciumcarbid'], ['BN', 'Bornitrid'], ['Fe3O4', 'Eisen(II,III)-oxid'],
  ['Pb3O4', 'Blei(II,IV)-oxid'], ['H2O', 'Wasser'], ['NH3', 'Ammoniak'], ['CH4', 'Methan'], ['H2O2', 'Wasserstoffperoxid'],
  ['PH3', 'Phosphan'], ['N2H4', 'Hydrazin']
];

test('the stated German name from the formula, and the formula from the name', () => {
  STATED.forEach(([f, name]) => {
    const a = de(f), b = de(name);
    assert.strictEqual(a.name, false, f);
    assert.strictEqual(a.res && a.res.name, name, f + ' → ' + JSON.stringify(a.res && (a.res.err || a.res.name)));
    assert.strictEqual(a.res.f, f, f);
    assert.strictEqual(b.name, true, name);
    assert.strictEqual(b.res && b.res.f, f, name + ' → ' + JSON.stringify(b.res && (b.res.err || b.res.f)));
    assert.strictEqual(b.res.name, name, name);
    assert.ok(a.res.en && a.res.steps.length > 0, f);
  });
});

test('the other names German schools use are read, each to its compound, answered with the preferred name', () => {
  const cases = [
    ['Eisentrichlorid', 'FeCl3'], ['Eisen(III)sulfat', 'Fe2(SO4)3'], ['Eisen(III) sulfat', 'Fe2(SO4)3'],
    ['eisen-III-sulfat', 'Fe2(SO4)3'], ['EISEN(III) SULFAT', 'Fe2(SO4)3'], ['Natriumbicarbonat', 'NaHCO3'],
    ['Distickstoffpentaoxid', 'N2O5'], ['Kohlenstoffmonooxid', 'CO'], ['Kohlendioxid', 'CO2'], ['Kohlenmonoxid', 'CO'],
    ['Distickstoffoxid', 'N2O'], ['Chlorwasserstoffsäure', 'HCl'], ['Fluorwasserstoffsäure', 'HF'],
    ['Kalziumkarbonat', 'CaCO3'], ['Calciumkarbonat', 'CaCO3'], ['Cäsiumjodid', 'CsI'], ['Kaliumjodid', 'KI'],
    ['Kupfer(II)sulfat Pentahydrat', 'CuSO4·5H2O'], ['Kupfer(II)-sulfat-5-Hydrat', 'CuSO4·5H2O'],
    ['Natriumcarbonat-Dekahydrat', 'Na2CO3·10H2O'], ['Bariumhydroxid-Oktahydrat', 'Ba(OH)2·8H2O'],
    ['Dieisentrioxid', 'Fe2O3'], ['Bleidioxid', 'PbO2'], ['Mangandioxid', 'MnO2'], ['Titandioxid', 'TiO2'],
    ['Titantetrachlorid', 'TiCl4'], ['Osmiumtetroxid', 'OsO4'], ['Divanadiumpentoxid', 'V2O5'], ['Vanadiumpentoxid', 'V2O5'],
    ['Diquecksilberdichlorid', 'Hg2Cl2'], ['Kalomel', 'Hg2Cl2'], ['Trinatriumphosphat', 'Na3PO4'],
    ['Dinatriumhydrogenphosphat', 'Na2HPO4'], ['Kaliumrhodanid', 'KSCN'], ['Kaliumhexacyanoferrat(III)', 'K3[Fe(CN)6]'],
    ['Kaliumsuperoxid', 'KO2'], ['Hydrogenchlorid', 'HCl', 'Chlorwasserstoff'],
    ['Chlorwasserstoff', 'HCl', 'Chlorwasserstoff'], ['Schwefelwasserstoff', 'H2S', 'Schwefelwasserstoff'],
    ['Dihydrogensulfid', 'H2S', 'Schwefelwasserstoff'], ['Cyanwasserstoff', 'HCN', 'Cyanwasserstoff'], ['Phosphorige Säure', 'H3PO3'], ['Unterchlorige Säure', 'HClO'], ['Phosphin', 'PH3'],
    ['Phosphorpentoxid', 'P2O5'], ['Kochsalz', 'NaCl'], ['Glaubersalz', 'Na2SO4·10H2O'], ['Natriumethanoat', 'NaCH3COO'],
    ['Calciumcarbid', 'CaC2'], ['Aluminiumcarbid', 'Al4C3'], ['Siliziumdioxid', 'SiO2'], ['Wismut(III)-oxid', 'Bi2O3'],
    ['Kobalt(II)-chlorid-Hexahydrat', 'CoCl2·6H2O'], ['Calciumsulfat-Dihydrat', 'CaSO4·2H2O'],
    // the other spelling of a prefix before Oxid, the older -oxyd
    ['Tetraphosphordecoxid', 'P4O10'], ['Distickstofftetraoxid', 'N2O4'], ['Dichlorheptaoxid', 'Cl2O7'],
    ['Schwefeldioxyd', 'SO2'], ['Kohlendioxyd', 'CO2'], ['Calciumoxyd', 'CaO'], ['Eisen(III)-oxyd', 'Fe2O3'],
    ['Natriumhydroxyd', 'NaOH'],
    // older names of the phosphorus oxides, as books use them
    ['Phosphortrioxid', 'P2O3'], ['Phosphorpentaoxid', 'P2O5'],
    // the charge number in brackets, IUPAC's other way of giving the charge
    ['Eisen(3+)-chlorid', 'FeCl3'], ['Kupfer(2+)-sulfat', 'CuSO4'], ['Eisen 3+ chlorid', 'FeCl3'],
    // a numeral typed with the letter l
    ['Eisen(lll)-chlorid', 'FeCl3'], ['Blei(lV)-oxid', 'PbO2'],
    // the salt without its water, and the water as labels write it
    ['Kupfer(II)-sulfat, wasserfrei', 'CuSO4'], ['wasserfreies Kupfer(II)-sulfat', 'CuSO4'],
    ['Calciumchlorid wasserfrei', 'CaCl2'], ['Kupfer(II)-sulfat-5-Wasser', 'CuSO4·5H2O'],
    ['Eisen(III)-chlorid-6-Wasser', 'FeCl3·6H2O'],
    // Stock names of molecular halides
    ['Phosphor(V)-chlorid', 'PCl5'], ['Phosphor(III)-chlorid', 'PCl3'], ['Schwefel(VI)-fluorid', 'SF6'],
    // trivial names schools meet
    ['Sublimat', 'HgCl2'], ['Zyankali', 'KCN'], ['Cyankali', 'KCN'], ['Fixiersalz', 'Na2S2O3·5H2O'], ['Quarz', 'SiO2'],
    ['Bleizucker', 'Pb(CH3COO)2·3H2O'], ['Salpeter', 'KNO3']
  ];
  // A pure hydrogen compound (Chlorwasserstoff) is answered as that, not as its acid in water.
  cases.forEach(([name, f, preferred]) => {
    const r = de(name).res;
    assert.strictEqual(r && r.f, f, name + ' → ' + JSON.stringify(r && (r.err || r.f)));
    assert.strictEqual(r.name, preferred || chem.nameOf('de', f).name, name);
  });
});

// A formula whose prefix name is the older name of another compound (Phosphorpentoxid is P2O5) keeps that
// name, unless it has a Stock name of its own (PO3 is Phosphor(VI)-oxid), and its answer says which
// compound the prefix name also stands for, as the English answer does.
test('PO5 and PO3 are named with the prefixes or their Stock name, and told that the prefix name is another compound\'s', () => {
  [['PO5', 'Phosphorpentoxid', 'Phosphorpentoxid', 'P2O5'], ['PO3', 'Phosphor(VI)-oxid', 'Phosphortrioxid', 'P2O3']].forEach(([f, shown, name, other]) => {
    const r = de(f).res;
    assert.strictEqual(r.name, shown, f);
    assert.deepStrictEqual(r.alts, [], f);
    const told = r.steps.filter((s) => s.indexOf(ENG.fHTML(other)) >= 0 && s.indexOf(name) >= 0);
    assert.strictEqual(told.length, 1, f + ': ' + r.steps.join(' | '));
    assert.strictEqual(de(name).res.f, other, name);
    const en = ENG.formulaToName(f);
    assert.ok(en.steps.some((s) => s.indexOf(ENG.fHTML(other)) >= 0), f + ': English says it too');
  });
});

test('an English name is read too, and answered in German with the English name beside it', () => {
  const cases = [['iron(III) sulfate', 'Fe2(SO4)3', 'Eisen(III)-sulfat'], ['sulfuric acid', 'H2SO4', 'Schwefelsäure'],
    ['dinitrogen pentoxide', 'N2O5', 'Distickstoffpentoxid'], ['copper(II) sulfate pentahydrate', 'CuSO4·5H2O',
      'Kupfer(II)-sulfat-Pentahydrat']];
  cases.forEach(([en, f, name]) => {
    const r = de(en).res;
    assert.strictEqual(r && r.f, f, en);
    assert.strictEqual(r.name, name, en);
    assert.strictEqual(r.en, en, en);
  });
});

test('every German name of every compound of the compounds table reads back to that compound', () => {
  COMPOUNDS.filter((c) => c.exists !== false).forEach((c) => {
    const names = chem.accepts('de', c.f);
    assert.ok(names.length > 0, c.f);
    names.forEach((n) => {
      const r = chem.read('de', n);
      assert.ok(r, n + ' (' + c.f + ') is not read');
      assert.strictEqual(ENG.formulaToName(r.f).name, ENG.formulaToName(c.f).name, n + ' (' + c.f + ') → ' + r.f);
    });
  });
});

// German schools class boron, silicon, arsenic, germanium, antimony and tellurium as Halbmetalle: a step
// that says what the two elements of a molecular or giant compound are must not call them Nichtmetalle
// alone.
test('steps of molecular and giant compounds with a Halbmetall do not call it a Nichtmetall', () => {
  ['SiO2', 'SiCl4', 'BF3', 'AsCl3', 'GeCl4', 'SbCl5', 'TeF6', 'B2O3', 'CO2'].forEach((f) => {
    const first = de(f).res.steps.find((s) => /metall/i.test(s));
    assert.ok(first, f);
    assert.ok(!/sind Nichtmetalle\b/.test(first) && /Halbmetall/.test(first), f + ': ' + first);
  });
});

// A metal of one charge named with a Roman numeral (typed in English, refused in German): the advice says
// where no numeral stands, in the name.
test('the advice on a numeral that is not used says that the name carries none', () => {
  const r = de('silver(I) nitrate').res;
  assert.ok(r && r.err, JSON.stringify(r));
  assert.match(r.err, /keine römische Zahl im Namen/);
  assert.match(r.err, /Silber/);
});
