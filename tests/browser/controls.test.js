'use strict';
// Controls for every learner: the open tab in view on narrow windows and told to assistive technology,
// the Download menu by keyboard, quiz answers marked by more than colour. The accessibility tree is
// Chromium's own, read through its DevTools protocol.
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const { launch, openPage } = require('./lib');

let b;
before(async () => { b = await launch(); });
after(async () => { await b.close(); });

const TABS = ['builder', 'rules', 'valency', 'other', 'practice', 'mistakes', 'quiz'];

// The accessibility node of the first element that matches a selector.
async function axNode(page, cdp, sel) {
  const { result } = await cdp.send('Runtime.evaluate', { expression: `document.querySelector(${JSON.stringify(sel)})` });
  const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { objectId: result.objectId, fetchRelatives: false });
  const n = nodes[0];
  const props = {};
  for (const p of n.properties || []) props[p.name] = p.value.value;
  return { role: n.role && n.role.value, name: n.name ? n.name.value : '', props };
}

// Where the open tab lies in the strip: wholly in view or not, and the window's own scroll.
function stripState(page) {
  return page.evaluate(() => {
    const nav = document.querySelector('nav.tabs'), on = document.querySelector('.tab.on');
    const n = nav.getBoundingClientRect(), r = on.getBoundingClientRect();
    return { tab: on.dataset.tab, inView: r.left >= n.left - 0.5 && r.right <= n.right + 0.5,
      scrolls: nav.scrollWidth > nav.clientWidth, winX: window.scrollX };
  });
}

for (const width of [320, 390]) {
  test(`at ${width}px the open tab is scrolled wholly into the strip, however it was opened`, async () => {
    // Start-up with a fragment.
    for (const t of ['quiz', 'mistakes', 'builder']) {
      const page = await openPage(b.context, '#' + t, { viewport: { width, height: 700 } });
      const s = await stripState(page);
      assert.deepStrictEqual([s.tab, s.inView, s.scrolls, s.winX], [t, true, true, 0], 'start-up #' + t);
      await page.close();
    }
    const page = await openPage(b.context, '', { viewport: { width, height: 700 } });
    // A click, with the strip first scrolled the other way (the button's own click handler, not the
    // test driver's scrolling, must bring it in).
    for (const t of TABS.concat(TABS.slice().reverse())) {
      await page.evaluate((t) => {
        const nav = document.querySelector('nav.tabs'), i = Array.from(nav.children).findIndex((x) => x.dataset.tab === t);
        nav.scrollLeft = i < 3 ? nav.scrollWidth : 0;
        nav.children[i].click();
      }, t);
      assert.deepStrictEqual(await stripState(page), { tab: t, inView: true, scrolls: true, winX: 0 }, 'click ' + t);
    }
    // A fragment typed while the page is open, and the hook.
    for (const t of ['quiz', 'builder', 'practice']) {
      await page.evaluate((t) => { document.querySelector('nav.tabs').scrollLeft = t === 'quiz' ? 0 : 9999; location.hash = t; }, t);
      await page.waitForFunction((t) => document.querySelector('.tab.on').dataset.tab === t, t);
      assert.strictEqual((await stripState(page)).inView, true, 'hashchange ' + t);
    }
    await page.evaluate(() => { document.querySelector('nav.tabs').scrollLeft = 0; QW.open('quiz'); });
    assert.strictEqual((await stripState(page)).inView, true, 'QW.open');
    assert.deepStrictEqual(page.errors, []);
    await page.close();
  });
}

test('at 320px no select, input or button sticks out of its card, and no card scrolls sideways, with every pane filled', async () => {
  const page = await openPage(b.context, '', { viewport: { width: 320, height: 700 } });
  const FILL = {
    builder: async () => {
      await page.check('#bCustom');
      // The longest option of each list selected.
      await page.evaluate(() => ['bC', 'bA'].forEach((id) => {
        const s = document.getElementById(id);
        let k = 0;
        for (const o of s.options) if (o.text.length > s.options[k].text.length) k = o.index;
        s.value = String(k);
      }));
    },
    practice: async () => { await page.fill('#pIn', 'Al2SO43'); await page.click('#pCheck'); },
    quiz: async () => { await page.click('#quizBody .qo >> nth=0'); },
  };
  for (const t of TABS) {
    await page.click(`.tab[data-tab="${t}"]`);
    if (FILL[t]) await FILL[t]();
    const out = await page.evaluate(() => {
      const bad = [];
      for (const el of document.querySelectorAll('.pane:not([hidden]) :is(select, input, button)')) {
        const r = el.getBoundingClientRect(), c = el.closest('.sec').getBoundingClientRect();
        if (r.width === 0) continue;
        if (r.left < c.left || r.right > c.right) bad.push(`${el.id || el.className}: ${r.left}-${r.right} in ${c.left}-${c.right}`);
      }
      // Nor does any lesson grid or table: no card scrolls sideways.
      const sec = document.querySelector('.pane:not([hidden]) .sec');
      if (sec.scrollWidth > sec.clientWidth) bad.push(`card ${sec.scrollWidth} > ${sec.clientWidth}`);
      return bad;
    });
    assert.deepStrictEqual(out, [], t);
  }
  assert.deepStrictEqual(page.errors, []);
  await page.close();
});

test('the open tab is marked current for assistive technology; the tabs stay buttons in the tab order', async () => {
  const page = await openPage(b.context, '#practice');
  const cdp = await b.context.newCDPSession(page);
  const current = () => page.evaluate(() => Array.from(document.querySelectorAll('.tab'))
    .filter((x) => x.hasAttribute('aria-current')).map((x) => x.dataset.tab + '=' + x.getAttribute('aria-current')));
  assert.deepStrictEqual(await current(), ['practice=true']);
  // Every way of opening a tab moves the mark with the class.
  await page.click('.tab[data-tab="valency"]');
  assert.deepStrictEqual(await current(), ['valency=true']);
  await page.evaluate(() => { location.hash = 'quiz'; });
  await page.waitForFunction(() => document.querySelector('.tab.on').dataset.tab === 'quiz');
  assert.deepStrictEqual(await current(), ['quiz=true']);
  await page.evaluate(() => QW.open('rules'));
  assert.deepStrictEqual(await current(), ['rules=true']);
  // In the markup (and so in an offline copy) the first tab carries it.
  const fresh = await openPage(b.context);
  assert.deepStrictEqual(await fresh.evaluate(() => Array.from(document.querySelectorAll('[aria-current]')).map((x) => x.dataset.tab)), ['builder']);
  await fresh.close();
  // The accessibility tree: seven focusable buttons named by their labels in the "Sections" navigation.
  const nav = await axNode(page, cdp, 'nav.tabs');
  assert.deepStrictEqual([nav.role, nav.name], ['navigation', 'Sections']);
  for (const t of TABS) {
    const n = await axNode(page, cdp, `.tab[data-tab="${t}"]`);
    assert.deepStrictEqual([n.role, n.props.focusable], ['button', true], t);
  }
  // The tab order is unchanged: Tab walks the seven buttons in order, then reaches Download.
  await page.focus('.tab[data-tab="builder"]');
  const order = [];
  for (let i = 0; i < 7; i++) {
    await page.keyboard.press('Tab');
    order.push(await page.evaluate(() => document.activeElement.dataset.tab || document.activeElement.id));
  }
  assert.deepStrictEqual(order, TABS.slice(1).concat('dlBtn'));
  assert.deepStrictEqual(page.errors, []);
  await page.close();
});

test('Download menu by keyboard: it says whether it is open, Escape closes it, focus comes back to the button', async () => {
  const page = await openPage(b.context);
  const cdp = await b.context.newCDPSession(page);
  const state = async () => ({
    open: await page.evaluate(() => !document.getElementById('dlMenu').hidden),
    expanded: (await axNode(page, cdp, '#dlBtn')).props.expanded,
    focus: await page.evaluate(() => document.activeElement.id || document.activeElement.tagName),
  });
  assert.strictEqual(await page.evaluate(() => document.getElementById('dlBtn').getAttribute('aria-controls')), 'dlMenu');
  await page.focus('.tab[data-tab="quiz"]');
  await page.keyboard.press('Tab');
  assert.deepStrictEqual(await state(), { open: false, expanded: false, focus: 'dlBtn' });
  const steps = [
    // [key, state after]
    ['Enter', { open: true, expanded: true, focus: 'dlBtn' }],
    ['Tab', { open: true, expanded: true, focus: 'dlOffline' }],
    ['Escape', { open: false, expanded: false, focus: 'dlBtn' }],
    ['Escape', { open: false, expanded: false, focus: 'dlBtn' }],
    ['Space', { open: true, expanded: true, focus: 'dlBtn' }],
    ['Escape', { open: false, expanded: false, focus: 'dlBtn' }],
    ['Enter', { open: true, expanded: true, focus: 'dlBtn' }],
    ['Enter', { open: false, expanded: false, focus: 'dlBtn' }],
  ];
  for (const [key, want] of steps) {
    await page.keyboard.press(key);
    assert.deepStrictEqual(await state(), want, key);
  }
  // A download by keyboard leaves the focus on the button, the menu closed.
  await page.keyboard.press('Enter');
  await page.keyboard.press('Tab');
  const [dl] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Enter')]);
  assert.strictEqual(dl.suggestedFilename(), 'OVT_Quentor_Offline.html');
  assert.deepStrictEqual(await state(), { open: false, expanded: false, focus: 'dlBtn' });
  // A click elsewhere closes it too, and the button says so; Escape with the menu closed moves no focus.
  await page.click('#dlBtn');
  assert.strictEqual((await state()).expanded, true);
  await page.click('#pane-builder h2');
  assert.deepStrictEqual([(await state()).open, (await state()).expanded], [false, false]);
  await page.focus('#bC');
  await page.keyboard.press('Escape');
  assert.strictEqual((await state()).focus, 'bC');
  assert.deepStrictEqual(page.errors, []);
  await page.close();
});

test('quiz answers: a visible mark besides the colour, named for a screen reader, the verdict in a live region', async () => {
  const page = await openPage(b.context, '#quiz');
  const cdp = await b.context.newCDPSession(page);
  // A quiz of one known question, through the hook's generators, so that right and wrong picks are chosen.
  await page.evaluate(() => {
    const q = { q: 'Which?', o: ['NaCl', 'Na<sub>2</sub>Cl', 'NaCl<sub>2</sub>'], a: 'NaCl', why: 'One Na⁺ for one Cl⁻.' };
    for (let k = 0; k < 4; k++) QW._t.QG[k] = () => q;
  });
  await page.click('#quizNew');
  for (const [pick, verdict, marks] of [
    [2, 'Not quite. One Na⁺ for one Cl⁻.', [['✓', ' (right answer)'], null, ['✗', ' (your answer, wrong)']]],
    [0, 'Correct. One Na⁺ for one Cl⁻.', [['✓', ' (right answer)'], null, null]],
  ]) {
    // Before an answer no option carries a mark, and the feedback region is already there, empty.
    assert.strictEqual(await page.locator('#quizBody .qmk').count(), 0);
    assert.strictEqual((await axNode(page, cdp, '#quizBody .qfb')).props.live, 'polite');
    await page.click(`#quizBody .qo >> nth=${pick}`);
    const opts = await page.evaluate(() => Array.from(document.querySelectorAll('#quizBody .qo')).map((o) => {
      const m = o.querySelector('.qmk');
      const r = m && m.getBoundingClientRect();
      return { mark: m ? m.textContent : null, shown: !!m && r.width > 0 && r.height > 0,
        color: m ? getComputedStyle(m).color : null, cls: o.className };
    }));
    const COLOR = { '✓': 'rgb(30, 122, 67)', '✗': 'rgb(179, 38, 30)' };
    for (let i = 0; i < opts.length; i++) {
      const ax = await axNode(page, cdp, `#quizBody .qo:nth-child(${i + 1})`);
      // A formula with subscripts is named by its spoken form.
      const label = ['NaCl', 'Na 2 Cl', 'Na Cl 2'][i];
      if (marks[i]) {
        // Shown as a sign in green or red; read out as words, the sign itself hidden from the reader.
        assert.deepStrictEqual([opts[i].mark, opts[i].shown, opts[i].color], [marks[i][0], true, COLOR[marks[i][0]]], `${pick} ${i}`);
        assert.strictEqual(ax.name, label + marks[i][1]);
      } else {
        assert.deepStrictEqual([opts[i].mark, ax.name], [null, label], `${pick} ${i}`);
      }
    }
    assert.deepStrictEqual(opts.map((o) => o.cls), ['qo ok', 'qo', pick === 2 ? 'qo bad' : 'qo']);
    // The verdict stands in the polite live region, in words.
    assert.strictEqual(await page.evaluate(() => document.querySelector('#quizBody .qfb[aria-live="polite"] > p').textContent), verdict);
    await page.click('#quizBody .qfb > button');
  }
  assert.deepStrictEqual(page.errors, []);
  await page.close();
});
