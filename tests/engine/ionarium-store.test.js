// The flashcards' store with several tabs at once, on a model of a browser's storage: one store behind
// every tab, and each tab reading its own copy of it, which learns of the other tabs' writes a little
// later (as browsers pass them on), in the order they were made. Tabs answer, choose settings, are closed
// or stop dead in the middle of a write; whatever happens, every answer whose write returned is found
// by a tab opened afterwards.
import { test } from 'node:test';
import assert from 'node:assert';
import { loadCards } from './ionarium-cards-lib.js';
import { seededRandom } from '../seeded-random.js';

const { cardDeck: D, cardSched: S, cardStore: ST } = loadCards();
const valid = (id) => !!D.byId(id);
const KINDS = ['nf', 'fn', 'mq'], SETS = ['mono', 'poly', 'tm', 'all'];
const CARDS = D.all().map((c) => c.id);
const BASE = new Date(2026, 2, 1, 9).getTime();
// How late a tab's copy may be at most, in ms: below half the time the store waits for confirmation.
const LAG = ST.CONFIRM / 2 - 100;

// The browser's storage: the store of record, and each tab's copy with the writes still to reach it.
class Browser {
  constructor() { this.now = 0; this.store = new Map(); this.tabs = []; }
  copy() {
    const c = new Copy(this);
    this.tabs.push(c);
    return c;
  }
  // Passes on every write older than LAG, and others at random.
  pass(random) {
    for (const c of this.tabs) {
      while (c.queue.length && (c.queue[0].at <= this.now - LAG || random() < 0.3)) c.apply(c.queue.shift());
    }
  }
  passAll() { for (const c of this.tabs) while (c.queue.length) c.apply(c.queue.shift()); }
  close(c) { this.tabs = this.tabs.filter((x) => x !== c); c.dead = true; }
}

// A tab's copy of the storage. After `budget` more operations it stops dead: the tab's process is gone,
// and nothing of it reaches the storage any more.
class Copy {
  constructor(b) { this.b = b; this.map = new Map(b.store); this.queue = []; this.dead = false; this.budget = Infinity; }
  op() {
    if (!this.dead && this.budget-- <= 0) this.b.close(this);
    if (this.dead) throw new Error('the tab is gone');
  }
  apply(w) { if (w.v === null) this.map.delete(w.k); else this.map.set(w.k, w.v); }
  get length() { this.op(); return this.map.size; }
  key(i) { this.op(); return [...this.map.keys()][i] ?? null; }
  getItem(k) { this.op(); return this.map.has(k) ? this.map.get(k) : null; }
  write(k, v) {
    this.op();
    this.apply({ k, v });
    if (v === null) this.b.store.delete(k); else this.b.store.set(k, v);
    for (const c of this.b.tabs) if (c !== this) c.queue.push({ k, v, at: this.b.now });
  }
  setItem(k, v) { this.write(k, String(v)); }
  removeItem(k) { this.write(k, null); }
}

// A tab: its copy and the store's state over it. live: the open tabs' journals, as Web Locks tell them.
function open(b, live) {
  const copy = b.copy();
  const state = ST.read(() => copy, valid, KINDS, SETS, { clock: () => b.now });
  const tab = { copy, state, live };
  if (live) live.add(state.key);
  return tab;
}
function fold(b, tab) {
  if (tab.live) tab.state.live = { names: new Set(tab.live), at: S.now() };
  return ST.fold(tab.state);
}
const key = (r) => r.join('|');
const found = (b) => {
  const c = b.copy(), st = ST.read(() => c, valid, KINDS, SETS, { clock: () => b.now });
  b.close(c);
  return st;
};

// A main record long enough to be folded later rather than after each write.
function longRecord() {
  const rev = [];
  for (let i = 0; rev.length * 40 < 300 * 1024; i++) rev.push([CARDS[i % CARDS.length], BASE - 1e9 + i * 1000, 'before', 1]);
  return JSON.stringify({ v: ST.V, at: {}, cards: { learner: 'LongLongLongLongLong1', from: 0, rev } });
}

test('five tabs answering, choosing, closed and stopped dead at random: every answer whose write returned is found', () => {
  let trials = 0, kills = 0, answers = 0;
  for (const [locks, long, seeds] of [[true, false, 40], [false, false, 40], [true, true, 12]]) {
    for (let seed = 1; seed <= seeds; seed++) {
      const random = seededRandom(seed * (locks ? 1 : 7) * (long ? 13 : 1)), b = new Browser(), live = locks ? new Set() : null;
      if (long) b.store.set(ST.KEY, longRecord());
      S.setNow(() => BASE + b.now);
      const tabs = [];
      for (let i = 0; i < 5; i++) tabs.push(open(b, live));
      const returned = new Map();
      let n = 0, spelling = null;
      for (let step = 0; step < 120; step++) {
        b.now += Math.floor(random() * 400);
        b.pass(random);
        const open_ = tabs.filter((t) => !t.copy.dead);
        if (!open_.length || random() < 0.05) tabs.push(open(b, live));
        const tab = open_[Math.floor(random() * open_.length)] || tabs[tabs.length - 1];
        const x = random();
        if (x < 0.55) {
          const r = [CARDS[Math.floor(random() * CARDS.length)], S.now(), 'answer ' + n++, random() < 0.7 ? 1 : 0];
          if (random() < 0.15) { tab.copy.budget = Math.floor(random() * 12); kills++; }
          if (ST.add(tab.state, r)) returned.set(key(r), r);
          answers++;
        } else if (x < 0.6) {
          const sp = random() < 0.5 ? 'uk' : 'us';
          if (ST.setting(tab.state, 'spelling', sp)) spelling = sp;
        } else if (x < 0.75) {
          ST.absorb(tab.state);
        } else if (x < 0.9) {
          fold(b, tab);
        } else if (x < 0.95) {
          b.close(tab.copy);
          if (live) live.delete(tab.state.key);
        } else {
          // Stopped dead at its next storage operation.
          tab.copy.budget = 0;
          kills++;
        }
        // A tab gone releases its lock.
        for (const t of tabs) if (t.copy.dead && live) live.delete(t.state.key);
      }
      // Whatever the copies knew or not, a tab opened now finds every answer.
      const st = found(b);
      const have = new Set(st.p.rev.map(key));
      const lost = [...returned.keys()].filter((k) => !have.has(k));
      assert.deepStrictEqual(lost, [], `locks ${locks}, long ${long}, seed ${seed}`);
      if (spelling !== null) assert.ok(['us', 'uk'].includes(st.spelling));
      // The tabs still open, folding from time to time, take the left-behind journals into the main
      // record and remove them (where locks tell which tabs are gone); nothing is lost on the way.
      for (let round = 0; round < 4; round++) {
        b.now += ST.CONFIRM + 100;
        b.passAll();
        for (const t of tabs) if (!t.copy.dead) fold(b, t);
      }
      b.passAll();
      const end = found(b), main = JSON.parse(b.store.get(ST.KEY) || '{"cards":{"rev":[]}}').cards.rev.map(key);
      assert.deepStrictEqual([...returned.keys()].filter((k) => !end.p.rev.some((r) => key(r) === k)), [], `afterwards, seed ${seed}`);
      if (tabs.some((t) => !t.copy.dead)) {
        assert.deepStrictEqual([...returned.keys()].filter((k) => !main.includes(k)), [], `the main record holds every answer, seed ${seed}`);
        if (locks) {
          const journals = [...b.store.keys()].filter((k) => k.startsWith(ST.TAB));
          assert.deepStrictEqual(journals.filter((k) => !live.has(k)), [], `the journals of tabs gone are removed, seed ${seed}`);
        }
      }
      trials++;
    }
  }
  assert.ok(trials === 92 && kills > 100 && answers > 3000, `${trials} ${kills} ${answers}`);
  S.setNow(null);
});

// Interleavings by hand, on tabs A and B: 'A r1': A answers; 'A uk': A chooses a spelling; 'A lang es': A
// chooses a language; 'A english on': A ticks English names beside the language's; 'pass': every
// write reaches every copy; 'close A': A is closed; 'stop A after k': A's process stops dead after k more
// storage operations, wherever in a write that falls; 'fold A': A folds; 'wait': the confirmation time
// passes. want: the answers a tab opened afterwards finds; settings: the page's settings it finds.
const RACES = [
  { name: 'both answer on stale copies, A then closed', steps: ['A r1', 'B r2', 'close A', 'pass'], want: ['r1', 'r2'] },
  { name: 'B, stale, writes the main record without A\'s answers while A confirms them', steps: ['A r1', 'pass', 'A r2', 'B r3',
    'wait', 'A r4', 'close A', 'pass', 'fold B', 'wait', 'fold B', 'wait', 'fold B'], want: ['r1', 'r2', 'r3', 'r4'] },
  { name: 'the spelling chosen in A while B answers', steps: ['A uk', 'B r1', 'A r2', 'close A', 'B us', 'pass', 'fold B'],
    want: ['r1', 'r2'], settings: { spelling: 'us' } },
  { name: 'the language chosen in each tab in turn, English names ticked in B', steps: ['A lang es', 'B r1', 'B english on', 'pass',
    'B lang de', 'A r2', 'close A', 'pass', 'fold B'], want: ['r1', 'r2'], settings: { lang: 'de', english: true, spelling: undefined } },
  { name: 'spelling, language and English names chosen on stale copies, the later choice of each kept', steps: ['A lang fr', 'B uk',
    'B english on', 'A english off', 'B lang es', 'A r1', 'pass', 'close B', 'fold A', 'wait', 'fold A'], want: ['r1'],
    settings: { lang: 'es', english: false, spelling: 'uk' } },
  { name: 'A stops dead while choosing a language: what it stored before stays', steps: ['A lang fr', 'A r1', 'pass', 'wait',
    'stop A after 0', 'A lang de', 'B r2', 'pass', 'fold B', 'wait', 'fold B'], want: ['r1', 'r2'], settings: { lang: 'fr' } },
  { name: 'B folds while A\'s journal is on its way, then A is gone', steps: ['A r1', 'A r2', 'close A', 'B r3', 'wait', 'fold B',
    'pass', 'fold B', 'wait', 'fold B'], want: ['r1', 'r2', 'r3'] },
  // A stops dead at each point of its answer in turn: before, inside and after its journal, the main
  // record and the tidying of its journal.
  ...Array.from({ length: 14 }, (_, k) => ({ name: `A stops dead after ${k} operations`, steps: ['A r1', 'pass', 'wait', `stop A after ${k}`,
    'A r2', 'B r3', 'pass', 'fold B', 'wait', 'fold B'], want: k === 0 ? ['r1', 'r3'] : ['r1', 'r2', 'r3'] })),
];

test('a table of interleavings: answers made on stale copies, tabs closed or stopped dead mid-write', () => {
  for (const race of RACES) {
    const b = new Browser(), live = new Set();
    S.setNow(() => BASE + b.now);
    const tabs = { A: open(b, live), B: open(b, live) }, returned = [];
    for (const step of race.steps) {
      b.now += 10;
      let m;
      if ((m = /^([AB]) (r\d+)$/.exec(step))) {
        if (ST.add(tabs[m[1]].state, [CARDS[Number(m[2].slice(1))], S.now(), m[2], 1])) returned.push(m[2]);
      } else if ((m = /^([AB]) (us|uk)$/.exec(step))) ST.setting(tabs[m[1]].state, 'spelling', m[2]);
      else if ((m = /^([AB]) lang ([a-z]+)$/.exec(step))) ST.setting(tabs[m[1]].state, 'lang', m[2]);
      else if ((m = /^([AB]) english (on|off)$/.exec(step))) ST.setting(tabs[m[1]].state, 'english', m[2] === 'on');
      else if ((m = /^close ([AB])$/.exec(step))) b.close(tabs[m[1]].copy);
      else if ((m = /^stop ([AB]) after (\d+)$/.exec(step))) tabs[m[1]].copy.budget = Number(m[2]);
      else if ((m = /^fold ([AB])$/.exec(step))) fold(b, tabs[m[1]]);
      else if (step === 'pass') b.passAll();
      else if (step === 'wait') b.now += ST.CONFIRM;
      else throw new Error('unknown step ' + step);
      for (const t of Object.values(tabs)) if (t.copy.dead) live.delete(t.state.key);
    }
    const got = found(b).p.rev.map((r) => r[2]).sort();
    assert.deepStrictEqual(returned.filter((r) => !got.includes(r)), [], race.name + ': every answer whose write returned');
    assert.deepStrictEqual(got, race.want, race.name);
    const st = found(b);
    for (const [f, v] of Object.entries(race.settings || {})) assert.strictEqual(st[f], v, `${race.name}: ${f}`);
  }
  S.setNow(null);
});

// The page's settings as the main record keeps them, read back by readText: each where it fits, the
// record marked bad (and so set aside before the next write) where one does not.
test('the spelling, the language and English names at the top of the main record, each read where it fits', () => {
  const CASES = [
    // [the stored fields, the settings read back, bad]
    [{ spelling: 'uk', lang: 'es', english: true }, { spelling: 'uk', lang: 'es', english: true }, false],
    [{ lang: 'fr', english: false }, { spelling: undefined, lang: 'fr', english: false }, false],
    [{ lang: '', english: 'yes' }, { spelling: undefined, lang: undefined, english: undefined }, true],
    [{ lang: 7 }, { lang: undefined }, true],
    [{ english: 1 }, { english: undefined }, true],
    [{ lang: 'x'.repeat(21) }, { lang: undefined }, true],
  ];
  for (const [fields, want, bad] of CASES) {
    const r = ST.readText(JSON.stringify({ v: ST.V, at: {}, cards: { rev: [] }, other: 1, ...fields }), valid);
    for (const [f, v] of Object.entries(want)) assert.strictEqual(r[f], v, `${JSON.stringify(fields)}: ${f}`);
    assert.strictEqual(r.bad, bad, JSON.stringify(fields));
    assert.deepStrictEqual(r.doc, { other: 1 }, JSON.stringify(fields));
  }
  // Written back with the record, each beside the others; a value that does not fit is refused.
  const b = new Browser(), tab = open(b, null);
  S.setNow(() => BASE + b.now);
  assert.ok(ST.setting(tab.state, 'lang', 'de') && ST.setting(tab.state, 'english', true) && ST.setting(tab.state, 'spelling', 'uk'));
  assert.strictEqual(ST.setting(tab.state, 'english', 'true'), false);
  assert.strictEqual(ST.setting(tab.state, 'lang', ''), false);
  b.now += ST.CONFIRM + 10;
  ST.fold(tab.state);
  const main = JSON.parse(b.store.get(ST.KEY));
  assert.deepStrictEqual([main.spelling, main.lang, main.english], ['uk', 'de', true]);
  assert.deepStrictEqual(Object.keys(main.at).filter((f) => ST.PAGE.includes(f)).sort(), ['english', 'lang', 'spelling']);
  S.setNow(null);
});
