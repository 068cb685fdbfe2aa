// Rules that hold in every language with a names table and a grammar record: the table holds every
// element, ion row, acid, common name and second-element word the engine needs; every name the writer
// gives a compound the engine names reads back through the reader to that compound's formula; no two
// compounds share a name; the converter answers in the language and never throws.
import test from 'node:test';
import assert from 'node:assert';
import fs from 'node:fs';
import path from 'node:path';
import { loadEngine, PAGE_DIR } from './lib.js';
import { allCations } from './lib.js';
import * as words from '../../page/words.js';
import { IONS, XAN } from '../../page/ions.js';
import { LANGS } from '../../page/lang/langs.js';
import * as chem from '../../page/lang/chem.js';
import { CATALOGUES } from '../../page/ionarium/text/catalogues.js';
import { refusal } from '../../page/lang/chem.js';
import * as steps from '../../page/lang/steps.js';

const { ENG } = loadEngine();
const WITH = LANGS.filter((l) => l.names && l.grammar);
const key = (r) => r.f + ' ' + r.q;
const isName = () => true, isFormula = () => false;
const esc = (x) => x.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;').replace(/'/g, '&#39;');

test('there is a language with a names table to check', () => {
  assert.ok(WITH.some((l) => l.id === 'es'));
});

test('the chemistry modules read no settings and no document: the language is always given', () => {
  for (const f of ['chem.js', 'steps.js', 'langs.js']) {
    const src = fs.readFileSync(path.join(PAGE_DIR, 'lang', f), 'utf8');
    assert.doesNotMatch(src, /from '[^']*settings\//, f);
    assert.doesNotMatch(src.replace(/^\/\/.*$/gm, ''), /\bdocument\b/, f);
  }
});

const cations = allCations;

// Every formula the engine names, by kind: the ion grid (generated cations included) with some waters, the
// acids, the two-nonmetal compounds with counts 1 to 10, the common names, network solids and mixed oxides.
function formulas() {
  const out = [];
  for (const c of cations()) {
    for (const a of ENG.ANS) {
      const f = ENG.ionicFormula(c, a).f;
      out.push(f);
      if (c.gen === undefined) out.push(f + '·5H2O', f + '·½H2O', f + '·H2O', f + '·13H2O');
    }
  }
  for (const a of ENG.ANS) {
    const k = Math.abs(a.q), x = ENG.acidOf(a);
    out.push(x ? x.f : 'H' + (k > 1 ? k : '') + a.f);
    if (x) out.push(x.f + '(g)');
  }
  const nm = [...ENG.NONMET];
  for (const A of nm) for (const B of nm) {
    if (A === B) continue;
    for (let i = 1; i <= 10; i++) for (let j = 1; j <= 10; j++) out.push(A + (i > 1 ? i : '') + B + (j > 1 ? j : ''));
  }
  out.push(...Object.keys(words.COMMON), ...Object.keys(words.NETW), ...Object.keys(words.MIXED),
    ...Object.keys(words.MIXED).map((f) => f + '·2H2O'), ...Object.keys(words.ACIDS_MORE));
  return out;
}
const ALL = formulas();

for (const L of WITH) {
  const N = L.names;

  test(`${L.id}: the names table holds every element, ion row, acid, common name, note and -ide word`, () => {
    const missing = [];
    for (const s of Object.keys(ENG.EL)) if (!N.el[s]) missing.push('el ' + s);
    for (const r of IONS.concat(XAN)) {
      if (!N.ion[key(r)] || !N.ion[key(r)].bare) missing.push('ion ' + key(r));
      if (r.note && !N.note[key(r)]) missing.push('note ' + key(r));
    }
    for (const a of ENG.ANS) {
      const k = Math.abs(a.q), x = ENG.acidOf(a), r = ENG.formulaToName(x ? x.f : 'H' + (k > 1 ? k : '') + a.f);
      if (r && r.parts && r.parts.kind === 'acid' && r.parts.an === a && !N.acid[key(a)]) missing.push('acid ' + key(a));
    }
    for (const f of Object.keys(words.COMMON)) if (!N.common[f]) missing.push('common ' + f);
    for (const s of Object.keys(words.IDE)) if (!N.ide[s]) missing.push('ide ' + s);
    assert.deepStrictEqual(missing, []);
    // Nothing in the table that no row asks for.
    const rows = new Set(IONS.concat(XAN).map(key));
    assert.deepStrictEqual(Object.keys(N.ion).filter((k) => !rows.has(k)), []);
    assert.deepStrictEqual(Object.keys(N.note).filter((k) => !rows.has(k)), []);
  });

  test(`${L.id}: every name the writer gives reads back to the same formula, and no two compounds share one`, () => {
    const owner = new Map(), bad = [];
    let named = 0;
    for (const f of ALL) {
      const r = ENG.formulaToName(f);
      if (!r || r.err !== undefined) continue;
      named += 1;
      const own = chem.formulaOf(r.parts), ns = chem.namesOfParts(L.id, r.parts);
      if (!ns.length) bad.push(f + ': no name');
      for (const n of ns) {
        const back = chem.read(L.id, n);
        // The one exception: a compound left with no name of its own but those the reader takes for another
        // (PO5 "phosphorus pentoxide", which names P2O5), and the answer says so of each.
        if (back && back.f !== own && ns.every((x) => chem.read(L.id, x)?.f !== own) &&
          chem.convert(L.id, f, isFormula).res.steps.some((s) =>
            s === CATALOGUES[L.id]['chem.step.other'].replace('{name}', esc(n)).replace('{f}', ENG.fHTML(back.f)))) continue;
        if (!back || back.f !== own) bad.push(`${f}: "${n}" -> ${back && back.f}`);
        const k = L.grammar.fold(n);
        if (owner.has(k) && owner.get(k) !== own) bad.push(`"${n}" names ${owner.get(k)} and ${own}`);
        owner.set(k, own);
      }
      if (bad.length > 20) break;
    }
    assert.deepStrictEqual(bad, []);
    // Most of the list is named (not hydrogen written on the wrong side, not formulas of ions): not vacuous.
    assert.ok(named > 40000, String(named));
  });

  test(`${L.id}: every name the reader knows stands for a formula the engine names, as English reads it`, () => {
    const bad = [];
    for (const [n, f] of chem.readable(L.id)) {
      // A common name's formula may be no compound the formula side names (O3 is the element), but the
      // English reader reads its name.
      const r = words.COMMON[f] ? ENG.nameToFormula(words.COMMON[f]) : ENG.formulaToName(f);
      if (!r || r.err !== undefined) bad.push(`${n}: ${f} ${r && r.err}`);
      if (bad.length > 20) break;
    }
    assert.deepStrictEqual(bad, []);
  });

  test(`${L.id}: a names-table other name that the grammar also writes for another formula reads as the table's, and the other formula's answer says so`, () => {
    const shared = chem.shared(L.id), other = CATALOGUES[L.id]['chem.step.other'].split('{')[0];
    for (const [f, ns] of Object.entries(N.more || {})) {
      for (const n of ns) {
        // The table's formula, or the one the engine takes it for (P4O10 is named as P2O5).
        const own = chem.read(L.id, n)?.f;
        assert.ok([f, chem.formulaOf(ENG.formulaToName(f).parts), ENG.formulaToName(f).parts.mol].includes(own) ||
          ENG.formulaToName(own)?.parts?.mol === f, `${n}: ${own}`);
        const k = L.grammar.fold(n), mol = shared.find(([x]) => x === k);
        if (!mol || mol[2] === own) continue;
        // PO5 "pentóxido de fósforo": the step says the name is P2O5's.
        const steps = chem.convert(L.id, mol[2], isFormula).res.steps;
        assert.ok(steps.some((s) => s.startsWith(other) && s.includes(ENG.fHTML(own)) && L.grammar.fold(s.replace(/&#39;/g, "'")).includes(k)),
          `${mol[2]}: ${steps.join(' / ')}`);
      }
    }
  });

  test(`${L.id}: a metal's compound that holds no ions counts its atoms by oxidation state, never as ions`, () => {
    const anion = CATALOGUES[L.id]['chem.step.salt.anion'].other.split('{ion}')[0];
    const atoms = CATALOGUES[L.id]['chem.step.salt.atoms'].split('{')[0];
    for (const f of ['Mn2O7', 'CrO3', 'V2O5', 'OsO4', 'HgCl2', 'SnCl4']) {
      const r = chem.convert(L.id, f, isFormula).res;
      assert.strictEqual(r.type, 'covalent', f);
      assert.ok(!r.steps.some((s) => s.startsWith(anion)), `${f}: ${r.steps.join(' / ')}`);
      assert.ok(r.steps.some((s) => s.includes(atoms) && s.includes(' = −')), `${f}: ${r.steps.join(' / ')}`);
    }
    // An ionic compound still counts its ions.
    assert.ok(chem.convert(L.id, 'Fe2(SO4)3', isFormula).res.steps.some((s) => s.startsWith(anion)));
  });

  test(`${L.id}: a name read in neither language gets the advice it needs, in the language`, () => {
    const err = (t) => chem.convert(L.id, t, isName).res.err;
    const G = L.grammar, first = (f) => chem.nameOf(L.id, f).name;
    const swap = (f, from, to) => { const n = first(f); assert.ok(n.includes(from), `${n} holds ${from}`); return n.replace(from, to); };
    // An element's name, and a molecule of the element named with a prefix.
    for (const sym of ['Fe', 'Na', 'Cu', 'S', 'Cl', 'O']) {
      assert.strictEqual(err(N.el[sym]), refusal(L.id, { code: 'element', args: { text: sym, el: sym } }), N.el[sym]);
    }
    for (const [sym, n] of [['O', 2], ['Cl', 2], ['H', 2], ['N', 2]]) {
      assert.strictEqual(err(G.prefixes[n] + N.el[sym]),
        refusal(L.id, { code: 'element-molecule', args: { text: sym + n, el: sym, n } }), G.prefixes[n] + N.el[sym]);
    }
    // An ion's name as the ion table heads it.
    for (const k of ['SO4 -2', 'NO3 -1', 'Cl -1', 'Fe 3', 'NH4 1']) {
      const row = IONS.find((r) => key(r) === k) || ENG.ANS.find((r) => key(r) === k);
      assert.strictEqual(err(chem.ionName(L.id, row).name), refusal(L.id, { code: 'ion-alone', args: { f: row.f, ions: [k] } }), k);
    }
    // A Roman numeral on a metal of one charge.
    for (const [f, sym] of [['AgNO3', 'Ag'], ['NaCl', 'Na'], ['Al2O3', 'Al'], ['ZnSO4', 'Zn']]) {
      const q = ENG.CATS.find((c) => c.f === sym).q;
      assert.strictEqual(err(swap(f, N.el[sym], G.stock(N.el[sym], ['', 'I', 'II', 'III'][q]))),
        refusal(L.id, { code: 'roman-not-used', args: { el: sym, text: first(f) } }), f);
    }
    // mono- on the first element.
    for (const [f, sym] of [['CO2', 'C'], ['CO', 'C'], ['SO3', 'S'], ['NO2', 'N']]) {
      assert.strictEqual(err(swap(f, N.el[sym], G.prefixes[1] + N.el[sym])),
        refusal(L.id, { code: 'mono-first', args: { text: first(f) } }), f);
    }
    // A charge in digits or typed with the letter l: the advice, where the language's reader does not
    // simply read it (German takes "Eisen(lll)" as Eisen(III)).
    for (const [f, sym, roman, typed] of [['FeCl3', 'Fe', 'III', '(3)'], ['FeCl3', 'Fe', 'III', ' 3'], ['CuSO4', 'Cu', 'II', '(2)'],
      ['FeCl3', 'Fe', 'III', '(lll)']]) {
      const text = swap(f, G.stock(N.el[sym], roman), N.el[sym] + typed);
      if (chem.convert(L.id, text, isName).res.f === f) continue;
      assert.strictEqual(err(text),
        steps.html(L.id, 'chem.roman', { example: first(f) }), f + typed);
    }
  });

  test(`${L.id}: a compound of two nonmetals has its Stock name among its accepted names where English reads one`, () => {
    const R = ['', 'I', 'II', 'III', 'IV', 'V', 'VI', 'VII'];
    for (const [f, a, q, b] of [['SO3', 'S', 6, 'O'], ['SO2', 'S', 4, 'O'], ['CO2', 'C', 4, 'O'], ['CO', 'C', 2, 'O'], ['PCl3', 'P', 3, 'Cl'],
      ['PCl5', 'P', 5, 'Cl'], ['N2O5', 'N', 5, 'O'], ['NO2', 'N', 4, 'O'], ['Cl2O7', 'Cl', 7, 'O']]) {
      const r = ENG.formulaToName(f), an = ENG.ANS.find((x) => x.f === b && x.k === 'mono');
      assert.strictEqual(ENG.nameToFormula(`${ENG.EL[a].n.toLowerCase()}(${R[q]}) ${ENG.bare(an.n)}`).f, f, f);
      const n = L.grammar.salt({ bare: L.grammar.stock(N.el[a], R[q]) }, { bare: N.ide[b] },
        { kind: 'salt', cat: { f: a, q, k: 'stock' }, an, nc: r.parts.na, na: r.parts.nb, hyd: 0 })[0];
      assert.ok(chem.accepts(L.id, f).includes(n), `${f}: ${n}`);
      assert.notStrictEqual(chem.accepts(L.id, f)[0], n, f);
      assert.strictEqual(chem.read(L.id, n)?.f, f, n);
    }
    // N2O4 is no nitrogen(IV) oxide: English reads that name as NO2.
    assert.ok(!chem.accepts(L.id, 'N2O4').some((n) => /\(IV\)/.test(n)));
  });

  test(`${L.id}: a metal's ion is read by the element's name with its charge, and with a numeral where it takes one charge`, () => {
    for (const row of IONS.filter((r) => N.el[r.f] && r.q > 0)) {
      assert.strictEqual(chem.readIonName(L.id, `${N.el[row.f]} ${row.q}+`), row, `${row.f} ${row.q}`);
    }
    for (const [sym, q, roman] of [['Ag', 1, 'I'], ['Zn', 2, 'II'], ['Na', 1, 'I'], ['Al', 3, 'III']]) {
      const row = IONS.find((r) => r.f === sym && r.q === q);
      assert.strictEqual(chem.readIonName(L.id, L.grammar.stock(N.el[sym], roman)), row, sym);
    }
  });

  test(`${L.id}: the reader, building its index piece by piece, reads every name of the whole index as the whole index does`, () => {
    const bad = [];
    for (const [n, f] of chem.readable(L.id)) {
      const back = chem.read(L.id, n);
      if (!back || back.f !== f) bad.push(`${n}: ${f} -> ${back && back.f}`);
      if (bad.length > 20) break;
    }
    assert.deepStrictEqual(bad, []);
  });

  test(`${L.id}: a name of both parts of the index is one of the names table's other names (an older name first)`, () => {
    const more = new Set();
    for (const ns of Object.values(N.more || {})) for (const n of ns) more.add(L.grammar.fold(n));
    assert.deepStrictEqual(chem.shared(L.id).filter(([k]) => !more.has(k)), []);
  });

  test(`${L.id}: the converter answers in the language, the English name beside it, both ways`, () => {
    for (const f of ['Fe2(SO4)3', 'Hg2Cl2', 'Na2O2', 'HCl', 'H2SO4', 'CuSO4·5H2O', 'N2O5', 'H2O', 'Fe3O4', 'SiC', 'Cu2O2']) {
      const e = ENG.formulaToName(f), x = chem.convert(L.id, f, isFormula).res;
      const ns = chem.accepts(L.id, f);
      assert.strictEqual(x.name, ns[0], f);
      assert.strictEqual(x.en, e.name, f);
      assert.strictEqual(x.type, e.type, f);
      assert.ok(x.steps.length > 0, f);
      // The name read back, and the English name read in the language too.
      for (const n of [ns[0], e.name]) {
        const y = chem.convert(L.id, n, isName).res;
        assert.strictEqual(y.f, ENG.nameToFormula(e.name).f, n);
        assert.strictEqual(y.name, ns[0], n);
      }
    }
  });

  test(`${L.id}: the steps say no more than the English answer: the same naming-exercise notes, in the language`, () => {
    const pattern = (k) => new RegExp('^' + CATALOGUES[L.id][k].replace(/[.*+?^${}()|[\]\\]/g, '\\$&')
      .replace('\\{f\\}', '.*') + '$');
    const no = pattern('chem.step.fact.no'), unlisted = pattern('chem.step.fact.unlisted');
    for (const f of ['Cu2O2', 'CuSO4·13H2O', 'Fe2(SO4)3', 'N2O5', 'Cl9O7', 'HIO2']) {
      const e = ENG.formulaToName(f), x = chem.convert(L.id, f, isFormula).res;
      const count = (steps, re) => steps.filter((s) => re.test(s)).length;
      assert.strictEqual(count(x.steps, no), e.steps.filter((s) => / does not exist as written/.test(s)).length, f);
      assert.strictEqual(count(x.steps, unlisted), e.steps.filter((s) => /compounds table, so whether/.test(s)).length, f);
    }
  });

  test(`${L.id}: refusals and names read in neither language; nothing throws`, () => {
    const unread = CATALOGUES[L.id]['chem.unread'];
    assert.deepStrictEqual(chem.convert(L.id, 'qwerty uiop', isName).res, { err: unread });
    assert.ok(chem.convert(L.id, 'NaCl2', isFormula).res.err);
    assert.ok(chem.convert(L.id, 'iron chloride', isName).res.err);
    assert.deepStrictEqual(chem.convert(L.id, '  ', isName), { name: false, res: null });
    for (const t of ['__proto__', 'constructor', '(((', '·', 'H2O·', '—', 'ion', 'de de de', '\u0000', 'x'.repeat(500)]) {
      for (const n of [isName, isFormula]) {
        const r = chem.convert(L.id, t, n).res;
        assert.ok(r === null || typeof r.err === 'string' || typeof r.name === 'string', t);
      }
    }
  });

  test(`${L.id}: every ion row's name reads back to the row`, () => {
    const bad = [];
    for (const r of IONS.concat(XAN)) {
      const n = chem.ionName(L.id, r);
      for (const t of [n.name, n.bare]) {
        const back = chem.readIonName(L.id, t);
        // Two rows may share a name (C⁴⁻ and C₂²⁻); the reader then gives the first.
        if (!back || (back !== r && chem.ionName(L.id, back).bare !== n.bare)) bad.push(`${key(r)}: ${t}`);
      }
      if (n.bare !== L.names.ion[key(r)].bare) bad.push(key(r) + ': bare');
    }
    assert.deepStrictEqual(bad, []);
  });
}
