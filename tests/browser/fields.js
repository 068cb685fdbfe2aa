'use strict';
// The fields of both pages and their addresses as the fuzz tier and the field benchmark drive them in
// Chromium: which tab shows each field, the plausible texts its generated ones are built on, and how
// one text goes in.
const fz = require('../fuzz-text');

// Fields as a learner meets them: the tab that shows it, and the plausible texts its generated ones are
// built on. Each text is put in by script (so that the page's own cut is tried, not only the browser's
// maxlength); then the field's event and a layout of the page are timed, so that a long echo is paid
// for. An address's long runs stop at 1 KB, since the browser alone takes seconds to write a 100 KB
// address (the 100 KB link is a row of the fuzz tests of its own).
const LESSON_FIELDS = [
  { name: 'practice answer', tab: 'practice', count: 300, plausible: ['Al2(SO4)3', 'NaCl', 'CuSO4.5H2O', 'Hg2Cl2'] },
  { name: 'builder: own cation', tab: 'builder', count: 200, plausible: ['Al', 'NH4', '(NH4)', 'Hg2', 'Xx'] },
  { name: 'builder: own anion', tab: 'builder', count: 200, plausible: ['SO4', 'O2', 'Cl', 'PO4)'] },
  { name: 'builder: charges', tab: 'builder', count: 100, plausible: ['2', '-3', '7', '1e0'] },
  { name: 'address', tab: 'builder', count: 200, plausible: ['quiz', 'practice', 'builder'], sizes: [1000] },
];
const IONARIUM_FIELDS = [
  { name: 'ion search', tab: 'ions', count: 300, plausible: ['sulfate', 'SO4 2-', 'Fe3+', '2−', 'SO₄²⁻'] },
  { name: 'converter', tab: 'convert', count: 300, plausible: ['Fe2(SO4)3', 'iron(III) sulfate', 'CuSO4·5H2O', 'water'] },
  { name: 'flashcard answer', tab: 'cards', count: 200, plausible: ['SO4 2-', 'sulfate', '2+ 3+', 'Fe3+'] },
  { name: 'worksheet number', tab: 'sheet', count: 40, plausible: ['1', '99999', '12345', '0'] },
  { name: 'worksheet items', tab: 'sheet', count: 20, plausible: ['5', '40', '20'] },
  { name: 'address', tab: 'ions', count: 200, plausible: ['convert=', 'convert=NaCl', 'cards', 'sheet'], sizes: [1000] },
];

// Runs every text of every field in the page (lesson: true for the lesson, false for Ionarium); per
// field the median and worst time (ms; the worst after the outliers' second timings), the outliers of
// the tier's rule (each timed twice more, its least time kept), the texts that threw, and the texts after which a marker element or a marker's
// script showed up. With `times`, each field's times as well.
function drive(page, fields, inputs, lesson, times = false) {
  return page.evaluate(([fields, inputs, lesson, MULTIPLE, FLOOR, keep]) => {
    const $ = (id) => document.getElementById(id);
    const key = (el) => () => el.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true }));
    const fire = (el) => () => el.dispatchEvent(new Event('input', { bubbles: true }));
    let n = 0, box = null;
    const spread = () => { n++; return () => (n * 0.6180339887) % 1; };
    // For each field: how a text is put in (untimed: the browser's own work, such as parsing a number
    // or an address), and the event the page answers (timed).
    const DRIVE = lesson ? {
      'practice answer': [(s) => { QW._t.setCur(QW._t.item(spread())); $('pIn').value = s; }, key($('pIn'))],
      'builder: own cation': [(s) => { $('cS').value = s; }, fire($('cS'))],
      'builder: own anion': [(s) => { $('aS').value = s; }, fire($('aS'))],
      'builder: charges': [(s) => { box = $(n++ % 2 ? 'cQ' : 'aQ'); box.value = s; }, () => fire(box)()],
      'address': [(s) => history.replaceState(null, '', '#' + s), () => window.dispatchEvent(new HashChangeEvent('hashchange'))],
    } : {
      'ion search': [(s) => { $('ionQ').value = s; }, fire($('ionQ'))],
      'converter': [(s) => { $('cIn').value = s; }, () => $('cForm').requestSubmit()],
      'flashcard answer': [(s) => {
        if ($('fcFb').querySelector('.okt, .badt')) key($('fcIn'))();
        $('fcIn').value = s;
      }, key($('fcIn'))],
      'worksheet number': [(s) => { $('shNo').value = s; }, fire($('shNo'))],
      'worksheet items': [(s) => { $('shCount').value = s; }, fire($('shCount'))],
      'address': [(s) => history.replaceState(null, '', '#' + (n++ % 2 ? 'convert=' + s : s)),
        () => window.dispatchEvent(new HashChangeEvent('hashchange'))],
    };
    const out = {};
    fields.forEach((f, k) => {
      (lesson ? QW : IW).open(f.tab);
      if (lesson && f.tab === 'builder' && !$('bCustom').checked) $('bCustom').click();
      const once = (s) => {
        DRIVE[f.name][0](s);
        const t = performance.now();
        DRIVE[f.name][1]();
        void document.documentElement.offsetHeight;
        return performance.now() - t;
      };
      const r = out[f.name] = { times: [], threw: [], injected: [] };
      for (const s of inputs[k]) {
        try {
          r.times.push(once(s));
        } catch (e) {
          r.times.push(0);
          r.threw.push([s.slice(0, 80), String(e)]);
        }
        if (document.querySelector('[data-fuzz]') || window.__fuzzHit) {
          r.injected.push(s.slice(0, 80));
          document.querySelectorAll('[data-fuzz]').forEach((e) => e.remove());
          window.__fuzzHit = undefined;
        }
      }
      // The outlier rule, each outlier timed twice more and its least time kept.
      const sorted = r.times.slice().sort((a, b) => a - b), m = sorted.length;
      r.median = m % 2 ? sorted[(m - 1) / 2] : (sorted[m / 2 - 1] + sorted[m / 2]) / 2;
      const limit = Math.max(MULTIPLE * r.median, FLOOR);
      r.slow = [];
      r.times.forEach((ms, i) => {
        if (ms <= limit) return;
        const best = Math.min(ms, once(inputs[k][i]), once(inputs[k][i]));
        r.times[i] = best;
        if (best > limit) r.slow.push([inputs[k][i].slice(0, 80), inputs[k][i].length, best]);
      });
      r.worst = Math.max(...r.times);
      r.total = r.times.reduce((a, x) => a + x, 0);
      if (!keep) delete r.times;
    });
    return out;
  }, [fields, inputs, lesson, fz.MULTIPLE, fz.FLOOR, times]);
}

module.exports = { LESSON_FIELDS, IONARIUM_FIELDS, drive };
