// The language setting: where the language comes from (the address for a visit, the stored choice, a saved
// copy's language, the browser's languages, English), how it is kept beside the page's other settings, how
// addresses carry it, and the spoken form of formulas in each language.
import test from 'node:test';
import assert from 'node:assert';
import { ENG } from './lib.js';
// The settings kept in the flashcards' store, as the page hands it to them when it starts.
import '../../page/ionarium/app/keep.js';
import * as language from '../../page/ionarium/settings/language.js';
import * as address from '../../page/ionarium/sheets/address.js';
import * as convcore from '../../page/ionarium/convert/convert.js';
import * as spoken from '../../page/ionarium/text/spoken.js';
import * as notation from '../../page/notation.js';
import * as limits from '../../page/shared/limits.js';
import * as chem from '../../page/lang/chem.js';
import { LANGS } from '../../page/lang/langs.js';

function memoryStorage(init) {
  const m = new Map(init === undefined ? [] : [['ionarium', init]]);
  return {
    getItem: (k) => (m.has(k) ? m.get(k) : null), setItem: (k, v) => { m.set(k, String(v)); }, removeItem: (k) => { m.delete(k); },
    key: (i) => [...m.keys()][i] ?? null, get length() { return m.size; }, map: m,
  };
}
// A browser as the setting sees it: its storage, its preferred languages and the page's lang attribute.
function browser({ stored, languages = [], lang = 'en', storage } = {}) {
  const st = storage || memoryStorage(stored === undefined ? undefined : JSON.stringify(stored));
  globalThis.window = { localStorage: st, navigator: { languages, language: languages[0] },
    document: { documentElement: { getAttribute: (a) => (a === 'lang' ? lang : null) } } };
  return st;
}
function leave() {
  delete globalThis.window;
  language.load();
  language.choose('en', false);
}

test('the first of the browser\'s languages whose primary subtag is one of ours', () => {
  const CASES = [[['es-MX', 'en'], 'es'], [['pt-BR', 'fr-CA', 'de'], 'fr'], [['EN-gb'], 'en'], [['de_AT'], 'de'], [['zh', 'ja'], null],
    [[], null], [[null, 'x', 'de-CH'], 'de'], ['es', null], [undefined, null], [['esperanto', 'fr'], 'fr']];
  for (const [tags, want] of CASES) assert.strictEqual(language.fromTags(tags), want, JSON.stringify(tags));
});

test('a fragment read for its language: lang= after the first part, or alone; the rest as the other readers take it', () => {
  const CASES = [
    ['#lang=fr', 'fr', false, ''], ['lang=de', 'de', false, ''], ['#ions&lang=es', 'es', false, 'ions'],
    ['#convert=NaCl&lang=de', 'de', false, 'convert=NaCl'], ['#sheet=7&topics=acid&lang=fr&ver=B', 'fr', false, 'sheet=7&topics=acid&ver=B'],
    ['#ions&lang=xx', null, true, 'ions'], ['#ions&lang=', null, true, 'ions'], ['#ions&lang=%E0%A4', null, true, 'ions'],
    ['#convert=lang%3Dfr', null, false, 'convert=lang%3Dfr'], ['#rules', null, false, 'rules'], ['', null, false, ''],
    ['#lang=fr&x', null, false, 'lang=fr&x'], [null, null, false, ''], ['#ions&lang=__proto__', null, true, 'ions'],
  ];
  for (const [h, lang, bad, rest] of CASES) assert.deepStrictEqual(language.fromFragment(h), { lang, bad, rest }, String(h));
});

test('where the language comes from: the stored choice, then a saved copy\'s, then the browser\'s, then English', () => {
  const CASES = [
    [{}, 'en', false], [{ languages: ['es-MX', 'en'] }, 'es', false], [{ languages: ['it', 'de-DE'] }, 'de', false],
    [{ stored: { lang: 'fr' }, languages: ['es'] }, 'fr', false], [{ stored: { lang: 'fr', english: true } }, 'fr', true],
    [{ lang: 'de', languages: ['es'] }, 'de', false], [{ stored: { lang: 'fr' }, lang: 'de' }, 'fr', false],
    [{ stored: { lang: 'xx' }, languages: ['es'] }, 'es', false], [{ stored: { lang: 7, english: 'yes' } }, 'en', false],
    [{ stored: { lang: 'en', english: true }, languages: ['de'] }, 'en', false], [{ lang: 'xx' }, 'en', false],
  ];
  try {
    for (const [b, want, english] of CASES) {
      browser(b);
      assert.strictEqual(language.load(), want, JSON.stringify(b));
      assert.strictEqual(language.current(), want, JSON.stringify(b));
      assert.strictEqual(language.withEnglish(), english, JSON.stringify(b));
    }
    // Storage that throws, or junk: the browser's language, and nothing throws.
    for (const st of [memoryStorage('{junk'), { getItem() { throw new Error('blocked'); } }]) {
      browser({ storage: st, languages: ['fr'] });
      assert.strictEqual(language.load(), 'fr');
      assert.doesNotThrow(() => language.choose('de'));
      assert.strictEqual(language.current(), 'de');
    }
  } finally {
    leave();
  }
});

test('a choice is kept beside the other settings; an address\'s language is for the visit only, until the learner chooses', () => {
  try {
    const st = browser({ stored: { v: 1, spelling: 'uk', cards: { n: 0, c: {} }, other: { x: 1 } }, languages: ['de'] });
    const changes = [];
    language.onChange((id) => changes.push(id));
    assert.strictEqual(language.load(), 'de');
    // Nothing is stored for the browser's language.
    assert.strictEqual(JSON.parse(st.getItem('ionarium')).lang, undefined);
    assert.strictEqual(language.choose('es'), true);
    assert.strictEqual(language.choose('pt'), false);
    let main = JSON.parse(st.getItem('ionarium'));
    assert.deepStrictEqual([main.lang, main.spelling, main.other], ['es', 'uk', { x: 1 }]);
    language.setWithEnglish(true);
    assert.strictEqual(JSON.parse(st.getItem('ionarium')).english, true);
    assert.strictEqual(language.withEnglish(), true);
    // An address's language: shown, carried by the addresses the page writes, never stored.
    assert.strictEqual(language.visit('fr'), true);
    assert.strictEqual(language.visit('xx'), false);
    assert.deepStrictEqual([language.current(), language.inAddress(), language.param()], ['fr', 'fr', '&lang=fr']);
    assert.strictEqual(JSON.parse(st.getItem('ionarium')).lang, 'es');
    // English over a stored language is carried too, so that a reload keeps it; English chosen is not.
    language.visit('en');
    assert.deepStrictEqual([language.inAddress(), language.withEnglish()], ['en', false]);
    assert.strictEqual(language.withParam('#ions&lang=fr'), '#ions&lang=en');
    // The learner chooses: that is kept, and the next visit opens in it.
    language.choose('de');
    assert.strictEqual(JSON.parse(st.getItem('ionarium')).lang, 'de');
    browser({ storage: memoryStorage(st.getItem('ionarium')), languages: ['es'] });
    assert.strictEqual(language.load(), 'de');
    assert.strictEqual(language.withEnglish(), true);
    language.choose('en');
    assert.deepStrictEqual([language.inAddress(), language.param(), language.withParam('#ions&lang=fr'), language.withParam('#lang=fr')],
      [null, '', '#ions', '#']);
    language.choose('es');
    assert.strictEqual(language.withParam('#lang=fr'), '#lang=es');
    assert.deepStrictEqual(changes, ['es', 'es', 'fr', 'en', 'de', 'en', 'es']);
  } finally {
    leave();
  }
});

test('addresses carry the language: a sheet\'s, the converter\'s; a sheet\'s address reads it', () => {
  const sheet = { no: 4, topics: ['acid'], dir: 'nf', count: 10, maybe: false, ver: 0, drops: [], spell: 'us' };
  try {
    assert.strictEqual(address.write(sheet), '4&topics=acid&dir=nf&n=10&ver=A&spell=us');
    assert.strictEqual(convcore.link('NaCl'), '#convert=NaCl');
    assert.strictEqual(address.write({ ...sheet, lang: 'de' }), '4&topics=acid&dir=nf&n=10&ver=A&spell=us&lang=de');
    browser({});
    language.load();
    language.visit('es');
    assert.strictEqual(address.write(sheet), '4&topics=acid&dir=nf&n=10&ver=A&spell=us&lang=es');
    assert.strictEqual(convcore.link('Fe2(SO4)3'), '#convert=Fe2(SO4)3&lang=es');
    assert.deepStrictEqual(address.read('4&topics=acid&dir=nf&n=10&ver=A&spell=us&lang=es'), { ...sheet, lang: 'es', bad: [] });
    const bad = address.read('4&topics=acid&dir=nf&n=10&ver=A&spell=us&lang=pt');
    assert.deepStrictEqual([bad.lang, bad.bad], [undefined, ['lang']]);
    assert.match(address.message(bad), /language/);
  } finally {
    leave();
  }
});

test('the converter answers in the language asked for, English by default; never throws', () => {
  for (const l of LANGS) {
    for (const text of ['Fe2(SO4)3', 'iron(III) sulfate', '', '<b>', 'x'.repeat(500)]) {
      const r = convcore.run(text, l.id);
      assert.deepStrictEqual(r, chem.convert(l.id, text, convcore.isName), `${l.id} ${text}`);
    }
    // Every name example is one the converter reads back as its formula, in that language.
    const names = convcore.exampleNames(l.id);
    assert.ok(names.length > 0, l.id);
    for (const n of names) assert.strictEqual(convcore.run(n, l.id).res.f !== undefined, true, `${l.id}: ${n}`);
  }
  assert.deepStrictEqual(convcore.exampleNames('en'), convcore.NAMED.map((x) => x.en));
  for (const x of convcore.NAMED) assert.strictEqual(ENG.nameToFormula(x.en).f, x.f, x.en);
});

test('formulas spoken in each language; the English words are the lesson\'s own', () => {
  assert.deepStrictEqual(spoken.words('en'), notation.SPOKEN);
  const CASES = [
    ['en', 'SO4', -2, 'S O 4, charge 2 minus'], ['es', 'SO4', -2, 'S O 4, carga 2 menos'], ['fr', 'SO4', -2, 'S O 4, charge 2 moins'],
    ['de', 'SO4', -2, 'S O 4, Ladung 2 minus'], ['es', 'NH4', 1, 'N H 4, carga 1 más'],
    ['es', 'K4[Fe(CN)6]', undefined, 'K 4, abre corchete, Fe, abre paréntesis, C N, cierra paréntesis, 6, cierra corchete'],
    ['de', 'CuSO4·5H2O', undefined, 'Cu S O 4, Punkt, 5 H 2 O'], ['fr', '(NH4)2SO4', undefined, 'parenthèse ouvrante, N H 4, parenthèse fermante, 2, S O 4'],
  ];
  for (const [l, f, q, want] of CASES) assert.strictEqual(spoken.say(f, q, l), want, `${l} ${f}`);
  // The lesson's spoken form is unchanged by a language's words.
  assert.strictEqual(notation.say('SO4', -2), 'S O 4, charge 2 minus');
  assert.strictEqual(spoken.sayHTML('<b>SO<sub>4</sub><sup>2−</sup></b>', 'es'),
    '<b><span role="img" aria-label="S O 4, carga 2 menos">SO<sub>4</sub><sup>2−</sup></span></b>');
  // In every language, no two ions of the table read alike.
  const ions = ENG.CATS.concat(ENG.ANS);
  for (const l of LANGS) {
    const seen = new Map();
    for (const i of ions) {
      const s = spoken.say(i.f, i.q, l.id), k = i.f + ' ' + i.q;
      assert.ok(!seen.has(s) || seen.get(s) === k, `${l.id}: ${k} and ${seen.get(s)} both read "${s}"`);
      seen.set(s, k);
    }
  }
});

test('the field limits\' messages: the lesson\'s English unless a page gives its words', () => {
  assert.strictEqual(limits.linkNote(), limits.LINK);
  limits.useWords({ link: (n) => `más de ${n}` });
  assert.strictEqual(limits.linkNote(), 'más de ' + limits.MAXLEN);
  limits.useWords(null);
  assert.strictEqual(limits.linkNote(), limits.LINK);
});
