// Flashcards, from their page sources: the deck, the answer judge, the review order and the stored progress.
import { test } from 'node:test';
import assert from 'node:assert';
import { loadCards } from './ionarium-cards-lib.js';
import { seededRandom } from '../seeded-random.js';

const M = loadCards();
const { ENG, IONS, cardDeck: D, cardKinds: J, cardSched: S, cardStore: ST } = M;
const card = (id) => { const c = D.byId(id); assert.ok(c, `no card ${id}`); return c; };
const sup = (s) => s.replace(/<[^>]+>/g, '');
// Values made in the page's context, as plain data of this one.
const P = (x) => (x == null ? x : JSON.parse(JSON.stringify(x)));

test('the deck: one card per ion for the two ion kinds, one per metal, every set by kind of ion', () => {
  for (const kind of ['nf', 'fn']) {
    const all = D.deck(kind, 'all');
    assert.strictEqual(new Set(all.map((c) => c.id)).size, IONS.length, 'formula and charge tell every ion apart');
    for (const ion of IONS) assert.ok(all.some((c) => c.ion === ion), ion.n);
    for (const set of ['mono', 'poly', 'tm']) {
      assert.strictEqual(D.deck(kind, set).filter((c) => c.ion.k !== set).length, 0, set);
    }
    const core = all.map((c) => !!c.ion.core);
    assert.strictEqual(core.indexOf(false), core.filter(Boolean).length, 'the core ions come first');
  }
  const metals = D.deck('mq', 'all');
  const symbols = new Set(IONS.filter((i) => i.t === 'cation' && ENG.EL[i.f.replace(/[0-9]+$/, '')] &&
    ENG.EL[i.f.replace(/[0-9]+$/, '')].m === 'Metal').map((i) => i.f.replace(/[0-9]+$/, '')));
  assert.deepStrictEqual(new Set(metals.map((c) => c.metal.s)), symbols);
  for (const c of metals) {
    const rows = IONS.filter((i) => i.t === 'cation' && i.f.replace(/[0-9]+$/, '') === c.metal.s);
    assert.strictEqual(c.set, rows.some((i) => i.k === 'tm') ? 'tm' : 'mono', c.id);
    // One metal atom's charge: the Roman numeral of the name, the fixed charge otherwise.
    const want = rows.map((i) => (/\(([IV]+)\)/.test(i.n) ? ['', 'I', 'II', 'III', 'IV'].indexOf(/\(([IV]+)\)/.exec(i.n)[1]) : i.q));
    assert.deepStrictEqual(P(c.metal.charges), P(want).sort((a, b) => a - b), c.id);
  }
  assert.deepStrictEqual(P(card('mq:Hg').metal.charges), [1, 2], 'mercury(I) is Hg2 2+, one charge per atom');
  assert.strictEqual(D.deck('mq', 'poly').length, 0);
});

// The plain way of typing each kind's answer, by kind.
const sign = (q) => Math.abs(q) + (q > 0 ? '+' : '-');
const PLAIN = {
  nf: (c) => c.ion.f + ' ' + sign(c.ion.q),
  fn: (c) => ENG.bare(c.ion.n),
  mq: (c) => c.metal.charges.map(sign).join(' '),
};

test('every card accepts its own answer written the plain way, and nothing for junk', () => {
  for (const k of D.KINDS) assert.ok(PLAIN[k.id], `no plain answer for the kind ${k.id}`);
  for (const c of D.ALL) {
    const typed = PLAIN[c.kind](c);
    assert.deepStrictEqual(P(J.judge(c, typed)), { ok: true }, `${c.id}: ${typed}`);
    for (const junk of ['x', '<b>', '(((', ')', '^', '−−', 'undefined', '\u0000', 'ion']) {
      const r = J.judge(c, junk);
      assert.strictEqual(r.ok, false, `${c.id}: ${junk}`);
      assert.ok(!/<(?!\/?(sub|sup|b)>)/.test(r.hint), `${c.id}: hint carries markup of its own only: ${r.hint}`);
    }
    for (const empty of ['', '   ', null, undefined]) assert.strictEqual(J.judge(c, empty), null);
  }
});

const CAPS = /^Capital letters matter/;
const CASES = [
  // Name shown, formula with its charge typed.
  ['nf:SO4:-2', ['SO4 2-', 'SO4 2−', 'SO4^2-', 'SO₄²⁻', 'SO4²⁻', 'SO42-', 'SO4(2-)', 'SO4-2', ' S O 4  2 - '], true],
  ['nf:SO4:-2', ['so4 2-', 'So4^2-'], CAPS],
  ['nf:SO4:-2', ['SO4', 'SO₄'], /with its charge/],
  ['nf:SO4:-2', ['SO4 2+', 'SO4²⁺'], /sign is not: anions are negative/],
  ['nf:SO4:-2', ['SO4 3-'], /charge is not\.$/],
  ['nf:SO4:-2', ['SO3 2-', 'SO3'], /sulfite ion\. Wrong ending: ‑ate has one O more than ‑ite/],
  ['nf:S:-2', ['SO4 2-'], /sulfate ion\. Wrong ending: ‑ate and ‑ite ions hold oxygen; most ‑ide ions do not, but oxide, hydroxide, peroxide and superoxide do\./],
  ['nf:O2:-2', ['O 2-', 'O²⁻'], /oxide ion\. Both names end in ‑ide/],
  ['nf:ClO4:-1', ['ClO3-'], /chlorate ion\. Wrong ending: per‑…‑ate/],
  ['nf:ClO:-1', ['ClO-', 'OCl-', 'OCl⁻'], true],
  ['nf:CH3COO:-1', ['CH3COO-', 'C2H3O2-', 'CH3CO2-'], true],
  ['nf:Fe:3', ['Fe3+', 'Fe+3', 'Fe 3+', 'Fe³⁺', 'Fe^3+'], true],
  ['nf:Fe:3', ['Fe2+'], /Roman numeral gives it/],
  ['nf:Fe:3', ['Fe3-'], /cations are positive/],
  ['nf:Hg2:2', ['Hg2 2+', 'Hg22+', 'Hg₂²⁺'], true],
  ['nf:Fe(CN)6:-4', ['Fe(CN)6 4-', '[Fe(CN)6]4-', '[Fe(CN)₆]⁴⁻'], true],
  ['nf:MnO4:-1', ['MnO4-'], true],
  ['nf:MnO4:-1', ['MnO4 2-'], /charge is not/],
  ['nf:NH4:1', ['NH4+', 'NH₄⁺'], true],
  // Formula shown, name typed.
  ['fn:SO4:-2', ['sulfate', 'sulfate ion', 'Sulphate', '  SULFATE   ion '], true],
  ['fn:SO4:-2', ['sulfite'], /^Sulfite is .*Wrong ending: ‑ate has one O more than ‑ite/],
  ['fn:ClO:-1', ['chlorite'], /hypo‑…‑ite has one O fewer/],
  ['fn:MnO4:-1', ['manganate'], /Same atoms, different charge/],
  ['fn:Fe:3', ['iron(III)', 'iron(iii) ion', 'ferric', 'ferric ion', 'iron (III)', 'iron( III )'], true],
  ['fn:Fe:3', ['iron'], /Iron forms more than one ion: add the charge as a Roman numeral/],
  ['fn:Fe:3', ['iron(3)', 'iron(3+)'], /as a Roman numeral: \(II\), \(III\), not \(2\), \(3\)/],
  ['fn:Fe:3', ['iron(II)', 'ferrous'], /Roman numeral is the charge of one iron atom|^Iron\(II\) is/],
  ['fn:Hg2:2', ['mercury(I)', 'mercurous'], true],
  ['fn:Hg2:2', ['mercury(II)'], /in Hg<sub>2<\/sub><sup>2\+<\/sup> it is 1\+/],
  ['fn:Na:1', ['sodium', 'sodium ion'], true],
  ['fn:Na:1', ['sodium(I)'], /Sodium has only one charge/],
  ['fn:Na:1', ['xyz'], /^A metal with one fixed charge keeps the name of the element\.$/],
  ['fn:H:1', ['hydrogen', 'hydrogen ion', 'proton'], true],
  ['fn:H:1', ['xyz'], /^A cation of one element keeps the name of the element/],
  ['fn:Al:3', ['aluminum', 'aluminium'], true],
  ['fn:Cl:-1', ['chlorine'], /ending ‑ide/],
  ['fn:HCO3:-1', ['hydrogen carbonate', 'bicarbonate'], true],
  // Metal shown, charges typed.
  ['mq:Fe', ['2+ 3+', '+2, +3', '2+ and 3+', '3+ 2+', '²⁺ ³⁺', 'II, III', '2+3+', '2 3'], true],
  ['mq:Fe', ['2+', '3+'], /Iron forms more than one ion: give every charge/],
  ['mq:Fe', ['2- 3-', '-2'], /Metals form positive ions/],
  ['mq:Fe', ['2+ 3+ 4+'], /Not all of these are common charges of iron/],
  ['mq:Fe', ['two', 'iron'], /Type the charges as numbers/],
  ['mq:Na', ['1+', '+', '+1', 'I'], true],
  ['mq:Na', ['1+ 2+'], /Sodium has only one charge/],
  ['mq:Ti', ['4+'], true],
  ['mq:Ti', ['3+ 4+'], /^The table holds only one ion of titanium\.$/],
  ['mq:Hg', ['1+ 2+', '+1 +2'], true],
  ['mq:Hg', ['2+'], /give every charge/],
];

test('the judge: a table of typings, each right or with the hint it earns', () => {
  for (const [id, typings, want] of CASES) {
    for (const t of typings) {
      const r = J.judge(card(id), t);
      if (want === true) assert.deepStrictEqual(P(r), { ok: true }, `${id}: ${t}`);
      else {
        assert.strictEqual(r.ok, false, `${id}: ${t}`);
        assert.match(r.hint, want, `${id}: ${t}`);
      }
    }
  }
});

test('the answer shown: the ion with its charge, the name with its traditional form, the charges with their ions', () => {
  assert.strictEqual(sup(J.answer(card('nf:SO4:-2'))), 'SO42−');
  assert.strictEqual(J.answer(card('fn:Fe:3')), 'iron(III) ion (or ferric ion)');
  assert.strictEqual(J.answer(card('fn:SO4:-2')), 'sulfate ion');
  assert.strictEqual(sup(J.answer(card('mq:Fe'))), '2+ and 3+ (Fe2+ iron(II), Fe3+ iron(III))');
  assert.strictEqual(sup(J.answer(card('mq:Hg'))), '1+ and 2+ (Hg2+ mercury(II), Hg22+ mercury(I))');
});

test('kinds and sets are records the deck and the page iterate; an unknown id throws, also when judging', () => {
  for (const k of D.KINDS) {
    assert.ok(k.id && k.label && k.place && ['cards', 'ask', 'judge', 'answer'].every((f) => typeof k[f] === 'function'), k.id);
    assert.ok(D.ALL.some((c) => c.kind === k.id), `${k.id}: no cards`);
  }
  for (const s of D.SETS) assert.ok(s.id && s.label && typeof s.holds === 'function', s.id);
  assert.throws(() => D.deck('zz', 'all'), /unknown card kind: zz/);
  assert.throws(() => D.deck('nf', 'gases'), /unknown card set: gases/);
  assert.throws(() => J.judge({ kind: 'zz', ion: IONS[0] }, 'x'), /unknown card kind: zz/);
  assert.throws(() => J.answer({ kind: 'zz', ion: IONS[0] }), /unknown card kind: zz/);
  // Nothing catches a judge's fault any more, so no typed text may make one throw.
  const random = seededRandom(3), CH = 'aAbcFeOSsH()[]{}0123456789²⁻⁺₄+-−–^ ivx,;/&.·\u0085\u0000';
  for (const c of D.ALL) {
    for (let n = 0; n < 15; n++) {
      let t = '';
      for (let i = Math.floor(random() * 12); i > 0; i--) t += CH[Math.floor(random() * CH.length)];
      const r = J.judge(c, t);
      assert.ok(r === null || typeof r.ok === 'boolean', `${c.id}: ${JSON.stringify(t)}`);
    }
  }
});

// Ten learners' sessions of "All ions": every group of the ion table comes within the first 20 cards
// shown, whatever the answers; the same source gives the same order, another source another one.
test('every set is shuffled per session, and the first 20 cards of All ions reach every group of the table', () => {
  for (const k of D.KINDS) {
    const want = new Set(D.deck(k.id, 'all').map((c) => c.group));
    const orders = new Set();
    for (let round = 1; round <= 10; round++) {
      const d = D.deck(k.id, 'all', seededRandom(round)), prog = S.fresh(), groups = new Set(), answer = seededRandom(100 + round);
      assert.deepStrictEqual(new Set(d.map((c) => c.id)), new Set(D.deck(k.id, 'all').map((c) => c.id)), 'the same cards');
      assert.deepStrictEqual(d.map((c) => c.id), D.deck(k.id, 'all', seededRandom(round)).map((c) => c.id));
      orders.add(d.map((c) => c.id).join());
      let last = null;
      for (let n = 0; n < 20; n++) {
        const c = S.next(d, prog, last);
        groups.add(c.group);
        S.record(prog, c.id, answer() < 0.7);
        last = c.id;
      }
      assert.deepStrictEqual(groups, want, `${k.id}, round ${round}`);
    }
    assert.strictEqual(orders.size, 10, `${k.id}: ten sessions, ten orders`);
    for (const s of D.SETS) {
      const a = D.deck(k.id, s.id, seededRandom(1)).map((c) => c.id), b = D.deck(k.id, s.id, seededRandom(2)).map((c) => c.id);
      if (a.length > 3) assert.notDeepStrictEqual(a, b, `${k.id} ${s.id} is shuffled`);
    }
  }
});

// Review order: the cards shown for a sequence of answers (1 right, 0 wrong), deck a..e in order.
const deck = (n) => 'abcde'.slice(0, n).split('').map((id) => ({ id }));
function run(n, answers) {
  const prog = S.fresh(), shown = [];
  let last = null;
  for (const ok of answers) {
    const c = S.next(deck(n), prog, last);
    shown.push(c.id);
    S.record(prog, c.id, ok === 1);
    last = c.id;
  }
  return { shown: shown.join(''), prog };
}
const ORDER = [
  // Every card right: new cards in deck order, then each again once its wait is over.
  [5, [1, 1, 1, 1, 1, 1, 1, 1, 1, 1], 'abcdeabcde'],
  // A missed card comes back after three others, before the last new card.
  [5, [0, 1, 1, 1, 1, 1, 1, 1, 1, 1], 'abcdaebcda'],
  // Missed twice; the second time no card is due and none is new, so the one due soonest comes
  // (ties in deck order).
  [5, [0, 1, 1, 1, 0, 1, 1, 1, 1], 'abcdaeabc'],
  // Two cards missed in turn come back in the order they were missed.
  [5, [0, 0, 1, 1, 1, 1, 1], 'abcdabe'],
  // A card is never shown twice running while the deck has another; a one-card deck repeats it.
  [2, [0, 1, 1, 1], 'abab'],
  [1, [0, 1], 'aa'],
];

test('the scheduler: the order of cards for a table of answer sequences', () => {
  for (const [n, answers, want] of ORDER) assert.strictEqual(run(n, answers).shown, want, answers.join(''));
});

test('the scheduler: a card is known after two right answers in a row; a miss starts it again', () => {
  const prog = S.fresh();
  S.record(prog, 'a', true);
  assert.strictEqual(S.known(prog, 'a'), false);
  S.record(prog, 'a', true);
  assert.strictEqual(S.known(prog, 'a'), true);
  S.record(prog, 'a', false);
  assert.deepStrictEqual([S.known(prog, 'a'), prog.c.a[0]], [false, 1]);
  for (let i = 0; i < 10; i++) S.record(prog, 'a', true);
  assert.strictEqual(prog.c.a[0], S.TOP);
  assert.strictEqual(prog.c.a[1] - prog.n, S.GAP[S.TOP], 'a card in the top box waits longest');
  assert.ok(S.GAP[1] <= 4 && S.GAP[S.TOP] >= 50);
});

// A storage double: getItem/setItem over a map, with the refusals a browser can give.
function storage({ value = null, getThrows = false, setThrows = false } = {}) {
  const m = new Map(value === null ? [] : [[ST.KEY, value]]);
  return {
    map: m,
    getItem(k) { if (getThrows) throw new Error('SecurityError'); return m.has(k) ? m.get(k) : null; },
    setItem(k, v) { if (setThrows) throw new Error('QuotaExceededError'); m.set(k, String(v)); },
  };
}
const KINDS = ['nf', 'fn', 'mq'], SETS = ['mono', 'poly', 'tm', 'all'];
const read = (get) => ST.read(get, (id) => !!D.byId(id), KINDS, SETS);

test('stored progress: written and read back, other keys of the page kept', () => {
  const s = storage({ value: JSON.stringify({ v: 1, other: { x: 1 } }) });
  const a = read(() => s);
  assert.deepStrictEqual([a.saving, a.dropped, a.kind, a.set, a.prog.n], [true, false, 'nf', 'all', 0]);
  S.record(a.prog, 'nf:SO4:-2', true);
  a.kind = 'mq';
  a.set = 'tm';
  assert.strictEqual(ST.write(a), true);
  const b = read(() => s);
  assert.deepStrictEqual(P([b.kind, b.set, b.prog.n, b.prog.c['nf:SO4:-2']]), P(['mq', 'tm', 1, a.prog.c['nf:SO4:-2']]));
  assert.deepStrictEqual(JSON.parse(s.map.get(ST.KEY)).other, { x: 1 });
  assert.strictEqual(ST.reset(b), true);
  assert.deepStrictEqual([read(() => s).prog.n, read(() => s).kind], [0, 'mq']);
});

test('stored progress that is junk is dropped, never thrown on; what still fits is kept', () => {
  const good = ['nf:SO4:-2', [2, 7]];
  const JUNK = [
    ['not json', 0], ['[]', 0], ['null', 0], ['42', 0], ['"text"', 0], ['{"cards":5}', 0],
    ['{"cards":{"n":-1,"c":{}}}', 0], ['{"cards":{"n":"3","c":{}}}', 0], ['{"cards":{"n":3,"c":[]}}', 0],
    [JSON.stringify({ cards: { n: 9, c: { [good[0]]: good[1], 'nf:XX:-9': [2, 3] } } }), 1],
    [JSON.stringify({ cards: { n: 9, c: { [good[0]]: good[1], 'fn:SO4:-2': [9, 3] } } }), 1],
    [JSON.stringify({ cards: { n: 9, c: { [good[0]]: good[1], 'fn:SO4:-2': [2.5, 3] } } }), 1],
    [JSON.stringify({ cards: { n: 9, c: { [good[0]]: good[1], 'fn:SO4:-2': [2, 1e12] } } }), 1],
    [JSON.stringify({ cards: { n: 9, c: { [good[0]]: good[1], 'fn:SO4:-2': { 0: 2, 1: 3 } } } }), 1],
    ['{"cards":{"n":9,"c":{"__proto__":[2,3],"nf:SO4:-2":[2,7]}}}', 1],
  ];
  for (const [raw, kept] of JUNK) {
    const r = read(() => storage({ value: raw }));
    assert.strictEqual(r.dropped, true, raw);
    assert.strictEqual(Object.keys(r.prog.c).length, kept, raw);
    assert.ok(!Array.isArray(Object.getPrototypeOf(r.prog.c)), raw);
    if (kept) assert.deepStrictEqual(P(r.prog.c[good[0]]), good[1]);
  }
  const r = read(() => storage({ value: JSON.stringify({ cards: { n: 0, c: {}, kind: 'zz', set: '<b>' } }) }));
  assert.deepStrictEqual([r.kind, r.set], ['nf', 'all']);
});

test('a storage that refuses leaves the cards working without saving', () => {
  const blocked = read(() => { throw new Error('SecurityError'); });
  assert.deepStrictEqual([blocked.saving, blocked.prog.n], [false, 0]);
  assert.strictEqual(ST.write(blocked), false);
  assert.strictEqual(read(() => storage({ getThrows: true })).saving, false);
  assert.strictEqual(read(() => null).saving, false);
  const full = read(() => storage({ setThrows: true }));
  assert.strictEqual(full.saving, true);
  S.record(full.prog, 'nf:SO4:-2', true);
  assert.strictEqual(ST.write(full), false);
});
