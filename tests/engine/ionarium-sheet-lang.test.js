// Worksheets in each of Ionarium's languages, from their page source: a sheet's items are the same in
// every language; its labels and messages are the language's catalogue texts; its compounds are named
// by the language's chemistry, the key giving only names that chemistry reads back as the compound.
import { test, afterEach } from 'node:test';
import assert from 'node:assert';
import './lib.js';
import * as G from '../../page/ionarium/sheets/gen.js';
import * as S from '../../page/ionarium/sheets/set.js';
import * as N from '../../page/ionarium/sheets/names.js';
import * as language from '../../page/ionarium/settings/language.js';
import * as T from '../../page/ionarium/text/t.js';
import * as chem from '../../page/lang/chem.js';
import * as spelling from '../../page/ionarium/settings/spelling.js';
import { LANGS } from '../../page/lang/langs.js';

const P = (x) => JSON.parse(JSON.stringify(x));
const uk = (name) => spelling.spell(name, 'uk');
const ALL = G.TOPICS.map((t) => t.id);
const CHOICES = [
  { no: 4821, topics: ALL, dir: 'mix', count: 40 },
  { no: 7, topics: ['tm', 'acid'], dir: 'fn', count: 12, maybe: true },
  { no: 99999, topics: ['cov', 'hyd'], dir: 'nf', count: 40 },
];
afterEach(() => { language.choose('en'); });

test('a sheet\'s items, every version and every drop, are the same in every language', () => {
  const drops = [{ v: 1, i: 2 }, { v: 3, i: 0 }];
  const want = CHOICES.map((c) => [P(G.make(c)), P(S.all(c, drops))]);
  for (const { id } of LANGS) {
    language.choose(id);
    CHOICES.forEach((c, k) => assert.deepStrictEqual([P(G.make(c)), P(S.all(c, drops))], want[k], `${id}: sheet ${c.no}`));
  }
});

test('topics, directions, marks and the pane\'s crowded-sheet message are the chosen language\'s catalogue texts', () => {
  const crowded = S.all({ no: 3, topics: ['acid'], dir: 'nf', count: 20 }, [])[0];
  assert.ok(crowded.crowded, 'the fixture is too small a pool for four versions');
  const seen = {};
  for (const { id } of LANGS) {
    language.choose(id);
    for (const t of G.TOPICS) assert.strictEqual(t.label, T.value(id, 'sheets.topic.' + t.id), `${id} ${t.id}`);
    for (const d of G.DIRS) {
      assert.strictEqual(d.label, T.value(id, 'sheets.dir.' + d.id), `${id} ${d.id}`);
      assert.strictEqual(d.task, T.value(id, 'sheets.task.' + d.id), `${id} ${d.id}`);
    }
    for (const m of S.MARKS) assert.strictEqual(m.label, T.value(id, 'sheets.mark.' + m.id), `${id} ${m.id}`);
    const said = S.crowded(crowded);
    assert.strictEqual(said, T.text('sheets.crowded', { shared: crowded.shared, n: crowded.items.length }, id));
    assert.ok(said.includes(String(crowded.shared)) && said.includes(String(crowded.items.length)), `${id}: ${said}`);
    assert.strictEqual(S.crowded(crowded, 'en'), T.text('sheets.crowded', { shared: crowded.shared, n: crowded.items.length }, 'en'), 'in the language given');
    seen[id] = G.TOPICS.map((t) => t.label).concat(G.DIRS.map((d) => d.task)).join('|');
  }
  assert.strictEqual(new Set(Object.values(seen)).size, LANGS.length, 'each language its own texts');
});

test('every item is named in each language by its chemistry; the key gives only names it reads back, at most three others and none with digits, English only on request', () => {
  const yes = () => true;
  const items = CHOICES.flatMap((c) => G.make(c).items);
  for (const { id } of LANGS) {
    for (const en of [false, true]) {
      for (const it of items) {
        const n = N.names(it, id, 'uk', en), at = `${id}${en ? '+en' : ''} ${it.f}`;
        assert.strictEqual(n.answers[0], n.name, at);
        if (id === 'en') {
          // English: the item's own name and other name, in the chosen spelling; never English beside.
          assert.deepStrictEqual([n.name, n.others, n.en], [uk(it.name), it.alt ? [uk(it.alt)] : [], null], at);
          continue;
        }
        assert.strictEqual(n.name, chem.accepts(id, it.f)[0], `${at}: the language's preferred name`);
        for (const a of n.others.concat(n.answers)) {
          const r = chem.convert(id, a, yes).res;
          assert.ok(r && !r.err && r.f === it.f, `${at}: ${a} read back`);
        }
        // The key's other names: the first the chemistry lists that hold no digit (no cobre(2+), no
        // —agua (1/5)), in its order, at most KEY_OTHERS of them.
        const listed = chem.accepts(id, it.f).slice(1).filter((x) => x !== n.name && !/[0-9]/.test(x));
        assert.ok(n.others.length <= N.KEY_OTHERS, `${at}: ${n.others.length} other names`);
        assert.deepStrictEqual(n.others, listed.slice(0, n.others.length), `${at}: the first the chemistry lists`);
        if (n.others.length < N.KEY_OTHERS) assert.deepStrictEqual(n.others, listed.filter((x) => chem.convert(id, x, yes).res.f === it.f), at);
        assert.strictEqual(n.en, en ? uk(it.name) : null, at);
        if (!en) assert.deepStrictEqual(n.answers, [n.name, ...n.others], `${at}: what the key gives, no other`);
        else assert.ok(n.answers.includes(n.en), `${at}: the English name taken`);
      }
    }
  }
});
