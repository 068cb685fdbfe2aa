// The converters' refusals in every language: each refusal carries a code and the facts its message
// needs; the English catalogue says the engine's own message word for word, and every other catalogue
// says it in its language, with the facts filled in and typed text escaped.
import test from 'node:test';
import assert from 'node:assert';
import fs from 'node:fs';
import path from 'node:path';
import { ENG, IONS, PAGE_DIR } from './lib.js';
import * as R from '../../page/lang/refusals.js';
import * as chem from '../../page/lang/chem.js';

// The refusals as the page says them: with the chemistry's names.
const { KIND } = R;
const refusal = (lang, res) => R.refusal(lang, res, chem);
const message = (lang, res) => R.message(lang, res, chem);
import { CATALOGUES } from '../../page/ionarium/text/catalogues.js';
import { LANGS } from '../../page/lang/langs.js';

const OTHERS = LANGS.map((l) => l.id).filter((id) => id !== 'en');

// Typed text, each input refused, and the code of its refusal: every code of both converters.
const CASES = [
  ['formula', 'SO4 2-', 'ion'],
  ['formula', 'CuSO4·5H2O·H2O', 'hydrate-dots'],
  ['formula', 'CuSO4·5H2', 'hydrate-part'],
  ['formula', 'Cu2O2·3H2O', 'hydrate-part'],
  ['formula', 'CO2·H2O', 'hydrate-salt'],
  ['name', 'carbon dioxide 13-hydrate', 'hydrate-salt'],
  ['formula', 'Na0Cl', 'zero'],
  ['formula', 'H2', 'element-molecule'],
  ['formula', 'O3', 'element-molecule-named'],
  ['formula', 'Fe', 'element'],
  ['formula', 'Co', 'element-two'],
  ['formula', 'H3O', 'ion-alone'],
  ['formula', 'NH4', 'ion-alone-pair-anion'],
  ['formula', 'SO4', 'ion-alone-pair-cation'],
  ['formula', 'Fe(CN)6', 'ion-alone-pair-cation'],
  ['formula', 'HgCl', 'whole-unit'],
  ['formula', 'NaCl2', 'charges-fixed'],
  ['formula', 'Ca(OH)', 'charges-fixed'],
  ['formula', 'fe2o3', 'not-recognised'],
  ['name', 'nacl', 'not-recognised'],
  ['formula', 'Cu2(OH)2CO3', 'no-split'],
  ['formula', 'CaOH2', 'brackets-missing'],
  ['formula', 'Al2SO43', 'brackets-missing'],
  ['formula', 'ClH', 'h-first'],
  ['formula', 'H3N', 'h-after'],
  ['formula', 'CXe', 'no-ide'],
  ['formula', 'C11O', 'prefix-range'],
  ['formula', 'C5H12', 'organic'],
  ['formula', 'C2H6', 'organic-named'],
  ['name', 'ethane', 'organic-name'],
  ['name', 'monocarbon dioxide', 'mono-first'],
  ['name', 'iron chloride', 'roman-needed'],
  ['name', 'sodium(i) chloride', 'roman-not-used'],
  ['name', 'sodium(i) chloride <b>x', 'roman-not-used'],
  ['name', 'sodium(i) "><img src=x>', 'roman-not-used'],
  ['name', 'chloride of sodium', 'name-not-recognised'],
  ['name', 'fizzy acid', 'unknown-acid'],
];
const refuse = (side, typed) => (side === 'formula' ? ENG.formulaToName(typed) : ENG.nameToFormula(typed));

// Every code the engine's sources give a refusal: the quoted texts of each "code: …" up to its args.
function engineCodes() {
  const dir = path.join(PAGE_DIR, 'engine'), codes = new Set();
  for (const file of fs.readdirSync(dir).filter((f) => f.endsWith('.js'))) {
    const src = fs.readFileSync(path.join(dir, file), 'utf8');
    for (const m of src.matchAll(/\bcode: ([\s\S]*?),\s*args:/g)) {
      const quoted = [...m[1].matchAll(/'([^']*)'/g)].map((q) => q[1]);
      assert.ok(quoted.length > 0, `${file}: a code that is no text: ${m[1]}`);
      quoted.forEach((c) => codes.add(c));
    }
  }
  return codes;
}

// The English words of a text: its words of four letters or more, parameters, markup and formulas left out.
const SHARED = {
  all: ['ionarium', 'mono'],  // the tool's name, and a prefix every language writes so
  es: [],
  // Words the language writes the same way.
  fr: ['anion', 'cation', 'charge', 'charges', 'cobalt', 'hydrate', 'hydrates', 'ions', 'second', 'sulfate'],
  de: ['anion', 'atom', 'cobalt', 'element', 'name'],
};
function englishWords(lang, template) {
  const shared = new Set(SHARED.all.concat(SHARED[lang]));
  return [...new Set(template.replace(/\{[A-Za-z0-9_]+\}/g, ' ').replace(/<[^>]*>/g, ' ').match(/[A-Za-z]+/g) || [])]
    .filter((w) => w.length >= 4 && !/^.[a-z]*[A-Z]/.test(w)).map((w) => w.toLowerCase()).filter((w) => !shared.has(w));
}
const wordsOf = (html) => new Set((html.replace(/<[^>]*>/g, ' ').toLowerCase().match(/[a-zà-öø-ÿ]+/g) || []));

// Safe HTML: only sub- and superscripts as markup; every & an entity.
function checkSafe(html, where) {
  const rest = html.replace(/<\/?(sub|sup)>/g, '');
  assert.doesNotMatch(rest, /[<>]|&(?!(amp|lt|gt|quot|#39);)/, where + ': ' + html);
}

test('the table of refused inputs reaches every code the engine gives, on the side that gives it', () => {
  const reached = new Set();
  for (const [side, typed, code] of CASES) {
    const r = refuse(side, typed);
    assert.ok(r && typeof r.err === 'string', `${side} ${typed}`);
    assert.strictEqual(r.code, code, `${side} ${typed}: ${r.err}`);
    reached.add(r.code);
  }
  assert.deepStrictEqual([...reached].sort(), [...engineCodes()].sort());
});

test('every fact of a refusal is of the kind its key says: a formula, a symbol, an ion, a count or text', () => {
  const keys = new Set(IONS.concat(ENG.CATS, ENG.ANS).map((i) => i.f + ' ' + i.q));
  const formula = (v) => typeof v === 'string' && /^[A-Z([][A-Za-z0-9()[\]]*$/.test(v);
  const isKind = {
    formula, element: (v) => typeof v === 'string' && !!ENG.EL[v], ion: (v) => keys.has(v), count: (v) => /^[0-9]+$/.test(v),
    ions: (v) => Array.isArray(v) && v.length > 0 && v.every((k) => keys.has(k)), text: (v) => typeof v === 'string',
  };
  for (const [side, typed] of CASES) {
    const r = refuse(side, typed);
    for (const [k, v] of Object.entries(r.args)) {
      assert.ok(Object.hasOwn(KIND, k), `${typed}: a fact of no known kind: ${k}`);
      assert.ok(isKind[KIND[k]](v), `${typed}: ${k} = ${JSON.stringify(v)} is no ${KIND[k]}`);
    }
  }
});

test('the English catalogue says exactly the engine\'s message for every refusal, and English shows the engine\'s', () => {
  for (const [side, typed] of CASES) {
    const r = refuse(side, typed);
    assert.strictEqual(message('en', r), r.err, `${side} ${typed}`);
    assert.strictEqual(refusal('en', r), r.err, `${side} ${typed}`);
  }
});

test('in Spanish, French and German every refusal is said in the language, its facts filled in, safe as HTML', () => {
  for (const lang of OTHERS) {
    for (const [side, typed, code] of CASES) {
      const r = refuse(side, typed), where = `${lang} ${side} ${typed}`, said = refusal(lang, r);
      assert.strictEqual(said, message(lang, r), where);
      assert.notStrictEqual(said, message(lang, { code: 'no-such-code' }), `${where}: the general message`);
      assert.ok(said.trim().length > 0, where);
      assert.doesNotMatch(said, /\{[A-Za-z0-9_]*\}|undefined|NaN|\[object/, where + ': ' + said);
      checkSafe(said, where);
      const words = wordsOf(said);
      for (const w of englishWords(lang, CATALOGUES.en['err.' + code])) {
        assert.ok(!words.has(w), `${where}: the English word "${w}" in: ${said}`);
      }
    }
  }
});

test('typed text is escaped in every language, whichever refusal repeats it', () => {
  for (const typed of ['sodium(i) chloride <b>x', 'sodium(i) "><img src=x>']) {
    const r = ENG.nameToFormula(typed);
    for (const lang of LANGS.map((l) => l.id)) {
      const said = refusal(lang, r);
      checkSafe(said, `${lang} ${typed}`);
      assert.ok(said.includes(typed.includes('<b>') ? '&lt;b&gt;x' : '&quot;&gt;&lt;img src=x&gt;'), `${lang}: ${said}`);
    }
  }
  // Every text fact of every refusal, made hostile, comes out escaped wherever the language shows it.
  const hostile = '<b>x"><img src=x>';
  for (const [side, typed, code] of CASES) {
    const r = refuse(side, typed), args = { ...r.args }, texts = Object.keys(args).filter((k) => KIND[k] === 'text');
    texts.forEach((k) => { args[k] = hostile; });
    for (const lang of LANGS.map((l) => l.id)) {
      const said = message(lang, { code, args }), tpl = CATALOGUES[lang]['err.' + code];
      checkSafe(said, `${lang} ${code}`);
      const shown = texts.some((k) => tpl.includes('{' + k + '}') || tpl.includes('{' + k[0].toUpperCase() + k.slice(1) + '}'));
      assert.strictEqual(said.includes('&lt;b&gt;x&quot;&gt;&lt;img src=x&gt;'), shown, `${lang} ${code}: ${said}`);
    }
  }
});

test('every code the engine gives has its text in every catalogue, and every catalogue holds the same refusal texts', () => {
  const errKeys = (cat) => Object.keys(cat).filter((k) => k.startsWith('err.')).sort();
  for (const lang of LANGS.map((l) => l.id)) {
    for (const code of engineCodes()) assert.ok(Object.hasOwn(CATALOGUES[lang], 'err.' + code), `${lang}: no err.${code}`);
    assert.deepStrictEqual(errKeys(CATALOGUES[lang]), errKeys(CATALOGUES.en), lang);
    // The English name from the engine's own tables is for the English text only.
    if (lang !== 'en') {
      for (const k of errKeys(CATALOGUES[lang])) assert.doesNotMatch(CATALOGUES[lang][k], /\{enName\}/, `${lang} ${k}`);
    }
  }
});

test('a refusal the catalogue cannot say gives the general message of the language, and nothing throws', () => {
  const odd = [null, undefined, {}, { err: 'x' }, { code: 'no-such-code', args: {} }, { code: '__proto__' },
    { code: 'part.ion', args: { ion: 'SO4 -2' } }, { code: 'constructor' }, { code: 'ion-alone', args: {} },
    { code: 'ion-alone', args: { f: 'SO4', ions: [] } }, { code: 'whole-unit', args: { ion: 'Xx 9', good: 'A', bad: 'B' } },
    { code: 'ion-alone', args: null }, { code: 42 }, { code: 'element', args: { text: 'Fe', el: 'Fe', extra: 1 } }];
  for (const lang of LANGS.map((l) => l.id)) {
    const other = CATALOGUES[lang]['err.other'];
    for (const res of odd) {
      const said = message(lang, res), where = `${lang} ${JSON.stringify(res)}`;
      if (res && res.code === 'element') assert.notStrictEqual(said, other, where);
      else assert.strictEqual(said, other, where);
      if (lang !== 'en') assert.strictEqual(refusal(lang, res), said, where);
    }
    // English shows the engine's own message wherever there is one.
    assert.strictEqual(refusal('en', { err: 'x' }), 'x');
  }
  assert.throws(() => refusal('xx', { err: 'x' }), /unknown language/);
});
