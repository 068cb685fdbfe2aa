// The ion table's logic in each of Ionarium's languages, with no document: the catalogues' ions and
// rules sections hold the same keys in every language, the table's titles come from them and its names
// from the language's chemistry, and the search reads every row's names in the language (accents or
// none) and in English.
import test from 'node:test';
import assert from 'node:assert';
import { loadEngine } from './lib.js';
import * as catalog from '../../page/ionarium/ions/catalog.js';
import * as chem from '../../page/lang/chem.js';
import { LANGS } from '../../page/lang/langs.js';
import { CATALOGUES } from '../../page/ionarium/text/catalogues.js';
import { counts } from '../../page/notation.js';

const { IONS, ENG } = loadEngine();
const IDS = LANGS.map((l) => l.id);
const rowsOf = (secs) => secs.flatMap((s) => Array.from(s.subs)).flatMap((u) => Array.from(u.rows));
const ours = (k) => /^(ions|rules)\./.test(k);

// The parameters a value names, each once, sorted.
const params = (v) => [...new Set((typeof v === 'object' ? Object.values(v) : [v]).join(' ').match(/\{[A-Za-z0-9_]+\}/g) || [])].sort();

test('the ions and rules sections hold the same keys in every catalogue, with no parameter English lacks and the language\'s plural forms', () => {
  const en = Object.keys(CATALOGUES.en).filter(ours).sort();
  assert.ok(en.length > 50);
  for (const id of IDS) {
    assert.deepStrictEqual(Object.keys(CATALOGUES[id]).filter(ours).sort(), en, id);
    const forms = new Intl.PluralRules(id).resolvedOptions().pluralCategories.slice().sort();
    for (const k of en) {
      const v = CATALOGUES[id][k];
      assert.strictEqual(typeof v, typeof CATALOGUES.en[k], `${id} ${k}`);
      if (typeof v === 'object') assert.deepStrictEqual(Object.keys(v).sort(), forms, `${id} ${k}`);
      // No parameter English does not take. A language may leave one out where its own rule has no place
      // for it (French and German acids have no azide exception) or it writes a count as a word.
      assert.deepStrictEqual(params(v).filter((p) => !params(CATALOGUES.en[k]).includes(p)), [], `${id} ${k}: parameters`);
      // Markup only as the catalogues allow it: no attribute, no entity.
      for (const s of typeof v === 'object' ? Object.values(v) : [v]) {
        assert.doesNotMatch(s, /<[a-z]+ |&[a-z#0-9]+;/i, `${id} ${k}`);
        for (const tag of s.match(/<\/?([a-z]+)/gi) || []) assert.match(tag, /^<\/?(b|i|sub|sup|bdi|br)$/, `${id} ${k}`);
      }
    }
  }
});

test('folding for the search drops accents and reads ß as ss', () => {
  const cases = [['Ácido Sulfúrico', 'ácido sulfúrico', 'acido sulfurico'], ['Schwefelsäure', 'schwefelsaure'],
    ['Straße', 'strasse'], ['ion fer(III)', 'ion fer(iii)'], ['sulfate', 'sulfate']];
  for (const [text, ...same] of cases) for (const s of same) assert.strictEqual(catalog.fold(text), catalog.fold(s), text);
  assert.strictEqual(catalog.fold('Ácido Sulfúrico'), 'acido sulfurico');
  assert.strictEqual(catalog.fold('Straße'), 'strasse');
});

test('in every language the sections and sub-groups are titled from its catalogue and its element names', () => {
  const cap = (s) => s.charAt(0).toUpperCase() + s.slice(1);
  const shape = rowsOf(catalog.build('en')).map((r) => r.ion);
  for (const id of IDS) {
    const cat = CATALOGUES[id], secs = catalog.build(id);
    // The same rows in the same order in every language.
    assert.deepStrictEqual(rowsOf(secs).map((r) => r.ion), shape, id);
    for (const s of secs) {
      assert.strictEqual(s.title, cat['ions.sec.' + s.id], id);
      for (const u of s.subs) {
        const ion = u.rows[0].ion, el = catalog.elementOf(ion);
        const want = s.id === 'fixed' ? (u.key === catalog.LEARN[0] ? cat['ions.sub.learn']
          : cat['ions.sub.group'].replace('{g}', catalog.groupOf(el.Z)).replace('{q}', (ion.q > 0 ? '+' : '−') + Math.abs(ion.q)))
          : s.id === 'variable' ? cap(chem.elementName(id, el.s))
          : s.id === 'polyan' ? (ion.fam ? cat['ions.sub.family'].replace('{el}', chem.elementName(id, ion.fam)) : cat['ions.sub.other'])
          : '';
        assert.strictEqual(u.title, want, `${id} ${s.id} ${u.key}`);
      }
      // Notes are whole sentences of the language: no parameter left unfilled.
      assert.doesNotMatch(s.note, /\{[a-z]+\}/i, `${id} ${s.id}`);
    }
    // English titles are the ones the table always had.
    if (id === 'en') assert.strictEqual(secs[0].title, 'Cations with one charge');
  }
});

test('the search finds every row by its names in the language, with or without accents, and by its English name', () => {
  for (const id of IDS) {
    const rows = rowsOf(catalog.build(id));
    const problems = [];
    for (const r of rows) {
      const own = chem.ionName(id, r.ion);
      const texts = [own.name, own.bare, catalog.fold(own.bare), ENG.bare(r.ion.n)];
      if (r.ion.t === 'anion' && chem.acidName(id, r.ion)) texts.push(chem.acidName(id, r.ion));
      for (const text of texts) {
        if (!catalog.matches(r, catalog.parse(text, id))) problems.push(`${id}: ${r.ion.f} ${r.ion.q} not found by "${text}"`);
      }
    }
    assert.deepStrictEqual(problems, []);
  }
});

test('the search finds a metal of more than one charge by its name in the language and its charge', () => {
  for (const id of IDS) {
    const rows = rowsOf(catalog.build(id)), problems = [];
    for (const r of rows.filter((x) => x.ion.k === 'tm')) {
      const el = catalog.elementOf(r.ion), per = r.ion.q / counts(r.ion.f)[el.s];
      for (const text of [chem.elementName(id, el.s) + ' ' + per, catalog.fold(chem.elementName(id, el.s)) + ' ' + per]) {
        const p = catalog.parse(text, id);
        const found = rows.filter((x) => catalog.matches(x, p)).map((x) => x.ion);
        if (!found.includes(r.ion) || found.some((i) => catalog.elementOf(i) !== el)) problems.push(`${id}: "${text}" finds ${found.map((i) => i.f + ' ' + i.q)}`);
      }
    }
    assert.deepStrictEqual(problems, []);
  }
});

test('in another language a hyphen between letters joins words and is no charge sign', () => {
  for (const id of ['es', 'fr', 'de']) {
    // (A final "ion" is dropped as in English: every row's key holds the rest.)
    assert.strictEqual(catalog.parse('Sulfat-Ion', id).name, 'sulfat', id);
    assert.strictEqual(catalog.parse('Eisen(III)-Ion', id).name, 'eisen iii', id);
    assert.strictEqual(catalog.parse('Hydrogen-carbonat', id).name, 'hydrogen carbonat', id);
    // A charge stays a charge, a formula a formula.
    assert.deepStrictEqual(catalog.parse('2-', id).charge, { q: -2 }, id);
    assert.strictEqual(catalog.parse('SO4 2-', id).name, '', id);
  }
  assert.throws(() => catalog.parse('sulfate', 'xx'));
  assert.throws(() => catalog.build('xx'));
  assert.ok(IONS.length > 0);
});

test('the ion table speaks its formulas in its language; in English as the lesson does', async () => {
  const iontable = await import('../../page/ionarium/ions/iontable.js');
  const labels = (h) => [...h.matchAll(/<span role="img" aria-label="([^"]*)">/g)].map((m) => m[1]);
  const en = labels(iontable.html(undefined, 'en'));
  assert.ok(en.length > 100);
  // English: the lesson's own words, exactly as notation.say gives them.
  assert.ok(en.includes('S O 4, charge 2 minus') && en.includes('H 2 S O 4'), en.slice(0, 5).join(' | '));
  for (const [id, word] of [['es', 'carga 2 menos'], ['fr', 'charge 2 moins'], ['de', 'Ladung 2 minus']]) {
    const own = labels(iontable.html(undefined, id));
    assert.strictEqual(own.length, en.length, id);
    assert.ok(own.includes('S O 4, ' + word), id);
    assert.deepStrictEqual(own.filter((s) => / (plus|minus)$/.test(s) && /charge/.test(s) && id !== 'fr'), [], id);
  }
});
