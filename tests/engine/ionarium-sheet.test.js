// Worksheets, from their page source: the seeded generator and the items' answers against the engine.
import { test } from 'node:test';
import assert from 'node:assert';
import { loadSheet } from './ionarium-cards-lib.js';
import { seededRandom } from '../seeded-random.js';
import * as facts from '../../page/compound-facts.js';

const { ENG, sheetGen: G } = loadSheet();
const TOPICS = G.TOPICS.map((t) => t.id);
const P = (x) => JSON.parse(JSON.stringify(x));
const subsets = (list) => list.reduce((acc, x) => acc.concat(acc.map((s) => s.concat([x]))), [[]]).filter((s) => s.length);

test('the generator is mulberry32 on whole numbers: the same stream as the reference for every seed', () => {
  for (const seed of [1, 2, 42, 4821, 99999, 0x7fffffff]) {
    const a = G.rng(seed), b = seededRandom(seed);
    for (let i = 0; i < 50; i++) {
      const x = a();
      assert.ok(Number.isInteger(x) && x >= 0 && x < 2 ** 32);
      assert.strictEqual(x, b() * 2 ** 32, `seed ${seed}, draw ${i}`);
    }
  }
});

test('the same number and choices give the same sheet, also from a freshly loaded page; another number another sheet', () => {
  const other = loadSheet().sheetGen;
  const opts = { topics: TOPICS, dir: 'mix', count: 40 };
  const seen = new Set();
  for (const no of [1, 2, 3, 777, 4821, 99999]) {
    const a = P(G.make(Object.assign({ no }, opts)));
    assert.deepStrictEqual(P(G.make(Object.assign({ no }, opts))), a);
    assert.deepStrictEqual(P(other.make(Object.assign({ no }, opts))), a, 'a second load of the page agrees');
    seen.add(JSON.stringify(a.items));
  }
  assert.strictEqual(seen.size, 6, 'six numbers, six different sheets');
});

test('items on one sheet never repeat; the count holds, each topic chosen takes its share', () => {
  for (const topics of subsets(TOPICS)) {
    const avail = new Set(topics.flatMap((t) => P(G.pool(t)).map((i) => i.f))).size;
    for (const [no, count] of [[1, 5], [58, 23], [4821, 40]]) {
      const s = G.make({ no, topics, dir: 'nf', count });
      const fs = s.items.map((i) => i.f), names = s.items.map((i) => i.name);
      assert.strictEqual(new Set(fs).size, fs.length, `${topics} #${no}: formulas repeat`);
      assert.strictEqual(new Set(names).size, names.length, `${topics} #${no}: names repeat`);
      assert.strictEqual(s.items.length, Math.min(count, avail), `${topics} #${no}`);
      assert.strictEqual(s.short, avail < count);
      if (count >= topics.length) {
        for (const t of topics) assert.ok(s.items.some((i) => i.topic === t), `${topics} #${no}: no ${t} item`);
      }
      assert.ok(s.items.every((i) => topics.includes(i.topic)));
    }
  }
});

test('direction: one way for the whole sheet, or mixed half and half; the count kept within 5 to 40', () => {
  for (const dir of ['nf', 'fn']) {
    assert.ok(G.make({ no: 9, topics: TOPICS, dir, count: 12 }).items.every((i) => i.dir === dir));
  }
  for (const count of [5, 12, 40]) {
    const d = G.make({ no: 9, topics: TOPICS, dir: 'mix', count }).items.map((i) => i.dir);
    assert.strictEqual(d.filter((x) => x === 'nf').length, Math.ceil(count / 2));
    assert.strictEqual(d.filter((x) => x === 'fn').length, Math.floor(count / 2));
  }
  assert.strictEqual(G.make({ no: 9, topics: TOPICS, dir: 'nf', count: 2 }).items.length, G.MIN);
  assert.strictEqual(G.make({ no: 9, topics: TOPICS, dir: 'nf', count: 400 }).items.length, G.MAX);
});

// The ion of a name part, by its name in the engine's lists.
const byName = (list, name) => list.find((i) => ENG.bare(i.n) === name);

test('every answer of every topic is the engine\'s, both ways', () => {
  const kinds = { fixed: ['mono'], tm: ['tm'] };
  for (const t of TOPICS) {
    const pool = P(G.pool(t));
    assert.ok(pool.length >= G.MAX / 2, `${t}: a pool of ${pool.length}`);
    for (const it of pool) {
      const a = ENG.formulaToName(it.f), b = ENG.nameToFormula(it.name);
      assert.strictEqual(a.name, it.name, `${t}: ${it.f}`);
      assert.strictEqual(b.f, it.f, `${t}: ${it.name}`);
      assert.strictEqual(it.alt, a.alt2 || null);
      if (t === 'fixed' || t === 'tm' || t === 'poly') {
        const c = ENG.CATS.find((x) => it.name.startsWith(ENG.bare(x.n) + ' ') && byName(ENG.ANS, it.name.slice(ENG.bare(x.n).length + 1)));
        const an = byName(ENG.ANS, it.name.slice(ENG.bare(c.n).length + 1));
        assert.strictEqual(ENG.ionicFormula(c, an).f, it.f, it.name);
        if (kinds[t]) assert.deepStrictEqual([c.k, an.k], [kinds[t][0], 'mono'], it.name);
        else assert.ok(c.k === 'poly' || an.k === 'poly', it.name);
        assert.ok(c.core && an.core, `${it.name}: ions every student must know`);
      }
      if (t === 'acid') assert.ok(ENG.ANS.some((x) => { const r = ENG.acidOf(x); return r && r.f === it.f && r.name === it.name; }));
      if (t === 'cov') assert.strictEqual(a.type, 'covalent');
      if (t === 'hyd') assert.strictEqual(a.type, 'hydrate');
    }
  }
  // Every anion that has an acid gives an acid item, the acids that do not exist as written aside.
  assert.strictEqual(G.pool('acid', true).length, ENG.ANS.filter((x) => ENG.acidOf(x)).length);
});

test('the listed molecules and hydrates all name and convert back; none is left out', () => {
  for (const kind of ['cov', 'hyd']) {
    assert.deepStrictEqual(P(G.pool(kind, true)).map((i) => i.f), facts.sheetList(kind), kind);
  }
});

test('topics and directions are records; an unknown id throws and is never passed over', () => {
  for (const t of G.TOPICS) assert.ok(t.id && t.label && typeof t.pool === 'function', t.id);
  for (const d of G.DIRS) assert.ok(d.id && d.label && d.task, d.id);
  assert.throws(() => G.make({ no: 1, topics: ['fixed', 'nope'], dir: 'nf', count: 10 }), /unknown worksheet topic: nope/);
  assert.throws(() => G.make({ no: 1, topics: ['fixed'], dir: 'up', count: 10 }), /unknown worksheet direction: up/);
  assert.throws(() => G.pool('nope'), /unknown worksheet topic/);
});
