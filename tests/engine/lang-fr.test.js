// French chemistry: the names table covers every record the engine names, the grammar record writes the
// names French schools use (the one the French recommendations of IUPAC prefer first), and no two ions,
// acids or compounds share a name once folded as the reader folds typed text.
import test from 'node:test';
import assert from 'node:assert';
import { loadEngine } from './lib.js';
import { NAMES } from '../../page/lang/names/fr.js';
import { GRAMMAR as G } from '../../page/lang/grammar/fr.js';
import * as words from '../../page/words.js';

const { IONS, ENG } = loadEngine();
const key = (r) => r.f + ' ' + r.q;
const ROWS = IONS.concat(ENG.ANS.filter((a) => IONS.indexOf(a) < 0));
const row = (k) => ROWS.find((r) => key(r) === k);
// The anions whose acid the engine names: from their rows, and the acids the ion table gives none.
const MORE_ACID = Object.keys(words.ACIDS_MORE).map((f) => ENG.ANS.find((a) =>
  'H' + (Math.abs(a.q) > 1 ? Math.abs(a.q) : '') + a.f === f));
const ACID_ROWS = ENG.ANS.filter((a) => ENG.acidOf(a)).concat(MORE_ACID);

// The parts of the salt of two ion rows, as the engine's results carry them.
function parts(c, a, hyd) {
  const C = row(c), A = row(a), u = ENG.ionicFormula(C, A);
  return { kind: 'salt', cat: C, an: A, nc: u.nc, na: u.na, hyd: hyd || 0 };
}
const salt = (c, a) => G.salt(NAMES.ion[c], NAMES.ion[a], parts(c, a));

test('the names table covers every element, ion row, acid, common name and -ide name, and nothing else', () => {
  assert.deepStrictEqual(Object.keys(NAMES.el).sort(), Object.keys(ENG.EL).sort());
  assert.deepStrictEqual(Object.keys(NAMES.ion).sort(), ROWS.map(key).sort());
  assert.deepStrictEqual(Object.keys(NAMES.acid).sort(), ACID_ROWS.map(key).sort());
  assert.deepStrictEqual(Object.keys(NAMES.common).sort(), Object.keys(words.COMMON).sort());
  assert.deepStrictEqual(Object.keys(NAMES.note).sort(), ROWS.filter((r) => r.note).map(key).sort());
  assert.deepStrictEqual(Object.keys(NAMES.ide).sort(), Object.keys(ENG.IDE).sort());
  assert.deepStrictEqual(Object.keys(NAMES.netw).sort(), Object.keys(words.NETW).sort());
  assert.deepStrictEqual(Object.keys(NAMES.mixed).sort(), Object.keys(words.MIXED).sort());
});

test('every entry has the fields its kind needs, lower case, and traditional adjectives only for a metal of several charges', () => {
  for (const [s, n] of Object.entries(NAMES.el)) assert.match(n, /^[a-zàâäçéèêëîïôöùûü]+$/, s);
  for (const r of ROWS) {
    const e = NAMES.ion[key(r)];
    assert.strictEqual(typeof e.bare, 'string', key(r));
    const words = e.bare.replace(/\([IV]+\)/g, '');
    assert.strictEqual(words, words.toLowerCase(), key(r));
    for (const o of e.others || []) assert.ok(typeof o === 'string' && o !== e.bare, key(r) + ' ' + o);
    if (e.adj) assert.strictEqual(r.k, 'tm', key(r) + ' has adjectives but is no metal of several charges');
    // A variable-charge metal's name carries the numeral of its row's charge per atom.
    if (r.k === 'tm') assert.ok(e.bare.endsWith('(' + ['', 'I', 'II', 'III', 'IV'][r.f === 'Hg2' ? 1 : r.q] + ')'), key(r));
  }
  for (const [k, a] of Object.entries(NAMES.acid)) {
    assert.match(a.name, /^acide [a-zéèïô]+$/, k);
    assert.ok(Array.isArray(a.others), k);
  }
  // Every English -ide name has its French -ure or oxyde.
  for (const [s, n] of Object.entries(NAMES.ide)) assert.match(n, /(ure|oxyde)$/, s);
});

test('notes are French sentences with formulas in sub- and superscripts and a no-break space before : and ;', () => {
  for (const [k, n] of Object.entries(NAMES.note)) {
    assert.doesNotMatch(n, /[A-Za-z][0-9]/, k + ': a formula written with ASCII digits');
    assert.doesNotMatch(n, /[^\u00a0][:;!?]/, k + ': a colon or semicolon without its no-break space');
    assert.match(n, /^[A-ZÀ-Ý]/, k);
    assert.match(n, /\.$/, k);
  }
});

test('the grammar writes salts, acids-free binaries and hydrates as French schools name them, the preferred name first', () => {
  const CASES = [
    // ionic, fixed charge
    [salt('Na 1', 'Cl -1'), ['chlorure de sodium']],
    [salt('Al 3', 'Cl -1'), ['chlorure d\'aluminium', 'trichlorure d\'aluminium']],
    [salt('Ag 1', 'NO3 -1'), ['nitrate d\'argent']],
    [salt('Ca 2', 'OH -1'), ['hydroxyde de calcium']],
    // ionic, variable charge: Stock, charge number, traditional, compositional
    [salt('Fe 3', 'SO4 -2'), ['sulfate de fer(III)', 'sulfate ferrique', 'sulfate de fer(3+)']],
    [salt('Fe 2', 'SO4 -2'), ['sulfate de fer(II)', 'sulfate ferreux', 'sulfate de fer(2+)']],
    [salt('Fe 3', 'Cl -1'), ['chlorure de fer(III)', 'chlorure ferrique', 'trichlorure de fer', 'chlorure de fer(3+)']],
    [salt('Fe 3', 'O -2'), ['oxyde de fer(III)', 'oxyde ferrique', 'trioxyde de difer', 'oxyde de fer(3+)']],
    [salt('Fe 2', 'O -2'), ['oxyde de fer(II)', 'oxyde ferreux', 'monoxyde de fer', 'monooxyde de fer', 'oxyde de fer(2+)']],
    [salt('Cu 1', 'O -2'), ['oxyde de cuivre(I)', 'oxyde cuivreux', 'monoxyde de dicuivre', 'monooxyde de dicuivre',
      'oxyde de dicuivre', 'oxyde de cuivre(1+)']],
    [salt('Sn 4', 'O -2'), ['oxyde d\'étain(IV)', 'oxyde stannique', 'dioxyde d\'étain', 'oxyde d\'étain(4+)']],
    [salt('Pb 2', 'I -1'), ['iodure de plomb(II)', 'iodure plombeux', 'diiodure de plomb', 'iodure de plomb(2+)']],
    [salt('Cu 2', 'HCO3 -1'), ['hydrogénocarbonate de cuivre(II)', 'bicarbonate de cuivre(II)', 'carbonate acide de cuivre(II)',
      'hydrogénocarbonate cuivrique', 'bicarbonate cuivrique', 'carbonate acide cuivrique', 'hydrogénocarbonate de cuivre(2+)',
      'bicarbonate de cuivre(2+)', 'carbonate acide de cuivre(2+)']],
    // polyatomic ions, brackets in the formula only
    [salt('NH4 1', 'SO4 -2'), ['sulfate d\'ammonium']],
    [salt('Al 3', 'SO4 -2'), ['sulfate d\'aluminium']],
    [salt('Na 1', 'HCO3 -1'), ['hydrogénocarbonate de sodium', 'bicarbonate de sodium', 'carbonate acide de sodium']],
    [salt('Na 1', 'CH3COO -1'), ['acétate de sodium', 'éthanoate de sodium']],
    // mercury(I), kept whole: no compositional name from its unit
    [salt('Hg2 2', 'Cl -1'), ['chlorure de mercure(I)', 'chlorure mercureux', 'chlorure de dimercure(2+)']],
    // peroxide
    [salt('Na 1', 'O2 -2'), ['peroxyde de sodium']],
    [salt('Ba 2', 'O2 -2'), ['peroxyde de baryum']],
    // carbides: both "carbure"
    [salt('Ca 2', 'C2 -2'), ['carbure de calcium', 'acétylure de calcium', 'dicarbure de calcium']],
    // molecular, with the elision of the prefix before oxyde
    [G.binary('azote', 2, 'oxyde', 5), ['pentaoxyde de diazote', 'pentoxyde de diazote']],
    [G.binary('carbone', 1, 'oxyde', 1), ['monoxyde de carbone', 'monooxyde de carbone', 'oxyde de carbone']],
    [G.binary('carbone', 1, 'oxyde', 2), ['dioxyde de carbone']],
    [G.binary('azote', 2, 'oxyde', 4), ['tétraoxyde de diazote', 'tétroxyde de diazote']],
    [G.binary('azote', 2, 'oxyde', 1), ['monoxyde de diazote', 'monooxyde de diazote', 'oxyde de diazote']],
    [G.binary('phosphore', 4, 'oxyde', 10), ['décaoxyde de tétraphosphore', 'décoxyde de tétraphosphore']],
    [G.binary('chlore', 2, 'oxyde', 7), ['heptaoxyde de dichlore', 'heptoxyde de dichlore']],
    [G.binary('azote', 1, 'fluorure', 3), ['trifluorure d\'azote']],
    [G.binary('soufre', 1, 'fluorure', 6), ['hexafluorure de soufre']],
    [G.binary('iode', 1, 'chlorure', 1), ['monochlorure d\'iode', 'chlorure d\'iode']],
    [G.binary('oxygène', 1, 'fluorure', 2), ['difluorure d\'oxygène']],
    [G.binary('hydrogène', 2, 'sulfure', 1, { plain: true }), ['sulfure d\'hydrogène']],
    [G.binary('silicium', 1, 'carbure', 1, { net: true }), ['carbure de silicium']],
    [G.binary('aluminium', 1, 'nitrure', 1, { net: true }), ['nitrure d\'aluminium']],
    // hydrates
    [G.hydrate('sulfate de cuivre(II)', 5), ['sulfate de cuivre(II) pentahydraté', 'pentahydrate de sulfate de cuivre(II)']],
    [G.hydrate('sulfate de calcium', 0.5), ['sulfate de calcium hémihydraté', 'hémihydrate de sulfate de calcium']],
    [G.hydrate('chlorure de lithium', 1)[0], 'chlorure de lithium monohydraté'],
    [G.hydrate('carbonate de sodium', 10)[0], 'carbonate de sodium décahydraté'],
    [G.hydrate('acétate d\'aluminium', 4)[1], 'tétrahydrate d\'acétate d\'aluminium'],
    [G.hydrate('x', 12)[0], 'x dodécahydraté'],
    [G.hydrate('x', 13)[0], 'x 13-hydraté'],
    // headings and numerals
    [G.ion('sulfate'), 'ion sulfate'],
    [G.ion('fer(III)'), 'ion fer(III)'],
    [G.stock('fer', 'III'), 'fer(III)'],
    [G.stock('étain', 'IV'), 'étain(IV)']
  ];
  for (const [got, want] of CASES) assert.deepStrictEqual(got, want);
});

test('fold reads names typed without accents, in any case, with either apostrophe and loose spacing', () => {
  const SAME = [
    ['chlorure d\'aluminium', 'CHLORURE D’ALUMINIUM'],
    ['chlorure d\'aluminium', 'chlorure d \' aluminium'],
    ['chlorure d\'aluminium', 'chlorure d‘aluminium'],
    ['chlorure d\'argent', 'chlorure d argent'],
    ['dioxyde d\'azote', 'DIOXYDE D AZOTE'],
    ['sulfate de fer(III)', 'Sulfate de fer (III)'],
    ['sulfate de fer(III)', 'sulfate de fer III'],
    ['sulfate de fer(III)', 'sulfate  de  fer( iii )'],
    ['chlorure de fer(II)', 'chlorure de fer ii'],
    ['hydrogénocarbonate de sodium', 'hydrogenocarbonate de sodium'],
    ['hydrogénocarbonate de sodium', 'hydrogéno-carbonate de sodium'],
    ['oxyde d\'étain(IV)', 'OXYDE D\'ETAIN(IV)'],
    ['sulfate de cuivre(II) pentahydraté', 'sulfate de cuivre II pentahydrate'],
    ['sulfate de cuivre(II) pentahydraté', '  sulfate de cuivre(II)\u00a0pentahydraté '],
    ['sulfate de cuivre(II)—eau (1/5)', 'sulfate de cuivre(II)-eau (1/5)'],
    ['sulfate de cuivre(II)—eau (1/5)', 'sulfate de cuivre(II) – eau (1/5)'],
    ['dioxyde(2−) de sodium', 'dioxyde(2-) de sodium'],
    ['tétrachlorure de carbone', 'tetrachlorure de carbone'],
    ['sel d\'Epsom', 'sel d’epsom']
  ];
  for (const [a, b] of SAME) assert.strictEqual(G.fold(b), G.fold(a), b);
  const OTHER = [
    ['chlorure de fer(II)', 'chlorure de fer(III)'],
    ['chlorure d\'aluminium', 'chlorure de aluminium'],
    ['sulfate de fer', 'sulfate de fer(II)'],
    ['chlorure de mercure(I)', 'chlorure de mercure(II)'],
    ['dioxyde(2−) de sodium', 'dioxyde(2) de sodium'],
    ['chlorure de fer(3+)', 'chlorure de fer(3)']
  ];
  for (const [a, b] of OTHER) assert.notStrictEqual(G.fold(b), G.fold(a), b);
  for (const t of [undefined, null, '', 42, '\u0000', '((((', ')('.repeat(1000)]) assert.strictEqual(typeof G.fold(t), 'string');
});

// Every name the grammar writes for a salt of two ion rows, an acid or a common compound, folded, with
// the formula it names: two formulas never share one (the two carbides of one metal aside, which French,
// like English, names alike; the reader tells them apart by the compounds table).
test('no two salts, acids or common compounds share a folded name', () => {
  const seen = new Map();
  const add = (name, what) => {
    const k = G.fold(name);
    const was = seen.get(k);
    if (was && was !== what) assert.fail('"' + name + '" names both ' + was + ' and ' + what);
    seen.set(k, what);
  };
  for (const c of ENG.CATS) {
    for (const a of ENG.ANS) {
      const u = ENG.ionicFormula(c, a);
      const p = { kind: 'salt', cat: c, an: a, nc: u.nc, na: u.na, hyd: 0 };
      const what = NAMES.ion[key(a)].bare === 'carbure' ? 'the carbide of ' + key(c) : u.f;
      for (const n of G.salt(NAMES.ion[key(c)], NAMES.ion[key(a)], p)) add(n, what);
    }
  }
  for (const a of ACID_ROWS) {
    const acid = ENG.acidOf(a), f = acid ? acid.f : 'H' + a.f, e = NAMES.acid[key(a)];
    for (const n of [e.name].concat(e.others)) add(n, f);
  }
  for (const [f, n] of Object.entries(NAMES.common)) add(n, f);
  for (const [f, n] of Object.entries(NAMES.netw)) add(n, f);
  for (const [f, list] of Object.entries(NAMES.mixed)) for (const n of list) add(n, f);
});

test('the ion table\'s names are distinct but for the two carbides, and every other name of an ion belongs to it alone', () => {
  const SHARED = ['C -4', 'C2 -2'];
  const names = new Map();
  for (const r of ROWS) {
    const e = NAMES.ion[key(r)];
    for (const n of [e.bare].concat(e.others || [], e.adj || [])) {
      const k = G.fold(n) + ' ' + r.t, was = names.get(k);
      if (was && !(SHARED.includes(was) && SHARED.includes(key(r)))) assert.fail(n + ' names both ' + was + ' and ' + key(r));
      names.set(k, key(r));
    }
  }
});
