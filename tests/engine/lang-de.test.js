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
    ['Fe 2', 'O -2', ['Eisen(II)-oxid', 'Eisenmonoxid', 'Eisenmonooxid']],
    ['Cu 1', 'O -2', ['Kupfer(I)-oxid', 'Dikupferoxid']],
    ['Pb 4', 'O -2', ['Blei(IV)-oxid', 'Bleidioxid']],
    ['Hg2 2', 'Cl -1', ['Quecksilber(I)-chlorid', 'Diquecksilberdichlorid']],
    ['Hg 2', 'Cl -1', ['Quecksilber(II)-chlorid', 'Quecksilberdichlorid']],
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

test('molecular compounds: prefixes on both elements, mono- only on the second, the elisions before Oxid', () => {
  const el = NAMES.el, ide = NAMES.ide;
  const cases = [
    ['N', 2, 'O', 5, ['Distickstoffpentoxid', 'Distickstoffpentaoxid']],
    ['C', 1, 'O', 1, ['Kohlenstoffmonoxid', 'Kohlenstoffmonooxid', 'Kohlenmonoxid', 'Kohlenmonooxid']],
    ['C', 1, 'O', 2, ['Kohlenstoffdioxid', 'Kohlendioxid']],
    ['N', 2, 'O', 1, ['Distickstoffmonoxid', 'Distickstoffmonooxid', 'Distickstoffoxid']],
    ['N', 1, 'O', 1, ['Stickstoffmonoxid', 'Stickstoffmonooxid']],
    ['N', 2, 'O', 4, ['Distickstofftetroxid', 'Distickstofftetraoxid']],
    ['P', 4, 'O', 10, ['Tetraphosphordecaoxid', 'Tetraphosphordecoxid']],
    ['P', 4, 'O', 6, ['Tetraphosphorhexaoxid', 'Tetraphosphorhexoxid']],
    ['Cl', 2, 'O', 7, ['Dichlorheptoxid', 'Dichlorheptaoxid']],
    ['S', 1, 'O', 3, ['Schwefeltrioxid']],
    ['S', 1, 'F', 6, ['Schwefelhexafluorid']],
    ['P', 1, 'Cl', 5, ['Phosphorpentachlorid']],
    ['C', 1, 'Cl', 4, ['Kohlenstofftetrachlorid', 'Kohlentetrachlorid']],
    ['I', 1, 'Cl', 1, ['Iodmonochlorid']],
    ['S', 2, 'Cl', 2, ['Dischwefeldichlorid']],
    ['Si', 3, 'N', 4, ['Trisiliciumtetranitrid']],
    ['I', 2, 'O', 5, ['Diiodpentoxid', 'Diiodpentaoxid']],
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
    ['Kupfer(II)-sulfat', 5, ['Kupfer(II)-sulfat-Pentahydrat', 'Kupfer(II)-sulfat-5-Hydrat', 'Kupfer(II)-sulfat-5-Wasser']],
    ['Magnesiumsulfat', 1, ['Magnesiumsulfat-Monohydrat']],
    ['Natriumcarbonat', 10, ['Natriumcarbonat-Decahydrat', 'Natriumcarbonat-10-Hydrat', 'Natriumcarbonat-10-Wasser']],
    ['Bariumhydroxid', 8, ['Bariumhydroxid-Octahydrat', 'Bariumhydroxid-8-Hydrat', 'Bariumhydroxid-8-Wasser']],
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
    ['Blei(II,IV)-oxid', 'Blei(II, IV)-oxid', 'Blei (II,IV) oxid']
  ];
  same.forEach((group) => group.forEach((t) => assert.strictEqual(GRAMMAR.fold(t), GRAMMAR.fold(group[0]), t)));
  const apart = [
    ['Eisen(II)-sulfat', 'Eisen(III)-sulfat'], ['Natriumsulfid', 'Natriumsulfit'], ['Kupfer(I)-oxid', 'Kupfer(II)-oxid'],
    ['Natriumnitrat', 'Natriumnitrit'], ['Kaliumchlorat', 'Kaliumchlorit'], ['Dichlorheptoxid', 'Dichlorhexoxid']
  ];
  apart.forEach(([a, b]) => assert.notStrictEqual(GRAMMAR.fold(a), GRAMMAR.fold(b), a + ' / ' + b));
  // Any text at all folds without throwing.
  [null, undefined, '', '   ', '()', '-', 'ẞ', 42, '\u0000'].forEach((t) => assert.strictEqual(typeof GRAMMAR.fold(t), 'string'));
});
