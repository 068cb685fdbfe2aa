// Ionarium's interface catalogues, one per language, and the rule that no text reaches the page except
// through them: every catalogue holds the same keys, each in its own section; plural values hold exactly
// the categories Intl.PluralRules gives for their language; a key takes the same parameters in every
// language; values hold only the allowed markup. The pane modules write no natural-language text in a
// string literal, and every visible text of Ionarium's HTML names its key (its English text being the
// English catalogue's, so that the English page stays as it was).
import test from 'node:test';
import assert from 'node:assert';
import fs from 'node:fs';
import path from 'node:path';
import { PAGE_DIR } from './lib.js';
import { CATALOGUES } from '../../page/ionarium/text/catalogues.js';
import { LANGS } from '../../page/lang/langs.js';
import * as t from '../../page/ionarium/text/t.js';

const IONARIUM = path.join(PAGE_DIR, 'ionarium');
const IDS = LANGS.map((l) => l.id);
const own = (o, k) => Object.prototype.hasOwnProperty.call(o, k);
const forms = (v) => (typeof v === 'string' ? [v] : Object.values(v));
const params = (v) => [...new Set(forms(v).flatMap((s) => [...s.matchAll(/\{([A-Za-z0-9_]+)\}/g)].map((m) => m[1])))].sort();

test('one catalogue per language, each with exactly the keys of the others', () => {
  assert.deepStrictEqual(Object.keys(CATALOGUES).sort(), [...IDS].sort());
  const all = [...new Set(IDS.flatMap((id) => Object.keys(CATALOGUES[id])))].sort();
  for (const id of IDS) {
    const missing = all.filter((k) => !own(CATALOGUES[id], k));
    assert.deepStrictEqual(missing, [], `keys the ${id} catalogue lacks`);
  }
});

test('every key stands inside a section, the same section in every catalogue\'s source', () => {
  const where = {};
  for (const id of IDS) {
    const src = fs.readFileSync(path.join(IONARIUM, 'text', id + '.js'), 'utf8');
    let section = null;
    const outside = [];
    where[id] = {};
    for (const line of src.split('\n')) {
      const open = /^\s*\/\/ ([a-z]+): /.exec(line), end = /^\s*\/\/ \(end of ([a-z]+)\)/.exec(line), key = /^\s*'([A-Za-z0-9_]+\.[^']+)':/.exec(line);
      if (open) section = open[1];
      else if (end) { assert.strictEqual(end[1], section, `${id}: the end of ${end[1]} closes ${section}`); section = null; }
      else if (key && !section) outside.push(key[1]);
      else if (key) where[id][key[1]] = section;
    }
    assert.deepStrictEqual(outside, [], `${id}: keys outside every section`);
    assert.strictEqual(Object.keys(where[id]).length, Object.keys(CATALOGUES[id]).length, `${id}: one key a line`);
  }
  for (const id of IDS) {
    const moved = Object.keys(where.en).filter((k) => where[id][k] !== where.en[k]).map((k) => `${k}: ${where[id][k]}, not ${where.en[k]}`);
    assert.deepStrictEqual(moved, [], id);
  }
});

// A plural value holds one and other, and may hold any other category its language has (many, for
// the millions in Spanish and French); a category the language lacks would never be chosen.
test('a plural value holds one and other and only categories Intl.PluralRules gives for its language; every other value is text', () => {
  for (const id of IDS) {
    const cats = new Intl.PluralRules(id).resolvedOptions().pluralCategories.slice().sort();
    for (const [k, v] of Object.entries(CATALOGUES[id])) {
      if (typeof v === 'string') continue;
      assert.ok(v !== null && typeof v === 'object' && !Array.isArray(v), `${id} ${k}: a text or a record of plural forms`);
      const forms = Object.keys(v);
      assert.ok(forms.includes('one') && forms.includes('other'), `${id} ${k}: one and other`);
      assert.deepStrictEqual(forms.filter((c) => !cats.includes(c)), [], `${id} ${k}: the plural categories of ${id}`);
      for (const f of Object.values(v)) assert.strictEqual(typeof f, 'string', `${id} ${k}`);
      // What is counted is counted everywhere: a key plural in one language has its count in English too
      // (a language may need the count's forms where English has one text for any count).
      assert.ok(typeof CATALOGUES.en[k] === 'object' || params(CATALOGUES.en[k]).includes('n'), `${k}: plural in ${id} but counted in no English text`);
    }
  }
});

// Another language may leave out a fact the English says (the English name of ozone), never need one
// the English is not given. A refusal's texts (err.*) may each use any fact of the refusal: the
// refusals' own test fills every one of them from the engine's refusals.
test('a key takes no parameter in any language that English does not take', () => {
  for (const k of Object.keys(CATALOGUES.en).filter((x) => !x.startsWith('err.'))) {
    const want = params(CATALOGUES.en[k]);
    for (const id of IDS) assert.deepStrictEqual(params(CATALOGUES[id][k]).filter((p) => !want.includes(p)), [], `${id} ${k}`);
  }
});

// Markup a value may hold: <b>, <i>, <sub>, <sup>, <bdi> as pairs, <br> alone; no attribute, no entity.
const PAIRED = ['b', 'i', 'sub', 'sup', 'bdi'];
function markupFaults(s) {
  const out = [], open = [];
  if (/&(?:[A-Za-z]+|#[0-9]+|#x[0-9A-Fa-f]+);/.test(s)) out.push('an entity');
  for (const m of s.matchAll(/<[^>]*>?/g)) {
    const tag = /^<(\/?)([a-z]+)>$/.exec(m[0]);
    if (!tag || !(PAIRED.includes(tag[2]) || (tag[2] === 'br' && !tag[1]))) { out.push(`markup ${m[0]}`); continue; }
    if (tag[2] === 'br') continue;
    if (!tag[1]) open.push(tag[2]);
    else if (open[open.length - 1] === tag[2]) open.pop();
    else out.push(`</${tag[2]}> closes nothing open`);
  }
  if (open.length) out.push(`<${open.join('>, <')}> left open`);
  return out;
}

test('values hold only the allowed markup, each element closed in order, and no entity', () => {
  const CASES = [['plain', []], ['a <b>bold</b> <sub>2</sub><br>line', []], ['<b><i>x</i></b>', []],
    ['<b class="x">y</b>', ['markup <b class="x">', '</b> closes nothing open']], ['<span>x</span>', ['markup <span>', 'markup </span>']],
    ['<b>x', ['<b> left open']], ['<b>x</i></b>', ['</i> closes nothing open']], ['<i><b>x</i></b>', ['</i> closes nothing open', '<i> left open']], ['a &amp; b', ['an entity']],
    ['<br/>', ['markup <br/>']], ['x < y', ['markup < y']]];
  for (const [s, want] of CASES) assert.deepStrictEqual(markupFaults(s), want, s);
  for (const id of IDS) {
    for (const [k, v] of Object.entries(CATALOGUES[id])) {
      for (const f of forms(v)) assert.deepStrictEqual(markupFaults(f), [], `${id} ${k}: ${f}`);
    }
  }
});

test('the lookup: plural forms by the count, parameters escaped unless raw, markup dropped for text; an unknown key throws', () => {
  for (const id of IDS) {
    for (const [n, form] of [[1, 'one'], [200, 'other'], [0, new Intl.PluralRules(id).select(0)]]) {
      assert.strictEqual(t.text('app.cut', { n }, id), CATALOGUES[id]['app.cut'][form].split('{n}').join(String(n)), `${id} ${n}`);
    }
    assert.ok(t.html('convert.kind', { kind: '<i>x</i>' }, id).includes('<b>&lt;i&gt;x&lt;/i&gt;</b>'), id);
    assert.ok(t.html('convert.kind', { kind: t.raw('<i>x</i>') }, id).includes('<b><i>x</i></b>'), id);
    assert.ok(!t.text('convert.kind', { kind: 'x' }, id).includes('<'), id);
    assert.throws(() => t.text('app.none', {}, id), /no text/);
  }
  assert.throws(() => t.text('app.title', {}, 'xx'), /unknown language/);
  assert.throws(() => t.text('convert.kind', {}, 'en'), /parameter \{kind\}/);
});

// ---- No text outside the catalogues ----

// The string literals of a script, with their lines: comments skipped, a regular expression literal
// told from a division by what comes before it, a template's ${…} scanned as code.
function literals(src) {
  const out = [];
  let i = 0, line = 1, prev = '';
  const REGEX_BEFORE = /^(?:[(,=:[!&|?{};+\-*%<>~^]|return|typeof|case|in|of|void|delete|new|)$/;
  const str = (q) => {
    const start = line;
    let s = '';
    i++;
    while (i < src.length && src[i] !== q) {
      if (src[i] === '\\') { s += src[i + 1] === 'n' ? '\n' : src[i + 1]; i += 2; continue; }
      if (q === '`' && src[i] === '$' && src[i + 1] === '{') {
        // A template's substitution ends this piece of text; the code inside is scanned in its turn.
        let depth = 1;
        i += 2;
        s += ' ';
        while (i < src.length && depth) {
          if (src[i] === '{') depth++;
          else if (src[i] === '}') depth--;
          else if (src[i] === "'" || src[i] === '"') { const inner = str(src[i]); out.push(inner); continue; }
          if (src[i] === '\n') line++;
          i++;
        }
        continue;
      }
      if (src[i] === '\n') line++;
      s += src[i++];
    }
    i++;
    return { text: s, line: start };
  };
  while (i < src.length) {
    const c = src[i];
    if (c === '\n') { line++; i++; continue; }
    if (/\s/.test(c)) { i++; continue; }
    if (c === '/' && src[i + 1] === '/') { while (i < src.length && src[i] !== '\n') i++; continue; }
    if (c === '/' && src[i + 1] === '*') {
      const end = src.indexOf('*/', i + 2);
      line += (src.slice(i, end).match(/\n/g) || []).length;
      i = end + 2;
      continue;
    }
    if (c === "'" || c === '"' || c === '`') { out.push(str(c)); prev = 'str'; continue; }
    if (c === '/' && REGEX_BEFORE.test(prev)) {
      let inClass = false;
      i++;
      while (i < src.length && (src[i] !== '/' || inClass)) {
        if (src[i] === '\\') i++;
        else if (src[i] === '[') inClass = true;
        else if (src[i] === ']') inClass = false;
        i++;
      }
      i++;
      while (/[a-z]/.test(src[i])) i++;
      prev = 'regex';
      continue;
    }
    const word = /^[A-Za-z_$][\w$]*/.exec(src.slice(i, i + 40));
    if (word) { prev = word[0]; i += word[0].length; continue; }
    prev = c;
    i++;
  }
  return out;
}

// Element names a selector may use, so that "#shTopics input" reads as a selector, not as two words.
const TAGS = new Set(['a', 'b', 'button', 'div', 'form', 'i', 'input', 'label', 'li', 'ol', 'option', 'p', 'section', 'select',
  'span', 'sub', 'sup', 'table', 'tbody', 'td', 'textarea', 'th', 'thead', 'tr', 'ul', 'details', 'summary', 'progress', 'h2', 'h3']);
// Whether a literal is a CSS selector (or a list of them): every part an id, a class, an attribute or
// pseudo-class test, or an element name.
function selector(s) {
  // An attribute test left open at the end (the selector is completed by the code) counts as one.
  const parts = s.replace(/\[[^\]]*(?:\]|$)/g, '[]').trim().split(/\s*[\s>,+~]\s*/).filter(Boolean);
  return parts.length > 0 && parts.every((p) => /^(?:[a-z][a-z0-9]*)?(?:[#.][\w-]+|\[[^\]]*\]|::?[\w-]+(?:\([^)]*\))?)*$/.test(p) &&
    (/^[#.[:]/.test(p) || TAGS.has(p.replace(/[#.[:].*$/, ''))));
}

// The natural-language words of a literal outside its markup: tags (and so their attributes) and
// entities dropped. Two or more words of letters in a row are language.
function language(s) {
  const bare = s.replace(/<[^>]*>?/g, ' ').replace(/&[#\w]+;/g, ' ');
  if (selector(s)) return null;
  const m = /\p{L}{1,}[\p{L}'’-]*[,.;:!?]?\s+\p{L}+/u.exec(bare);
  return m ? m[0] : null;
}

test('the text finder: language is found, markup, attributes, selectors and single words are not', () => {
  const CASES = [['Read as a name', 'Read as'], ['<p class="muted">', null], ['<li data-q="', null], ['#shTopics input', null],
    ['.pane:not([hidden])', null], ['#cvOut button.cvsort[data-table="', null], ['" aria-label="Drop item ', 'Drop item'], ['#pane-sheet .wsitems li', null], ['tr[data-i]', null], ['Kind:', null],
    ['</b> ions match', 'ions match'], ['<option value="x">Every ion</option>', 'Every ion'], ['role', null],
    ['Ion table', 'Ion table'], ['Tabla de iones', 'Tabla de'], ['&nbsp;', null], ['an ion', 'an ion']];
  for (const [s, want] of CASES) assert.strictEqual(language(s), want, s);
  const src = "var a = 'one' / 2, r = /not a text/g; // not text either\n/* nor this */ f(\"two words\", `x ${'three words'} y z`);";
  assert.deepStrictEqual(literals(src).map((l) => l.text), ['one', 'two words', 'three words', 'x   y z']);
});

function files(dir, match) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) => {
    const p = path.join(dir, e.name);
    return e.isDirectory() ? files(p, match) : match(p) ? [p] : [];
  });
}

test('no pane module of Ionarium writes natural-language text in a string literal', () => {
  const modules = files(IONARIUM, (p) => /-pane\.js$/.test(p) || path.dirname(p) === path.join(IONARIUM, 'app'));
  assert.ok(modules.some((p) => p.endsWith('convert-pane.js')) && modules.some((p) => p.endsWith(path.join('app', 'nav.js'))));
  const found = [];
  for (const p of modules) {
    for (const l of literals(fs.readFileSync(p, 'utf8'))) {
      const words = language(l.text);
      if (words) found.push(`${path.relative(PAGE_DIR, p)}:${l.line}: "${l.text.slice(0, 80)}"`);
    }
  }
  assert.deepStrictEqual(found, [], found.join('\n'));
});

// ---- Ionarium's HTML ----

const VOID = new Set(['br', 'input', 'meta', 'link', 'img', 'hr', 'wbr', 'source', 'area', 'col', 'embed', 'param', 'track']);
const ATTRS = { 'aria-label': 'data-t-aria', title: 'data-t-title', placeholder: 'data-t-placeholder', alt: 'data-t-alt' };

// The HTML as elements and texts: [{ tag, attrs, text (the text right inside it), html (the markup
// inside it), parent }], scripts, styles and comments left out.
function parse(html) {
  const root = { tag: '#root', attrs: {}, kids: [], text: '', start: 0 }, all = [], stack = [root];
  const re = /<!--[\s\S]*?-->|<(script|style)\b[^>]*>[\s\S]*?<\/\1>|<\/([a-z0-9]+)\s*>|<([a-z0-9]+)((?:\s+[^\s=>]+(?:="[^"]*")?)*)\s*\/?>|([^<]+)/gi;
  for (const m of html.matchAll(re)) {
    const top = stack[stack.length - 1];
    if (m[5] !== undefined) { top.kids.push({ text: m[5] }); continue; }
    if (m[2]) {
      const at = stack.map((e) => e.tag).lastIndexOf(m[2].toLowerCase());
      if (at > 0) { for (let k = stack.length - 1; k >= at; k--) stack[k].end = m.index; stack.length = at; }
      continue;
    }
    if (!m[3]) continue;
    const attrs = {};
    for (const a of (m[4] || '').matchAll(/([^\s=>]+)(?:="([^"]*)")?/g)) attrs[a[1]] = a[2] === undefined ? '' : a[2];
    const el = { tag: m[3].toLowerCase(), attrs, kids: [], parent: top, start: m.index + m[0].length };
    top.kids.push(el);
    all.push(el);
    if (!VOID.has(el.tag)) stack.push(el);
  }
  return { root, all };
}
const textOf = (el) => el.kids.map((k) => (k.text !== undefined ? k.text : textOf(k))).join('');
function keyed(el) {
  for (let e = el; e; e = e.parent) {
    if (e.attrs && (own(e.attrs, 'data-t-html') || (own(e.attrs, 'data-t') && e === el))) return true;
    if (e.attrs && own(e.attrs, 'translate')) return e.attrs.translate === 'no';
  }
  return false;
}
const unescape = (s) => s.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&#39;/g, "'").replace(/&amp;/g, '&');

const HTML = [path.join(IONARIUM, 'index.html'), ...files(path.join(IONARIUM, 'panes'), (p) => p.endsWith('.html'))];

test('the HTML finder: keyed texts, texts kept as names (translate="no"), and the texts that are neither', () => {
  const { all } = parse('<p data-t="a.b">Two words</p><h1 translate="no">Brand <span translate="yes">not keyed</span></h1>' +
    '<div>loose text<b data-t="a.c">kept</b><input aria-label="No key"></div><!-- a comment --><script>var x = "a b";</script>');
  const loose = all.filter((el) => el.kids.some((k) => k.text !== undefined && /\p{L}/u.test(k.text)) && !keyed(el)).map(textOf);
  assert.deepStrictEqual(loose, ['not keyed', 'loose textkept']);
});

test('every visible text and every text attribute of Ionarium\'s HTML names its catalogue key', () => {
  const found = [];
  for (const p of HTML) {
    const rel = path.relative(PAGE_DIR, p);
    for (const el of parse(fs.readFileSync(p, 'utf8')).all) {
      const own = el.kids.filter((k) => k.text !== undefined).map((k) => k.text).join(' ');
      if (/\p{L}/u.test(own) && !keyed(el)) found.push(`${rel}: <${el.tag}> "${own.trim().slice(0, 60)}"`);
      for (const [a, key] of Object.entries(ATTRS)) {
        if (own && false) continue;
        if (el.attrs[a] !== undefined && /\p{L}/u.test(el.attrs[a]) && el.attrs[key] === undefined) found.push(`${rel}: <${el.tag} ${a}="${el.attrs[a]}">`);
      }
      if (el.tag === 'meta' && el.attrs.name === 'description' && el.attrs['data-t-content'] === undefined) found.push(`${rel}: the description`);
    }
  }
  assert.deepStrictEqual(found, []);
});

test('every key the HTML names is in the catalogue, and the HTML holds its English text', () => {
  const names = { 'data-t': null, 'data-t-html': null, 'data-t-aria': 'aria-label', 'data-t-title': 'title',
    'data-t-placeholder': 'placeholder', 'data-t-content': 'content', 'data-t-alt': 'alt' };
  let n = 0;
  for (const p of HTML) {
    const src = fs.readFileSync(p, 'utf8'), rel = path.relative(PAGE_DIR, p);
    for (const el of parse(src).all) {
      for (const [a, attr] of Object.entries(names)) {
        if (el.attrs[a] === undefined) continue;
        const key = el.attrs[a];
        assert.ok(t.has(key), `${rel}: <${el.tag} ${a}="${key}">: no such key`);
        n++;
        if (a === 'data-t') assert.strictEqual(unescape(textOf(el)), t.text(key, undefined, 'en'), `${rel}: ${key}`);
        else if (a === 'data-t-html') assert.strictEqual(src.slice(el.start, el.end), t.html(key, undefined, 'en'), `${rel}: ${key}`);
        else assert.strictEqual(unescape(el.attrs[attr] || ''), t.text(key, undefined, 'en'), `${rel}: ${key}`);
      }
    }
  }
  assert.ok(n >= 20, `${n} keyed texts`);
});
