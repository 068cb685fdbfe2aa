'use strict';
// The benchmark's script-less copy must be the same document with no script: the same bytes outside the
// scripts, each script a comment of exactly its length that no text inside it can end early. Otherwise
// the page rows would compare the page with a different document.
const test = require('node:test');
const assert = require('node:assert');
const path = require('path');
const { scriptless, marked } = require(path.join(__dirname, '..', '..', 'bench', 'pageload'));

const SCRIPT = /<script(\s[^>]*)?>[\s\S]*?<\/script>/gi;
const spans = (html) => [...html.matchAll(SCRIPT)].map((m) => [m.index, m.index + m[0].length]);

const CASES = [
  ['plain script', '<p>a</p><script>var x = 1;</script><p>b</p>'],
  ['comment ends and dashes inside', '<p>a</p><script>var s = "-->", t = "--!>"; x--; // <!-- y</script><p id="z">b</p>'],
  ['attributes and capitals', '<SCRIPT type="text/javascript">f()</SCRIPT><script defer>g()</script>'],
  ['characters of several bytes', '<script>var dot = "·", sub = "₂", minus = "−";</script><p>Fe₂(SO₄)₃</p>'],
  ['empty script', '<script></script><p>c</p>'],
  ['no script at all', '<p>nothing to run</p>'],
];

test('the script-less copy keeps every byte outside the scripts and turns each script into a sealed comment', () => {
  for (const [name, html] of CASES) {
    const copy = scriptless(html);
    assert.strictEqual(Buffer.byteLength(copy), Buffer.byteLength(html), name + ': byte length');
    assert.strictEqual(copy.length, html.length, name + ': character positions');
    assert.doesNotMatch(copy, /<script/i, name + ': no script left');
    let last = 0;
    for (const [a, b] of spans(html)) {
      assert.strictEqual(copy.slice(last, a), html.slice(last, a), name + ': text before a script');
      const c = copy.slice(a, b);
      assert.ok(c.startsWith('<!--') && c.endsWith('-->'), name + ': comment in place of the script');
      assert.doesNotMatch(c.slice(4, -3), /--|-$/, name + ': nothing inside can close the comment');
      last = b;
    }
    assert.strictEqual(copy.slice(last), html.slice(last), name + ': text after the last script');
  }
});

test('the marked copy puts a mark before each script and one after the last, leaving the scripts as they are', () => {
  const html = '<script>a()</script><p>x</p><script type="t">b()</script>';
  const out = marked(html);
  assert.strictEqual(out, '<script>performance.mark("m1")</script><script>a()</script><p>x</p>' +
    '<script>performance.mark("m2")</script><script type="t">b()</script><script>performance.mark("m3")</script>');
  assert.strictEqual(marked('<p>none</p>'), '<p>none</p>');
});
