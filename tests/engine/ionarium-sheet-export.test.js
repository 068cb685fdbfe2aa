// Worksheet exports imported as their platforms import them, each by a reader that is not the page's:
// Moodle XML and the QTI package's files by an XML parser (@xmldom/xmldom, well-formedness fatal), GIFT
// by a GIFT parser (gift-pegjs), the QTI package unpacked by unzip (which checks every CRC), CSV by a CSV
// parser (csv-parse). Every export of FORMATS needs a reader here, and each is read back for fixed
// sheets: what comes back must be the sheet (each item's question, the key's answer first, only
// answers the converters read as that compound), and graded as the platform's documented matching
// grades it, every form the page accepts must be right and every wrong answer of a table (water counts,
// case, spacing) wrong. A format that cannot mark case (GIFT) must say so, in its note and its file.
import { test, before, after } from 'node:test';
import assert from 'node:assert';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import gift from 'gift-pegjs';
import { DOMParser } from '@xmldom/xmldom';
import { parse as parseCsv } from 'csv-parse/sync';
import { ENG } from './lib.js';
import * as G from '../../page/ionarium/sheets/gen.js';
import * as S from '../../page/ionarium/sheets/set.js';
import * as X from '../../page/ionarium/sheets/export.js';
import * as spelling from '../../page/ionarium/settings/spelling.js';
import { crc32 } from '../../page/ionarium/common/zip.js';
import * as language from '../../page/ionarium/settings/language.js';
import * as T from '../../page/ionarium/text/t.js';
import * as chem from '../../page/lang/chem.js';
import * as sheetNames from '../../page/ionarium/sheets/names.js';
import { CATALOGUES } from '../../page/ionarium/text/catalogues.js';

const ALL = G.TOPICS.map((t) => t.id);
const MIXED = { no: 4821, topics: ALL, dir: 'mix', count: 40 };
const DROPPED = { no: 305, topics: ['fixed', 'tm', 'poly', 'cov', 'hyd'], dir: 'fn', count: 40 };
// The compounds of the report, each asked both ways: hydrates whose dot was a wildcard, and formulas
// that differ from an element or another compound only by case.
const item = (topic, f, dir) => ({ ...G.pool(topic).find((x) => x.f === f), dir });
const REPORTED = ['CuSO4·5H2O', 'Na2CO3·10H2O', 'MgSO4·H2O'].map((f) => ['hyd', f]).concat([['cov', 'CO'], ['acid', 'HF'], ['tm', 'Hg2Cl2']]);
const REPORT = { no: 1, ver: 'A', topics: ['tm', 'cov', 'acid', 'hyd'], dir: 'mix', count: 12,
  items: REPORTED.flatMap(([t, f]) => [item(t, f, 'nf'), item(t, f, 'fn')]) };
const FIXTURES = [
  { name: 'mixed over every topic', sheets: [S.sheet(MIXED, 0, [])], sp: 'us', stem: 'ionarium-sheet-4821-A' },
  { name: 'version B with a dropped item, UK spelling', sheets: [S.sheet(DROPPED, 1, [{ v: 1, i: 2 }])], sp: 'uk', stem: 'ionarium-sheet-305-B' },
  { name: 'all four versions', sheets: S.all(MIXED, [{ v: 3, i: 0 }]), sp: 'uk', stem: 'ionarium-sheet-4821-A-D' },
  { name: 'the compounds of the report', sheets: [REPORT], sp: 'us', stem: 'ionarium-sheet-1-A' },
];

let dir;
before(() => { dir = fs.mkdtempSync(path.join(os.tmpdir(), 'ionarium-export-')); });
after(() => { fs.rmSync(dir, { recursive: true, force: true }); });

const digits = (s) => s.replace(/[₀-₉]/g, (c) => String('₀₁₂₃₄₅₆₇₈₉'.indexOf(c)));
const sub = (f) => f.replace(/(·?)([0-9]+)/g, (m, dot, d) => (dot ? m : d.replace(/\d/g, (c) => '₀₁₂₃₄₅₆₇₈₉'[c])));

// Moodle's short answer, as its documentation gives it: the response must match an answer whole; an
// asterisk in the answer stands for any run of characters (none included), \* for an asterisk itself;
// letters match in either case unless the question is case-sensitive.
function moodleMatch(answer, response, cased) {
  const re = answer.split(/(?<!\\)\*+/).map((bit) => bit.replace(/\\\*/g, '*').replace(/[.*+?^${}()|[\]\\]/g, '\\$&')).join('.*');
  return new RegExp('^' + re + '$', cased ? 'su' : 'isu').test(response.trim());
}
// QTI 2.1 map_response: a response scores when it equals a mapKey, compared by case when the entry is
// case-sensitive.
const qtiMatch = (key, response, cased) => (cased ? key === response : key.toLowerCase() === response.toLowerCase());

const xml = (text) => new DOMParser({ onError: (level, msg) => { throw new Error(`${level}: ${msg}`); } }).parseFromString(text, 'text/xml');
const kids = (el, name) => Array.from(el.childNodes).filter((n) => n.nodeName === name);
const textOf = (el, ...names) => names.reduce((e, n) => (e ? kids(e, n)[0] : e), el)?.textContent;

function save(name, data) {
  const file = path.join(dir, name);
  fs.writeFileSync(file, data);
  return file;
}

// Each format read back: [{ group, title, text, answers, grade(response) }] in order. group names the
// sheet as the format does (a category, a section, a version column); answers as a teacher reads them
// in the platform; every: the format carries every accepted form, not the key's answer alone.
const READ = {
  moodle: {
    group: (s) => `$course$/Ionarium/Sheet ${s.no}${s.ver}`, every: true,
    read(text) {
      let group = null;
      return Array.from(xml(text).documentElement.getElementsByTagName('question')).flatMap((q) => {
        if (q.getAttribute('type') === 'category') { group = textOf(q, 'category', 'text'); return []; }
        assert.strictEqual(q.getAttribute('type'), 'shortanswer');
        const cased = textOf(q, 'usecase') === '1', answers = kids(q, 'answer');
        assert.ok(answers.every((a) => a.getAttribute('fraction') === '100'), 'no answer of another grade');
        const raw = answers.map((a) => textOf(a, 'text'));
        return [{ group, title: textOf(q, 'name', 'text'), text: textOf(q, 'questiontext', 'text'), cased,
          answers: raw.map((a) => a.replace(/\\\*/g, '*')), grade: (r) => raw.some((a) => moodleMatch(a, r, cased)) }];
      });
    },
  },
  gift: {
    // Moodle's GIFT import marks no question case-sensitive.
    group: (s) => `$course$/Ionarium/Sheet ${s.no}${s.ver}`, every: true,
    read(text) {
      let group = null;
      return gift.parse(text).flatMap((q) => {
        if (q.type === 'Category') { group = q.title; return []; }
        assert.strictEqual(q.type, 'Short');
        assert.ok(q.choices.every((c) => c.isCorrect && c.weight === null), 'every answer right, at full marks');
        const raw = q.choices.map((c) => c.text.text);
        return [{ group, title: q.title, text: q.stem.text, cased: false,
          answers: raw.map((a) => a.replace(/\\\*/g, '*')), grade: (r) => raw.some((a) => moodleMatch(a, r, false)) }];
      });
    },
  },
  qti: {
    group: (s) => `Sheet ${s.no}${s.ver}`, every: true,
    read(bytes, stem) {
      const file = save(stem + '-qti.zip', bytes), out = path.join(dir, stem);
      execFileSync('unzip', ['-tq', file]);
      execFileSync('unzip', ['-q', '-o', file, '-d', out]);
      const held = execFileSync('unzip', ['-Z1', file], { encoding: 'utf8' }).trim().split('\n');
      const doc = (f) => xml(fs.readFileSync(path.join(out, f), 'utf8')).documentElement;
      const resources = Array.from(doc('imsmanifest.xml').getElementsByTagName('resource'));
      const files = resources.flatMap((r) => Array.from(r.getElementsByTagName('file'), (f) => f.getAttribute('href')));
      assert.deepStrictEqual([...new Set(files)].sort(), held.filter((f) => f !== 'imsmanifest.xml').sort(), 'the manifest lists every file');
      const items = resources.filter((r) => r.getAttribute('type') === 'imsqti_item_xmlv2p1').map((r) => r.getAttribute('href'));
      assert.deepStrictEqual(items, held.filter((f) => f.startsWith('items/')), 'each item file is an item resource, in order');
      const test = doc('test.xml');
      return Array.from(test.getElementsByTagName('assessmentSection')).flatMap((sec) =>
        Array.from(sec.getElementsByTagName('assessmentItemRef'), (ref) => {
          const it = doc(ref.getAttribute('href')), entries = Array.from(it.getElementsByTagName('mapEntry'));
          const body = it.getElementsByTagName('itemBody')[0], correct = it.getElementsByTagName('correctResponse')[0];
          const keys = entries.map((e) => [e.getAttribute('mapKey'), e.getAttribute('caseSensitive') === 'true', Number(e.getAttribute('mappedValue'))]);
          assert.ok(keys.every((k) => k[2] === 1), 'every answer at full marks');
          assert.strictEqual(textOf(correct, 'value'), keys[0][0], 'the correct response is the key\'s answer');
          assert.strictEqual(new Set(keys.map((k) => k[1])).size, 1, 'one case rule for the item');
          return { group: sec.getAttribute('title'), title: it.getAttribute('title'), text: kids(body, 'p')[0].textContent,
            cased: keys[0][1], answers: keys.map((k) => k[0]), grade: (r) => keys.some(([k, cased]) => qtiMatch(k, r, cased)) };
        }));
    },
  },
  csv: {
    // One answer per question, the key's, compared as it stands.
    group: (s) => s.ver, every: false,
    read(text, stem, sheets) {
      const rows = parseCsv(text, { bom: true });
      // The header in the language the test reads in (English unless it chose another).
      assert.deepStrictEqual(rows[0], ['question', 'answer', 'topic', 'direction', 'version'].map((k) => T.text('sheets.x.csv.' + k)));
      const items = sheets.flatMap((s) => s.items.map((it, i) => [s, it, i]));
      return rows.slice(1).map(([q, a, topic, direction, ver], k) => {
        const [, it] = items[k] || [];
        if (it) assert.deepStrictEqual([topic, direction], [G.topic(it.topic).label, G.dirOf(it.dir).label]);
        return { group: ver, title: items[k] && `Sheet ${items[k][0].no}${items[k][0].ver}, item ${items[k][2] + 1}`, text: q,
          cased: true, answers: [a], grade: (r) => r === a };
      });
    },
  },
};

// What came back for one item against the item on the sheet: the question, the key's answer first,
// and only answers the converters read as that compound.
function check(got, s, it, i, sp, where, cased) {
  const at = `${where}: sheet ${s.no}${s.ver} item ${i + 1}`;
  assert.strictEqual(got.title, `Sheet ${s.no}${s.ver}, item ${i + 1}`, at);
  if (it.dir === 'nf') {
    assert.ok(got.text.includes(spelling.spell(it.name, sp)), `${at}: "${got.text}" asks for ${it.name}`);
    assert.strictEqual(got.answers[0], it.f, `${at}: the key's answer`);
    assert.strictEqual(got.cased, cased, `${at}: formulas by case, where the format can say so`);
    for (const a of got.answers) assert.strictEqual(ENG.formulaToName(a).name, it.name, `${at}: answer ${a}`);
  } else {
    assert.ok(digits(got.text).includes(it.f), `${at}: "${got.text}" asks for ${it.f}`);
    assert.strictEqual(got.answers[0], spelling.spell(it.name, sp), `${at}: the key's answer`);
    for (const a of got.answers) assert.strictEqual(ENG.nameToFormula(a).f, it.f, `${at}: answer ${a}`);
  }
}

// Every form the page accepts for an item, as a learner may type it.
function accepted(it, sp, every) {
  if (!every) return [it.dir === 'nf' ? it.f : spelling.spell(it.name, sp)];
  if (it.dir === 'nf') return [it.f, sub(it.f), ...(it.f.includes('·') ? [it.f.replace('·', '.'), it.f.replace('·', '*')] : [])];
  return [it.name, it.alt].filter(Boolean).flatMap((n) => spelling.forms(n));
}

// Wrong answers, made from each item by rules: water counts, case, spacing. Each is one the page's
// converters do not read as the item's compound (those that they read so are not wrong and are left out).
const PREFIX = ['', 'mono', 'di', 'tri', 'tetra', 'penta', 'hexa', 'hepta', 'octa', 'nona', 'deca', 'undeca', 'dodeca'];
const WRONG = [
  { kind: 'water count', dir: 'nf', make: (f) => {
    if (!f.includes('·')) return [];
    const [salt, water] = f.split('·'), [, n, rest] = /^(\d*)(.*)$/.exec(water), w = Number(n || 1);
    return ['·', '.', '*', ''].flatMap((dot) => [salt + dot + (w + 10) + rest, salt + dot + (w === 1 ? 2 : w - 1 === 1 ? '' : w - 1) + rest,
      w > 2 ? salt + dot + rest : null]);
  } },
  { kind: 'water count', dir: 'fn', make: (name) => {
    const m = /(\w+?)hydrate$/.exec(name), at = m ? PREFIX.indexOf(m[1]) : -1;
    return at < 0 ? [] : [PREFIX[at + 1], PREFIX[at - 1] || 'di'].map((p) => name.slice(0, m.index) + p + 'hydrate');
  } },
  { kind: 'case', dir: 'nf', make: (f) => [f.toLowerCase(), f.toUpperCase(),
    ...Array.from(f, (c, i) => (/[A-Za-z]/.test(c) ? f.slice(0, i) + (c === c.toUpperCase() ? c.toLowerCase() : c.toUpperCase()) + f.slice(i + 1) : null))] },
  { kind: 'spacing', dir: 'nf', make: (f) => (f.includes('·') ? [f.replace('·', ''), f.replace('·', ' ')] : []) },
  { kind: 'spacing', dir: 'fn', make: (name) => Array.from(name.matchAll(/ /g), (m) => name.slice(0, m.index) + name.slice(m.index + 1)) },
];
function wrong(it, sp) {
  const base = it.dir === 'nf' ? it.f : spelling.spell(it.name, sp), ok = new Set(accepted(it, sp, true));
  return WRONG.filter((w) => w.dir === it.dir).flatMap((w) => w.make(base).filter((t) => t && !ok.has(t)).map((t) => ({ kind: w.kind, t })))
    .filter(({ t }) => {
      if (it.dir === 'nf') { const r = ENG.formulaToName(t); return !r || r.err || r.name !== it.name; }
      const r = ENG.nameToFormula(t);
      return !r || r.err || r.f !== it.f;
    });
}

// The report's wrong answers, each of which a platform once marked right.
const REPORTED_WRONG = [['CuSO4·5H2O', 'CuSO4·15H2O'], ['CuSO4·5H2O', 'CuSO45H2O'], ['CuSO4·5H2O', 'CuSO4 5H2O'], ['CO', 'Co'], ['HF', 'Hf'],
  ['CuSO4·5H2O', 'cuso4·5h2o'], ['Na2CO3·10H2O', 'Na2CO3·H2O'], ['carbon monoxide', 'carbonmonoxide'],
  ['copper(II) sulfate pentahydrate', 'copper(II) sulfate hexahydrate']];

test('every export has a reader here, and each says what it cannot mark', () => {
  for (const f of X.FORMATS) {
    assert.ok(READ[f.id], `no reader for the export ${f.id}: add one to READ`);
    assert.strictEqual(typeof f.cased, 'boolean', f.id);
    if (!f.cased) assert.match(f.note || '', /case/, `${f.id} grades formulas without their case and must say so`);
    for (const r of f.refuse) {
      assert.ok(r.re instanceof RegExp && r.why, f.id);
      assert.notStrictEqual(X.format(r.instead), f, `${f.id}: another format for what it refuses (${r.why})`);
      assert.ok(!X.format(r.instead).refuse.some((o) => o.why === r.why), `${f.id}: ${r.instead} cannot carry ${r.why} either`);
    }
  }
  const wrongs = REPORT.items.flatMap((it) => wrong(it, 'us').map((w) => [it.dir === 'nf' ? it.f : it.name, w.t]));
  for (const [answer, t] of REPORTED_WRONG) assert.ok(wrongs.some(([a, w]) => a === answer && w === t), `${answer}: ${t} among the wrong answers`);
});

for (const fx of FIXTURES) {
  for (const f of X.FORMATS) {
    test(`${f.label}, ${fx.name}: read back, the sheet's questions, the key's answer first; graded, every accepted form right and every wrong answer wrong`, () => {
      assert.strictEqual(X.stem(fx.sheets), fx.stem);
      const r = READ[f.id], data = f.make(fx.sheets, fx.sp);
      assert.ok(!data.err, data.err);
      if (typeof data === 'string' && f.note) assert.ok(data.includes(f.note), `${f.id}: the file says ${f.note}`);
      const got = r.read(data, fx.stem, fx.sheets);
      const items = fx.sheets.flatMap((s) => s.items.map((it, i) => [s, it, i]));
      assert.strictEqual(got.length, items.length, 'every item, no other');
      const tried = new Map();
      items.forEach(([s, it, i], k) => {
        const q = got[k], at = `${f.id}: sheet ${s.no}${s.ver} item ${i + 1}`;
        assert.strictEqual(q.group, r.group(s), `${at}: its sheet`);
        check(q, s, it, i, fx.sp, f.id, f.cased);
        for (const a of accepted(it, fx.sp, r.every)) assert.ok(q.grade(a), `${at}: ${a} is right`);
        for (const w of wrong(it, fx.sp)) {
          tried.set(w.kind, (tried.get(w.kind) || 0) + 1);
          // Where the format cannot mark case, a formula in the wrong case is right in the platform: the
          // limit its note says.
          assert.strictEqual(q.grade(w.t), w.kind === 'case' && !f.cased,
            `${at}: ${w.t} (${w.kind}) graded ${q.grade(w.t) ? 'right' : 'wrong'}`);
        }
      });
      const has = (test) => items.some(([, it]) => test(it));
      assert.ok(tried.get('spacing') > 0, 'wrong spacing tried');
      if (has((it) => it.dir === 'nf')) assert.ok(tried.get('case') > 0, 'wrong case tried');
      if (has((it) => it.topic === 'hyd')) assert.ok(tried.get('water count') > 0, 'wrong water counts tried');
    });
  }
}

// Answers a format may not be able to carry; those named must be refused, and every other one must come
// back as written and be graded right (and its wrong typings wrong).
const HOSTILE = [
  ['a->b', ['gift']], ['a\\b', ['gift', 'moodle']], ['%50%b', ['gift']], ['a\nb', ['gift']], ['a\u0001b', ['moodle', 'qti']],
  ['a*b', [], ['ab', 'axb']], ['a=b~c#d{e}f:g', [], ['a=b~c#d{e}f']], ['a & b <c> "d" \'e\'', [], ['a & b <c>']],
];

test('an answer a format cannot carry safely is refused with a message; every other comes back as it is and grades as written', () => {
  for (const f of X.FORMATS) {
    for (const [bad, refuse, typos = []] of HOSTILE) {
      const s = { no: 9, ver: 'A', topics: ['cov'], dir: 'fn', count: 5, items: [{ topic: 'cov', name: bad, f: 'CO', alt: null, dir: 'fn' }] };
      const data = f.make([s], 'us'), at = `${f.id}: ${JSON.stringify(bad)}`;
      if (refuse.includes(f.id)) {
        assert.ok(data.err, `${at} must be refused`);
        assert.ok(data.err.startsWith(`${f.label} cannot carry sheet 9A, item 1: `), `${at}: ${data.err}`);
        assert.match(data.err, /\. Export it as .+ instead\.$/, at);
        assert.strictEqual(X.refused(f, [s], 'us'), data.err);
        continue;
      }
      if (data.err) continue;
      const q = READ[f.id].read(data, `hostile-${f.id}`, [s])[0];
      assert.strictEqual(q.answers[0], bad, `${at} comes back as written`);
      assert.ok(q.grade(bad), `${at} is right`);
      for (const t of typos) assert.ok(!q.grade(t), `${at}: ${t} is wrong`);
    }
  }
});

test('the zip writer: CRC-32 as the standard gives it, the same files the same bytes', () => {
  assert.strictEqual(crc32(new TextEncoder().encode('123456789')), 0xCBF43926);
  assert.strictEqual(crc32(new Uint8Array(0)), 0);
  const a = X.qti(FIXTURES[1].sheets, 'uk').bytes, b = X.qti(FIXTURES[1].sheets, 'uk').bytes;
  assert.deepStrictEqual(Buffer.from(a), Buffer.from(b));
});

test('an unknown export throws', () => {
  assert.throws(() => X.format('pdf'), /unknown export pdf/);
});

test('a practice combination that may not exist says so in every export', () => {
  const sheets = [S.sheet({ no: 31, topics: ['fixed', 'tm'], dir: 'mix', count: 40, maybe: true }, 1, [])];
  const marked = sheets[0].items.filter((it) => it.why);
  assert.ok(marked.length > 0, 'the fixture holds practice combinations');
  for (const f of X.FORMATS) {
    const got = READ[f.id].read(f.make(sheets, 'us'), `maybe-${f.id}`, sheets);
    sheets[0].items.forEach((it, i) => assert.strictEqual(got[i].text.endsWith(` (${X.MAYBE})`), !!it.why, `${f.id}: ${got[i].text}`));
  }
});

// Exports in another language: the same items, named in it. Read back by the same readers (the
// language chosen while they read, so that the CSV's header and labels are the language's), each
// question must be the catalogue's text with the language's name and nothing left unfilled, the key's
// answer first; graded, every name the key gives is right (and the English ones exactly when English is
// asked for beside), every answer the export holds is one the key gives or an English name the
// converter reads, and a wrong answer (another compound's name, a name run together, a formula's
// wrong case or water count) is wrong.
const LANGS = [['es', false], ['es', true], ['fr', false], ['fr', true], ['de', false], ['de', true]];
const UNFILLED = /\{[A-Za-z_][A-Za-z0-9_]*\}/;
const yes = () => true;
const readsAs = (L, a, f) => { const c = chem.convert(L, a, yes); return !!(c.res && !c.res.err && c.res.f === f); };
function raw(f, data) {
  if (typeof data === 'string') return data;
  const file = save(`raw-${f.id}.zip`, data), out = path.join(dir, `raw-${f.id}`);
  execFileSync('unzip', ['-q', '-o', file, '-d', out]);
  return execFileSync('unzip', ['-Z1', file], { encoding: 'utf8' }).trim().split('\n').map((n) => fs.readFileSync(path.join(out, n), 'utf8')).join('\n');
}

for (const [L, en] of LANGS) {
  for (const fx of [FIXTURES[0], FIXTURES[3]]) {
    for (const f of X.FORMATS) {
      test(`${f.id} in ${L}${en ? ' with English beside' : ''}, ${fx.name}: the language's questions, the key's names, graded as the key says`, () => {
        const data = f.make(fx.sheets, fx.sp, L, en);
        assert.ok(!data.err, data.err);
        const text = raw(f, data);
        assert.doesNotMatch(text, UNFILLED, 'no parameter left unfilled');
        if (f.id === 'gift') assert.ok(text.includes(T.text('sheets.x.giftCase', null, L)), 'the file says what GIFT cannot mark, in the language');
        let got;
        language.choose(L);
        try { got = READ[f.id].read(data, `${L}-${en}-${fx.stem}`, fx.sheets); } finally { language.choose('en'); }
        const items = fx.sheets.flatMap((s) => s.items.map((it, i) => [s, it, i]));
        assert.strictEqual(got.length, items.length, 'every item, no other');
        items.forEach(([s, it, i], k) => {
          const q = got[k], at = `${f.id} ${L}: sheet ${s.no}${s.ver} item ${i + 1}`, sheet = `${s.no}${s.ver}`;
          const n = sheetNames.names(it, L, fx.sp, en), maybe = it.why ? ` (${T.text('sheets.maybeNote', null, L)})` : '';
          const group = { moodle: '$course$/Ionarium/' + T.text('sheets.x.sheet', { sheet }, L), gift: '$course$/Ionarium/' + T.text('sheets.x.sheet', { sheet }, L),
            qti: T.text('sheets.x.sheet', { sheet }, L), csv: s.ver }[f.id];
          assert.strictEqual(q.group, group, `${at}: its sheet`);
          // CSV has no title of its own: its reader names the row.
          if (f.id !== 'csv') assert.strictEqual(q.title, T.text('sheets.x.title', { sheet, i: i + 1 }, L), at);
          for (const t of [q.title, q.text, ...q.answers]) assert.doesNotMatch(t, UNFILLED, at);
          if (it.dir === 'nf') {
            assert.strictEqual(n.name, chem.accepts(L, it.f)[0] || it.name, `${at}: the sheet asks the language's name`);
            const ask = n.en && n.en !== n.name ? T.text('sheets.x.formulaOfEn', { name: n.name, en: n.en }, L) : T.text('sheets.x.formulaOf', { name: n.name }, L);
            assert.strictEqual(q.text, ask + maybe, at);
            assert.strictEqual(q.answers[0], it.f, `${at}: the key's answer`);
            for (const a of q.answers) assert.strictEqual(ENG.formulaToName(a).name, it.name, `${at}: answer ${a}`);
            for (const a of accepted(it, fx.sp, READ[f.id].every)) assert.ok(q.grade(a), `${at}: ${a} is right`);
            for (const w of wrong(it, fx.sp)) assert.strictEqual(q.grade(w.t), w.kind === 'case' && !f.cased, `${at}: ${w.t} (${w.kind})`);
            return;
          }
          assert.strictEqual(q.text, T.text('sheets.x.nameOf', { f: X.shown(it.f) }, L) + maybe, at);
          // The key: the language's preferred name first, then the others it gives.
          const key = [n.name, ...n.others];
          assert.strictEqual(key[0], chem.accepts(L, it.f)[0], `${at}: the key's name is the language's`);
          assert.strictEqual(q.answers[0], key[0], `${at}: the key's answer`);
          for (const a of q.answers) assert.ok(readsAs(L, a, it.f), `${at}: answer ${a} read back as ${it.f}`);
          if (!READ[f.id].every) return;
          for (const a of key) assert.ok(q.grade(a), `${at}: the key's ${a} is right`);
          const english = sheetNames.names(it, 'en', fx.sp).answers.filter((a) => readsAs(L, a, it.f));
          if (en) {
            assert.ok(q.grade(n.en), `${at}: the English ${n.en} is right`);
            for (const a of english) assert.ok(q.grade(a), `${at}: the English ${a} is right`);
            assert.deepStrictEqual(q.answers.filter((a) => !key.includes(a) && !english.includes(a)), [], `${at}: nothing the key does not give`);
          } else {
            assert.deepStrictEqual(q.answers, key, `${at}: the names the key gives, no other`);
            for (const a of english) if (!key.some((x) => x.toLowerCase() === a.toLowerCase())) assert.ok(!q.grade(a), `${at}: the English ${a} is wrong`);
          }
          const others = items.filter(([, o]) => o.f !== it.f).map(([, o]) => sheetNames.names(o, L, fx.sp, en).name);
          const runTogether = Array.from(n.name.matchAll(/ /g), (m) => n.name.slice(0, m.index) + n.name.slice(m.index + 1));
          for (const w of others.concat(runTogether).filter((t) => !readsAs(L, t, it.f))) assert.ok(!q.grade(w), `${at}: ${w} is wrong`);
        });
      });
    }
  }
}

test('a refusal is said in the export\'s language', () => {
  const s = { no: 9, ver: 'A', topics: ['cov'], dir: 'fn', count: 5, items: [{ topic: 'cov', name: 'a\\b', f: 'CO', alt: null, dir: 'fn' }] };
  for (const [L] of LANGS) {
    const f = X.format('gift'), got = f.make([s], 'us', L, false), name = chem.accepts(L, 'CO')[0];
    if (name !== 'a\\b') continue;
    assert.strictEqual(got.err, T.text('sheets.x.refused', { format: f.labelIn(L), item: T.text('sheets.x.item', { sheet: '9A', i: 1 }, L),
      text: name, why: f.refuse.find((r) => r.re.test(name)).whyIn(L), instead: X.format('qti').labelIn(L) }, L));
  }
  // In English the item's own name stands; the refusal's text is the catalogue's.
  const en = X.format('gift').make([s], 'us', 'en', false);
  assert.strictEqual(en.err, 'GIFT cannot carry sheet 9A, item 1: "a\\b" holds a backslash, which GIFT reads as an escape. Export it as QTI 2.1 package instead.');
});

test('the worksheet texts: every key of the sheets section in all four catalogues, with the same parameters, plural where English is, in the language\'s plural categories', () => {
  const keys = (L) => Object.keys(CATALOGUES[L]).filter((k) => k.startsWith('sheets.'));
  const params = (v) => (typeof v === 'string' ? [v] : Object.values(v)).map((x) => [...x.matchAll(/\{(\w+)\}/g)].map((m) => m[1]).sort().join(','));
  for (const L of ['es', 'fr', 'de']) {
    assert.deepStrictEqual(keys(L), keys('en'), L);
    for (const k of keys('en')) {
      const a = CATALOGUES.en[k], b = CATALOGUES[L][k];
      assert.strictEqual(typeof b, typeof a, `${L} ${k}`);
      assert.deepStrictEqual(new Set(params(b)), new Set(params(a)), `${L} ${k}: its parameters`);
      if (typeof b === 'object') {
        assert.deepStrictEqual(Object.keys(b).sort(), new Intl.PluralRules(L).resolvedOptions().pluralCategories.slice().sort(), `${L} ${k}: its plural forms`);
      }
    }
  }
});
