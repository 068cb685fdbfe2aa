'use strict';
// One walk through a page, written once and run by every browser engine through a thin adapter.
//
// A page's walk is a table of steps. Each step names what to do (`act`), what to read back from the
// page (`probe`, a function below, run inside the page with `arg`) and what must be read (`want`:
// a value, or a function of the value read and the walk's notes when the right answer is only known
// at run time, such as which quiz option is the right one). After every step the walk also asks the
// adapter for script errors, console errors and requests other than file:, data: and blob:, and
// scans the page for resources it would load from elsewhere; any of them fails the walk.
//
// An adapter gives: name, minWidth, start(), stop(), open(url, ready), reload(ready), eval(fn, arg),
// click(sel), follow(sel, ready) (a link clicked and the next page ready), fill(sel, text), key(sel, key), select(sel, value), download(sel) -> { name, text, path }
// of the file the browser saved, size(width, height), issues() -> [texts] (emptied by each call), and
// print(on), the print media on or off, where the engine's driver can do that.
// A page table gives name, url, ready (a function run in the page), steps, and may add probes of its own.
// A step may name, as `allow`, a pattern of the browser's own lines that it brings about on purpose (the
// line Chromium writes when a file it was asked for is missing); every other issue still fails it.
const assert = require('node:assert');
const { pathToFileURL } = require('url');
const { source } = require('./adapters/common');
const { cutOff, lowContrast, raggedSheet } = require('../layout-rules');

// Probes run inside the page: plain functions of one argument, no closure over anything here.
const PROBES = {
  // Which tabs are marked, which panes are shown, the fragment and the vertical scroll.
  nav() {
    return {
      on: Array.from(document.querySelectorAll('.tab.on'), (b) => b.textContent),
      shown: Array.from(document.querySelectorAll('.pane'), (p) => p.id).filter((id) => !document.getElementById(id).hidden),
      hash: location.hash,
      top: Math.round(window.scrollY),
    };
  },
  // The resources the page loads or would load from anywhere but itself: what the browser fetched
  // (resource timing) and every element or style that names an outside address.
  external() {
    const local = (u) => /^(file|data|blob|about|javascript):/i.test(u) || u === '';
    const seen = performance.getEntriesByType('resource').map((e) => e.name).filter((u) => !local(u));
    const abs = (v) => { try { return new URL(v.trim().split(/\s+/)[0], document.baseURI).href; } catch (e) { return v; } };
    for (const el of document.querySelectorAll('[src], [srcset], [poster], object[data], link[href], [background]')) {
      for (const a of ['src', 'srcset', 'poster', 'data', 'background']) {
        const v = el.getAttribute(a);
        if (v !== null && !local(abs(v))) seen.push(el.tagName + ' ' + a + '=' + v);
      }
      if (el.tagName === 'LINK' && !local(abs(el.getAttribute('href')))) seen.push('LINK href=' + el.getAttribute('href'));
    }
    // Style sheets: imports, fonts and images named by address.
    for (const sheet of document.styleSheets) {
      for (const rule of sheet.cssRules) {
        for (const m of rule.cssText.matchAll(/url\(\s*["']?([^"')]*)/g)) if (!local(abs(m[1]))) seen.push('style url(' + m[1] + ')');
      }
    }
    return seen;
  },
  // The builder's output area, as a learner reads it.
  builder() {
    const o = document.getElementById('bOut');
    const t = (s) => { const e = o.querySelector(s); return e ? e.textContent : null; };
    const steps = Array.from(o.querySelectorAll('ol.steps > li'), (li) => li.textContent);
    return {
      formula: t('.res'), name: t('p.muted'), err: t('.err'), diagram: !!o.querySelector('svg'),
      check: steps.length ? steps[steps.length - 1] : null, own: !document.getElementById('customBox').hidden,
    };
  },
  // The practice drill: question, typed answer, feedback and score.
  practice() {
    const f = document.getElementById('pFb'), p = f.querySelector('p'), s = f.querySelector('p.small');
    return {
      asks: /^Write the formula of .+\.$/.test(document.getElementById('pQ').textContent),
      typed: document.getElementById('pIn').value,
      feedback: p ? p.className + ': ' + p.textContent : null, score: s ? s.textContent : null,
    };
  },
  // The quiz as it stands: the progress line or the score, the options and how they are marked.
  quiz() {
    const body = document.getElementById('quizBody');
    const opts = Array.from(body.querySelectorAll('.qo'));
    const fb = body.querySelector('.qfb p');
    const next = body.querySelector('.qfb button');
    const h = body.querySelector('h3:not(.qq)');
    return {
      progress: body.querySelector('p.muted') ? body.querySelector('p.muted').textContent : null,
      score: h ? h.textContent : null,
      options: opts.length,
      question: !!body.querySelector('h3.qq') && body.querySelector('h3.qq').textContent.length > 0,
      answered: opts.length > 0 && opts.every((b) => b.disabled),
      ok: opts.filter((b) => b.classList.contains('ok')).length,
      bad: opts.filter((b) => b.classList.contains('bad')).length,
      chosen: opts.findIndex((b) => b.classList.contains('bad')),
      right: opts.findIndex((b) => b.classList.contains('ok')),
      feedback: fb ? fb.className + ': ' + fb.querySelector('b').textContent : null,
      next: next ? next.textContent : null,
      ink: opts.map((b) => getComputedStyle(b).color),
    };
  },
  // The Download menu: shown or not, its entry's text colour, and whether it lies inside the window.
  menu() {
    const m = document.getElementById('dlMenu'), r = m.getBoundingClientRect();
    return {
      hidden: m.hidden,
      ink: getComputedStyle(document.getElementById('dlOffline')).color,
      inside: m.hidden || (r.left >= 0 && r.right <= document.documentElement.clientWidth + 0.5),
      links: document.querySelectorAll('a[download]').length,
    };
  },
  // Layout and contrast rules over every element (tests/layout-rules.js): nothing cut off or scrolling
  // sideways but the tab strip, text at 4.5:1, a worksheet's answer lines lined up.
  cutOff, lowContrast, raggedSheet,
  // Layout rules that hold whatever font the engine picks from the font list: nothing of the header
  // leaves the window, the tab strip stays one row with room under its labels for a scrollbar drawn
  // over it, and the header's arrangement follows the width.
  layout() {
    const w = document.documentElement.clientWidth, mq = (q) => window.matchMedia(q).matches;
    const box = (s) => document.querySelector(s).getBoundingClientRect();
    // The header's last item: the Download menu's button, or the link back to the lesson.
    const h1 = box('.hwrap h1'), nav = box('nav.tabs'), dl = box('.hwrap > :last-child');
    const tabs = Array.from(document.querySelectorAll('.tab'), (t) => t.getBoundingClientRect());
    const inside = (r) => r.left >= -0.5 && r.right <= w + 0.5;
    const rowOf = (r) => r.top < h1.bottom && r.bottom > h1.top;
    const sub = getComputedStyle(document.querySelector('.hwrap h1 span')).display !== 'none';
    return {
      band: mq('(max-width: 600px)') ? 'narrow' : mq('(min-width: 1000px)') ? 'wide' : 'middle',
      pageFits: document.documentElement.scrollWidth <= w,
      headerInside: inside(h1) && inside(nav) && inside(dl),
      tabsOneRow: tabs.every((t) => Math.abs(t.top - tabs[0].top) < 1),
      subtitle: sub,
      oneRow: rowOf(nav) && rowOf(dl),
      tabsBelow: nav.top >= h1.bottom - 0.5 && nav.top >= dl.bottom - 0.5,
      tabRoom: nav.top + document.querySelector('nav.tabs').clientHeight - Math.max(...tabs.map((t) => t.bottom)) >= 6,
    };
  },
  // The page's own pristine copy in a frame of the given width inside itself, for engines whose window
  // cannot be that narrow: null until the frame has loaded, then the given probe's reading inside it.
  framed({ width, probe }) {
    let f = document.getElementById('walkFrame');
    if (!f) {
      f = document.createElement('iframe');
      f.id = 'walkFrame';
      f.width = String(width);
      f.height = '700';
      f.srcdoc = '<!DOCTYPE html>\n' + window.__SRC__;
      document.body.appendChild(f);
      return null;
    }
    const w = f.contentWindow;
    if (!w || !w.document || w.document.readyState !== 'complete') return null;
    const got = w.eval('(' + probe + ')()');
    f.remove();
    return got;
  },
  // What the page holds as its own pristine copy.
  snapshot() { return window.__SRC__; },
};

// The layout a window of each width band must show; `width`, when given, fixes the band it must be in.
function layoutWant(got, width) {
  const band = width === undefined ? got.band : width <= 600 ? 'narrow' : width >= 1000 ? 'wide' : 'middle';
  const base = { band, pageFits: true, headerInside: true, tabsOneRow: true, tabRoom: true };
  if (band === 'wide') return { ...base, subtitle: true, oneRow: true, tabsBelow: false };
  if (band === 'narrow') return { ...base, subtitle: false, oneRow: false, tabsBelow: true };
  return { ...base, subtitle: true, oneRow: got.oneRow, tabsBelow: got.tabsBelow };
}

// Runs one action of a step.
async function act(b, a, page, notes) {
  const [kind, ...x] = a;
  switch (kind) {
    case 'open': return b.open(page.url + (x[0] || ''), page.ready);
    // An address made at run time by a function here (a folder laid out for the walk), then a fragment.
    case 'openUrl': return b.open(x[0]() + (x[1] || ''), page.ready);
    // A link clicked, and the page it leads to ready by its own test.
    case 'follow': return b.follow(x[0], x[1]);
    case 'openSaved': return b.open(pathToFileURL(notes.saved.path).href, page.ready);
    case 'reload': return b.reload(page.ready);
    case 'click': return b.click(x[0]);
    case 'fill': return b.fill(x[0], x[1]);
    case 'key': return b.key(x[0], x[1]);
    // Picks the option whose label starts with the given text, through the real control.
    case 'pick': {
      const value = await b.eval(([s, label]) => {
        const o = Array.from(document.querySelector(s).options).find((op) => op.text.startsWith(label));
        return o ? o.value : null;
      }, x);
      assert.notStrictEqual(value, null, `no option "${x[1]}" in ${x[0]}`);
      return b.select(x[0], value);
    }
    case 'hash': return b.eval((h) => { location.hash = h; }, x[0]);
    case 'run': return b.eval(x[0], x[1]);
    case 'size': return b.size(x[0], x[1]);
    case 'download': notes.saved = await b.download(x[0]); return undefined;
    // Files chosen in a file input, as the learner's picker would give them: [{ name, text }] from the
    // walk's notes, handed to the input through a DataTransfer and announced by a change event.
    case 'files': return b.eval(([sel, files]) => {
      const dt = new DataTransfer();
      for (const f of files) dt.items.add(new File([f.text], f.name, { type: 'application/json' }));
      const input = document.querySelector(sel);
      input.files = dt.files;
      input.dispatchEvent(new Event('change', { bubbles: true }));
    }, [x[0], x[1](notes)]);
    case 'print': return b.print(x[0]);
    case 'none': return undefined;
    // Several actions in turn, as one step: a set of choices made through the page's controls.
    case 'all': for (const y of x) await act(b, y, page, notes); return undefined;
    default: throw new Error('unknown action ' + kind);
  }
}

// Walks one page's table in one engine. Fails at the first step whose reading differs from what
// it must be, or after which the page reported an error or reached outside itself.
async function walk(b, page) {
  const notes = { score: 0 };
  const probes = { ...PROBES, ...(page.probes || {}) };
  for (const step of page.steps) {
    const where = `${b.name}, ${page.name}: ${step.name}`;
    if (step.only && !step.only(b, notes)) continue;
    const t0 = Date.now();
    try {
      await act(b, step.act, page, notes);
    } catch (e) {
      e.message = `${where}: ${e.message}`;
      throw e;
    }
    if (step.probe) {
      const read = () => b.eval(probes[step.probe], step.arg === undefined ? null : step.arg);
      let got = await read();
      // A step marked `until` reads again while its probe says "not yet" (null).
      for (const end = Date.now() + 15000; step.until && got === null && Date.now() < end;) {
        await new Promise((r) => setTimeout(r, 200));
        got = await read();
      }
      const want = typeof step.want === 'function' ? step.want(got, notes) : step.want;
      assert.deepStrictEqual(got, want, where);
    }
    if (step.check) {
      const [got, want] = step.check(notes);
      assert.deepStrictEqual(got, want, where);
    }
    const outside = await b.eval(PROBES.external, null);
    const issues = (await b.issues()).filter((x) => !(step.allow && step.allow.test(x)))
      .concat(outside.map((u) => 'loads from outside: ' + u));
    assert.deepStrictEqual(issues, [], where + ': errors or outside requests');
    if (process.env.WALK_TRACE) console.log(`${Date.now() - t0} ms  ${where}`);
  }
}

module.exports = { walk, PROBES, layoutWant, source };
