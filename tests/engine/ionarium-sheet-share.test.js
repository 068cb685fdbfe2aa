// Worksheets shared and varied: the sheet held in an address, versions A to D, items dropped and drawn
// again, and the spelling of element names (shown, stored, read back).
import { test } from 'node:test';
import assert from 'node:assert';
import { ENG } from './lib.js';
import * as G from '../../page/ionarium/sheets/gen.js';
import * as S from '../../page/ionarium/sheets/set.js';
import * as A from '../../page/ionarium/sheets/address.js';
// The settings kept in the flashcards' store, as the page hands it to them when it starts.
import '../../page/ionarium/app/keep.js';
import * as spelling from '../../page/ionarium/settings/spelling.js';
import * as cardStore from '../../page/ionarium/cards/store.js';

const ALL = G.TOPICS.map((t) => t.id);
const P = (x) => JSON.parse(JSON.stringify(x));
const fs = (items) => items.map((i) => i.f);

test('version A is the generator\'s sheet; B to D keep each item\'s topic and direction, with other compounds', () => {
  for (const c of [{ no: 4821, topics: ALL, dir: 'mix', count: 40 }, { no: 7, topics: ['fixed', 'cov'], dir: 'fn', count: 12 },
    { no: 99999, topics: ['tm', 'hyd'], dir: 'nf', count: 5 }, { no: 31, topics: ['fixed', 'tm'], dir: 'mix', count: 40, maybe: true }]) {
    const vs = P(S.all(c, []));
    assert.deepStrictEqual(vs.map((v) => v.ver), ['A', 'B', 'C', 'D']);
    assert.deepStrictEqual(vs[0].items, P(G.make(c).items));
    for (const v of vs) {
      assert.deepStrictEqual(v.items.map((i) => [i.topic, i.dir]), vs[0].items.map((i) => [i.topic, i.dir]), `${c.no}${v.ver}`);
      assert.strictEqual(new Set(fs(v.items)).size, v.items.length, `${c.no}${v.ver}: an item twice on one version`);
      // Every item is one of its topic's, with the engine's answers.
      for (const it of v.items) {
        const from = P(G.pool(it.topic, !!c.maybe)).find((x) => x.f === it.f && x.name === it.name);
        assert.ok(from, it.f);
        assert.strictEqual(it.why, from.why, `${it.f}: a practice combination keeps its mark`);
      }
    }
    // No compound on two versions while its topic has enough: a topic repeats only once all of it is used.
    for (const t of c.topics) {
      const every = vs.flatMap((v) => fs(v.items.filter((i) => i.topic === t)));
      assert.strictEqual(new Set(every).size, Math.min(every.length, P(G.pool(t, !!c.maybe)).length), `${c.no} ${t}: a compound on two versions`);
    }
    assert.deepStrictEqual(P(S.sheet(c, 2, [])), vs[2], 'one version alone is the same as among all four');
  }
});

test('a topic too small for four versions repeats across versions, never within one', () => {
  const acids = P(G.pool('acid')).length;
  const c = { no: 12, topics: ['acid'], dir: 'nf', count: Math.min(G.MAX, Math.ceil(acids / 2)) };
  const vs = S.all(c, []);
  const every = vs.flatMap((v) => fs(v.items));
  assert.ok(new Set(every).size === Math.min(acids, every.length), 'as many different acids as the pool holds');
  for (const v of vs) assert.strictEqual(new Set(fs(v.items)).size, v.items.length);
});

test('a dropped item gives way to another of its topic and direction, on no version yet; the rest stays; the same drops give the same sheet', () => {
  const c = { no: 305, topics: ['fixed', 'tm', 'poly', 'cov', 'hyd'], dir: 'mix', count: 20 };
  const before = P(S.all(c, []));
  const drops = [{ v: 1, i: 2 }, { v: 0, i: 0 }, { v: 1, i: 2 }];
  const after = P(S.all(c, drops));
  assert.deepStrictEqual(P(S.all(c, drops)), after);
  const was = new Set(before.flatMap((v) => fs(v.items)));
  for (const [v, i] of [[1, 2], [0, 0]]) {
    const a = after[v].items[i], b = before[v].items[i];
    assert.notStrictEqual(a.f, b.f, `${v}/${i} replaced`);
    assert.deepStrictEqual([a.topic, a.dir], [b.topic, b.dir]);
    assert.ok(!was.has(a.f), `${a.f} was on a version already`);
  }
  // Dropped twice: the second replacement is neither the original nor the first.
  assert.notStrictEqual(after[1].items[2].f, P(S.all(c, drops.slice(0, 1)))[1].items[2].f);
  after.forEach((v, k) => v.items.forEach((it, i) => {
    if (!((k === 1 && i === 2) || (k === 0 && i === 0))) assert.deepStrictEqual(it, before[k].items[i], `${k}/${i} unchanged`);
  }));
  assert.strictEqual(new Set(fs(after[1].items)).size, c.count);
});

test('the address holds the whole sheet and gives it back', () => {
  const cases = [
    { no: 4821, topics: ['fixed', 'poly', 'acid', 'hyd'], dir: 'mix', count: 12, maybe: false, ver: 0, drops: [], spell: 'us' },
    { no: 305, topics: ALL, dir: 'fn', count: 40, maybe: true, ver: 1, drops: [{ v: 1, i: 2 }, { v: 3, i: 39 }, { v: 1, i: 2 }], spell: 'uk' },
    { no: 1, topics: ['hyd'], dir: 'nf', count: 5, maybe: false, ver: 3, drops: [], spell: null },
  ];
  for (const c of cases) {
    const text = A.write(c), back = A.read(text);
    assert.deepStrictEqual(back, { ...c, bad: [] }, text);
    assert.strictEqual(A.message(back), '');
  }
  assert.strictEqual(A.write(cases[1]), '305&topics=fixed,tm,poly,cov,acid,hyd&dir=fn&n=40&maybe=1&ver=B&drop=B3,D40,B3&spell=uk');
});

test('a malformed or out-of-range value in the address takes its default and is named; nothing throws', () => {
  const base = '4821&topics=fixed,poly&dir=mix&n=12&ver=B&drop=B3&spell=uk';
  const want = A.read(base);
  const bad = [
    ['0&topics=fixed,poly&dir=mix&n=12&ver=B&drop=B3&spell=uk', 'sheet', { no: 1 }],
    ['100000&topics=fixed,poly&dir=mix&n=12&ver=B&drop=B3&spell=uk', 'sheet', { no: 1 }],
    ['48x21&topics=fixed,poly&dir=mix&n=12&ver=B&drop=B3&spell=uk', 'sheet', { no: 1 }],
    ['4821&topics=fixed,salts&dir=mix&n=12&ver=B&drop=B3&spell=uk', 'topics', { topics: A.DEFAULT_TOPICS }],
    ['4821&topics=&dir=mix&n=12&ver=B&drop=B3&spell=uk', 'topics', { topics: A.DEFAULT_TOPICS }],
    ['4821&topics=fixed,poly&dir=up&n=12&ver=B&drop=B3&spell=uk', 'dir', { dir: A.DEFAULT_DIR }],
    ['4821&topics=fixed,poly&dir=mix&n=4&ver=B&drop=B3&spell=uk', 'n', { count: A.DEFAULT_COUNT }],
    ['4821&topics=fixed,poly&dir=mix&n=1e3&ver=B&drop=B3&spell=uk', 'n', { count: A.DEFAULT_COUNT }],
    ['4821&topics=fixed,poly&dir=mix&n=12&ver=E&drop=B3&spell=uk', 'ver', { ver: 0 }],
    ['4821&topics=fixed,poly&dir=mix&n=12&maybe=yes&ver=B&drop=B3&spell=uk', 'maybe', { maybe: false }],
    ['4821&topics=fixed,poly&dir=mix&n=12&ver=B&drop=B0&spell=uk', 'drop', { drops: [] }],
    ['4821&topics=fixed,poly&dir=mix&n=12&ver=B&drop=B13&spell=uk', 'drop', { drops: [] }],
    ['4821&topics=fixed,poly&dir=mix&n=12&ver=B&drop=B3,x&spell=uk', 'drop', { drops: [] }],
    ['4821&topics=fixed,poly&dir=mix&n=12&ver=B&drop=B3&spell=gb', 'spell', { spell: null }],
    ['4821&topics=%E0%A4%A&dir=mix&n=12&ver=B&drop=B3&spell=uk', 'topics', { topics: A.DEFAULT_TOPICS }],
  ];
  for (const [text, field, change] of bad) {
    const got = A.read(text);
    assert.deepStrictEqual(got, { ...want, ...change, bad: [field] }, text);
    assert.match(A.message(got), /^The address gave no usable [a-z ]+; it takes its default\.$/, text);
  }
  assert.match(A.message(A.read('x&n=0&dir=')), /^The address gave no usable sheet number, number of items, direction; each takes its default\.$/);
  for (const text of ['', '&', '=&=', '%', '1&topics', '1&&&', '1&__proto__=1&constructor=x', '1&n=12&n=30', null, undefined, '1&drop=' + 'A1,'.repeat(500)]) {
    assert.doesNotThrow(() => A.message(A.read(text)), String(text));
  }
  assert.strictEqual(A.read('1&n=12&n=30').count, 12, 'a field given twice: the first counts');
});

test('spelling: names drawn in the chosen spelling, both spellings read, the engine\'s data stays US', () => {
  assert.strictEqual(spelling.spell('aluminum sulfate'), 'aluminum sulfate');
  for (const [us, uk] of [['aluminum sulfate', 'aluminium sulfate'], ['cesium chloride', 'caesium chloride'],
    ['Aluminum ion', 'Aluminium ion'], ['tetrahydroxidoaluminate ion', 'tetrahydroxidoaluminate ion'], ['Al2O3', 'Al2O3']]) {
    assert.strictEqual(spelling.spell(us, 'uk'), uk);
    assert.strictEqual(spelling.spell(us, 'us'), us);
  }
  assert.deepStrictEqual(spelling.forms('aluminum sulfate'),
    ['aluminum sulfate', 'aluminum sulphate', 'aluminium sulfate', 'aluminium sulphate']);
  // Every form is read by the engine as the same compound.
  for (const name of ['aluminum sulfate', 'cesium hydrogen sulfite', 'aluminum chloride hexahydrate']) {
    const f = ENG.nameToFormula(name).f;
    for (const n of spelling.forms(name)) assert.strictEqual(ENG.nameToFormula(n).f, f, n);
  }
  assert.strictEqual(ENG.formulaToName('Al2O3').name, 'aluminum oxide');
});

test('the spelling is kept in its own field of the page\'s stored record, beside the others; junk or a refusal never throws', () => {
  const store = (init, refuse) => {
    const m = new Map(init === undefined ? [] : [['ionarium', init]]);
    return {
      getItem: (k) => { if (refuse === 'read') throw new Error('blocked'); return m.has(k) ? m.get(k) : null; },
      setItem: (k, v) => { if (refuse === 'write') throw new Error('full'); m.set(k, String(v)); },
      removeItem: (k) => { m.delete(k); }, key: (i) => [...m.keys()][i] ?? null, get length() { return m.size; },
      m,
    };
  };
  const saved = globalThis.window;
  try {
    for (const [init, refuse, want] of [[undefined, null, 'us'], ['{junk', null, 'us'], ['[1]', null, 'us'], ['null', null, 'us'],
      ['{"spelling":"fr"}', null, 'us'], ['{"spelling":"uk","cards":{"n":3}}', null, 'uk'], ['{"spelling":"uk"}', 'read', 'us']]) {
      const st = store(init, refuse);
      globalThis.window = { localStorage: st };
      assert.strictEqual(spelling.load(), want, String(init));
    }
    const st = store('{"v":1,"cards":{"n":3,"c":{}},"other":{"x":1}}');
    globalThis.window = { localStorage: st };
    assert.strictEqual(spelling.choose('uk'), true);
    const main = JSON.parse(st.m.get('ionarium'));
    assert.deepStrictEqual([main.other, main.spelling, main.cards.rev], [{ x: 1 }, 'uk', []]);
    assert.strictEqual(spelling.choose('gb'), false);
    assert.strictEqual(spelling.current(), 'uk');
    // The flashcards, read before the spelling was chosen, save after it: the spelling stays.
    const shared = store('{"v":1}');
    globalThis.window = { localStorage: shared };
    const cards = cardStore.read(() => shared, () => true, ['nf'], ['all']);
    spelling.choose('uk');
    assert.ok(cardStore.setting(cards, 'kind', 'nf'));
    assert.strictEqual(JSON.parse(shared.m.get('ionarium')).spelling, 'uk');
    assert.strictEqual(JSON.parse(shared.m.get('ionarium')).cards.kind, 'nf');
    globalThis.window = { localStorage: store('{junk', 'write') };
    assert.doesNotThrow(() => spelling.choose('us'));
    assert.strictEqual(spelling.current(), 'us');
    globalThis.window = { get localStorage() { throw new Error('denied'); } };
    assert.strictEqual(spelling.load(), 'us');
    assert.doesNotThrow(() => spelling.choose('uk'));
  } finally {
    globalThis.window = saved;
    spelling.choose('us', false);
  }
});
