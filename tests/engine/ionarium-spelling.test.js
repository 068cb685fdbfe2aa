// The spelling setting's share of Ionarium's one storage key: it is written through the flashcards'
// store, which keeps every other field and sets an unreadable stored text aside before it writes.
import test from 'node:test';
import assert from 'node:assert';
import './lib.js';
// The settings kept in the flashcards' store, as the page hands it to them when it starts.
import '../../page/ionarium/app/keep.js';

function memoryStorage(init) {
  const m = new Map(init === undefined ? [] : [['ionarium', init]]);
  return {
    getItem: (k) => (m.has(k) ? m.get(k) : null), setItem: (k, v) => { m.set(k, String(v)); }, removeItem: (k) => { m.delete(k); },
    key: (i) => [...m.keys()][i] ?? null, get length() { return m.size; }, map: m,
  };
}
const spelling = await import('../../page/ionarium/settings/spelling.js');
const cardStore = await import('../../page/ionarium/cards/store.js');

const CASES = [
  // [stored before, the other fields kept, the text set aside whole first]
  [undefined, {}, null],
  ['{"v":3,"cards":{"rev":[]},"other":{"x":1}}', { other: { x: 1 } }, null],
  ['{"v":2,"cards":{"n":"40"', {}, '{"v":2,"cards":{"n":"40"'],
  ['[1,2]', {}, '[1,2]'],
  ['not json at all', {}, 'not json at all'],
];

test('choosing a spelling goes through the flashcards\' store: the other fields kept, an unreadable stored text set aside first', () => {
  for (const [before, kept, aside] of CASES) {
    const store = memoryStorage(before);
    globalThis.window = { localStorage: store };
    assert.strictEqual(spelling.load(), 'us', String(before));
    assert.strictEqual(spelling.choose('uk'), true);
    assert.strictEqual(spelling.current(), 'uk', String(before));
    const main = JSON.parse(store.getItem('ionarium'));
    assert.strictEqual(main.spelling, 'uk', String(before));
    for (const [k, v] of Object.entries(kept)) assert.deepStrictEqual(main[k], v, String(before));
    const asides = [...store.map.keys()].filter((k) => k.startsWith(cardStore.ASIDE)).map((k) => store.map.get(k));
    assert.deepStrictEqual(asides, aside === null ? [] : [aside], String(before));
    // A new visit reads it back.
    globalThis.window = { localStorage: memoryStorage(store.getItem('ionarium')) };
    spelling.choose('us', false);
    assert.strictEqual(spelling.load(), 'uk', String(before));
  }
  delete globalThis.window;
  spelling.choose('us', false);
});

test('names are drawn in the chosen spelling, capitals kept, and read in every form', () => {
  assert.strictEqual(spelling.spell('Aluminum sulfate and cesium ion', 'uk'), 'Aluminium sulfate and caesium ion');
  assert.strictEqual(spelling.spell('aluminum', 'us'), 'aluminum');
  assert.deepStrictEqual(spelling.forms('aluminum sulfate'),
    ['aluminum sulfate', 'aluminum sulphate', 'aluminium sulfate', 'aluminium sulphate']);
});

const reader = await import('../../page/reader.js');
const iontable = await import('../../page/ionarium/ions/iontable.js');
const { IONS, ENG, ELS } = await import('./lib.js');

test('every spelling record: read as the kept form, drawn only where it is marked uk, named in the labels', () => {
  for (const w of reader.SPELLINGS) {
    assert.notStrictEqual(w.other, w.kept, w.other);
    assert.strictEqual(reader.normName('x ' + w.other + 'x'), 'x ' + w.kept + 'x', w.other);
    for (const m of spelling.SPELLINGS) {
      // Drawn in the other form exactly where the spelling takes the reader's uk forms.
      assert.strictEqual(spelling.spell(w.kept, m.id), m.uk && w.uk ? w.other : w.kept, `${m.id} ${w.kept}`);
    }
    // Every spelling a name is read in holds the record's form, and reads back to the kept form.
    for (const f of spelling.forms(w.kept)) assert.strictEqual(reader.normName(f), w.kept, f);
    assert.ok(spelling.forms(w.kept).includes(w.other), w.other);
  }
  // Each label names, in its own spelling, every element whose name a uk spelling changes.
  const changed = ELS.map((e) => e.n.toLowerCase()).filter((n) => spelling.spell(n, 'uk') !== n);
  assert.ok(changed.length > 0);
  for (const m of spelling.SPELLINGS) {
    assert.ok(spelling.known(m.id), m.id);
    for (const n of changed) assert.ok(m.label.includes(spelling.spell(n, m.id)), `${m.id}: ${n}`);
  }
  assert.strictEqual(spelling.known('xx'), false);
});

// A name as the ion table shows it, without the tag of its spelling and without " ion".
const shownAs = (t) => t.replace(/ \((?:US|UK)\)$/, '').replace(/ ion$/, '').toLowerCase();

test('every ion row shows each spelling of its name once, and every name it shows is its own', () => {
  const bad = [];
  for (const ion of IONS.concat(ENG.ANS.filter((a) => !IONS.includes(a)))) {
    const own = reader.ionNames(ion);
    for (const m of spelling.SPELLINGS) {
      // Each name shown: an other name of several parts gives each (an "also written" part is a formula).
      const shown = iontable.names(ion, m.id).flatMap((t) => t.split('; ')).filter((t) => !/^also written /.test(t));
      const seen = shown.map(shownAs);
      if (new Set(seen).size !== seen.length) bad.push(`${ion.n}, ${m.id}: ${shown.join(' | ')}`);
      // In every spelling the row's name, and the other spellings of it, each once.
      for (const other of spelling.SPELLINGS) {
        const n = shownAs(spelling.spell(ion.n, other.id));
        if (!seen.includes(n)) bad.push(`${ion.n}, ${m.id}: no ${n}`);
      }
      for (const t of shown) {
        if (!own.includes(reader.ionName(t.replace(/ \((?:US|UK)\)$/, '')))) bad.push(`${ion.n}, ${m.id}: ${t} is not its name`);
      }
    }
  }
  assert.deepStrictEqual(bad, []);
  // The rule sees a name shown twice in one spelling.
  const doubled = { f: 'S', q: -2, n: 'sulfide ion', old: 'sulfide (US)', t: 'anion', k: 'mono', noacid: true };
  const seen = iontable.names(doubled, 'us').map(shownAs);
  assert.notStrictEqual(new Set(seen).size, seen.length);
});
