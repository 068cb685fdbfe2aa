'use strict';
// Ionarium's flashcards in Spanish, in Chromium: three cards answered, a progress file refused, the class
// view of two learners' files; every word the pane shows is a word of the Spanish catalogue or a name the
// chemistry interface gives in Spanish; back in English, the pane is today's English again.
const { test } = require('node:test');
const assert = require('node:assert');
const path = require('path');
const { launch, open } = require('./ionarium-cards-lib');

const ROOT = path.join(__dirname, '..', '..');
const words = (s) => String(s).match(/\p{L}+/gu) || [];

// The words Ionarium may show in a language: its catalogue's, and the chemistry interface's names of every
// element and ion in it (formula symbols too); the page's own sources answer.
async function allowed(lang) {
  await import(path.join(ROOT, 'tests', 'engine', 'lib.js'));
  const { CATALOGUES } = await import(path.join(ROOT, 'page', 'ionarium', 'text', 'catalogues.js'));
  const chem = await import(path.join(ROOT, 'page', 'lang', 'chem.js'));
  const { ENG, IONS } = await import(path.join(ROOT, 'tests', 'engine', 'lib.js'));
  const out = new Set();
  const add = (s) => words(s).forEach((w) => out.add(w.toLowerCase()));
  for (const v of Object.values(CATALOGUES[lang])) (typeof v === 'string' ? [v] : Object.values(v)).forEach(add);
  for (const s of Object.keys(ENG.EL)) { add(chem.elementName(lang, s)); out.add(s.toLowerCase()); }
  for (const ion of IONS.concat(ENG.ANS || [])) {
    const n = chem.ionName(lang, ion);
    [n.name, n.bare].concat(n.others).forEach(add);
    add(ion.f);
  }
  const co = chem.nameOf(lang, 'CO');
  if (co) add(co.name);
  return { words: out, catalogue: CATALOGUES[lang] };
}

// Two learners' progress files and a torn one, made by the page's own sources.
function classFiles() {
  const { cardFile, cardStore } = require('../engine/ionarium-cards-lib.js').loadCards();
  const day = 86400000, now = Date.now();
  const make = (name, back) => cardFile.make({ ...cardStore.fresh(), name, rev: [['nf:SO4:-2', now - back * day, 'SO4 2-', 1],
    ['fn:Na:1', now - back * day + 1000, 'x', 0]] }, now);
  return [['ana.json', make('Ana', 1)], ['ben.json', make('Ben', 30)], ['torn.json', make('Cleo', 2).slice(0, -5)]]
    .map(([name, text]) => ({ name, mimeType: 'application/json', buffer: Buffer.from(text) }));
}

// Every text the pane shows: what is rendered (names from files, isolated in <bdi>, left out), the
// options of its selects, and its placeholders and labels for assistive technology (but the spoken forms
// of formulas, role="img", which the spoken texts of formulas give).
const shown = (page) => page.evaluate(() => {
  const pane = document.getElementById('pane-cards');
  const out = [];
  pane.querySelectorAll('[placeholder], [aria-label]:not([role="img"])').forEach((e) => out.push(e.getAttribute('placeholder') || '', e.getAttribute('aria-label') || ''));
  pane.querySelectorAll('option').forEach((o) => out.push(o.textContent));
  // innerText of the live pane says what is rendered; the <bdi> runs are names from files.
  const bdi = Array.from(pane.querySelectorAll('bdi')).map((e) => e.innerText);
  let text = pane.innerText;
  for (const b of bdi) text = text.split(b).join(' ');
  out.push(text);
  return out.join('\n');
});

test('in Spanish, three cards answered and the class view read: every word shown is Spanish or a chemical name', async () => {
  const { words: es } = await allowed('es');
  const b = await launch();
  try {
    const page = await open(b.context, 'cards');
    await page.waitForFunction(() => document.getElementById('fcQ').textContent !== '');
    await page.evaluate(() => window.IW.lang.language.choose('es'));
    assert.strictEqual(await page.textContent('#pane-cards h2'), 'Tarjetas: aprende los iones');
    await page.selectOption('#fcKind', 'mq');
    // Three cards: right, wrong, right; the charges of a metal from the ion table of the page.
    const charges = await page.evaluate(() => {
      const out = {};
      for (const i of IONS) {
        const m = /^([A-Z][a-z]?)([0-9]*)$/.exec(i.f);
        if (i.t !== 'cation' || !m || i.k === 'poly' || !ENG.EL[m[1]] || ENG.EL[m[1]].m !== 'Metal') continue;
        (out[m[1]] = out[m[1]] || []).push(i.q / (m[2] ? +m[2] : 1));
      }
      return out;
    });
    for (const wrong of [false, true, false]) {
      const q = await page.textContent('#fcQ');
      assert.match(q, /^¿Qué carga o cargas tiene el elemento .* \([A-Z][a-z]?\) en sus iones\?$/);
      const sym = /\(([A-Z][a-z]?)\)/.exec(q)[1];
      await page.fill('#fcIn', wrong ? '7+' : [...new Set(charges[sym])].map((c) => c + '+').join(' '));
      await page.press('#fcIn', 'Enter');
      const fb = await page.textContent('#fcFb');
      assert.match(fb, wrong ? /^No del todo\. .*Respuesta: .*Vuelve a la caja 1/ : /^Correcto: .*Caja 2 de 5; próximo repaso .*Pulsa Intro para la siguiente tarjeta\.$/);
      const strange = words(await shown(page)).filter((w) => !es.has(w.toLowerCase()));
      assert.deepStrictEqual([...new Set(strange)], [], `after ${q}`);
      await page.press('#fcIn', 'Enter');
    }
    assert.match(await page.textContent('#fcDue'), /pendientes? ahora · \d+ nuevas?/);

    // A file that is not a progress file, refused in Spanish; then the class view of three files.
    await page.setInputFiles('#fcFile', { name: 'x.json', mimeType: 'application/json', buffer: Buffer.from('[1]') });
    await page.waitForSelector('#fcLoadMsg .badt');
    assert.match(await page.textContent('#fcLoadMsg'), /^No se ha cargado: x\.json\. Este no es un archivo de progreso de estas tarjetas\. Tu progreso no ha cambiado\.$/);
    await page.click('#fcClass summary');
    await page.setInputFiles('#cvFiles', classFiles());
    await page.waitForSelector('#cvOut table');
    const view = await page.textContent('#cvOut');
    assert.match(view, /2 alumnos de 3 archivos · 1 omitidos?\./);
    assert.match(view, /Por alumno.*Por ion/s);
    const strange = words(await shown(page)).filter((w) => !es.has(w.toLowerCase()));
    assert.deepStrictEqual([...new Set(strange)], [], 'the class view');

    // The teacher switches to German: the view and the card follow at once; English gives today's texts back.
    await page.evaluate(() => window.IW.lang.language.choose('de'));
    assert.match(await page.textContent('#cvOut'), /Pro Person.*Pro Ion/s);
    assert.match(await page.textContent('#fcQ'), /^Welche Ladung oder Ladungen hat .* in seinen Ionen\?$/);
    await page.evaluate(() => window.IW.lang.language.choose('en'));
    assert.strictEqual(await page.textContent('#pane-cards h2'), 'Flashcards: learn the ions');
    assert.match(await page.textContent('#fcQ'), /^Which charge or charges does .* take in its ions\?$/);
    assert.strictEqual(await page.getAttribute('#fcIn', 'placeholder'), 'e.g. 2+ 3+');
    assert.match(await page.textContent('#cvOut'), /Per learner.*Per ion/s);
    assert.deepStrictEqual(page.errors, []);
  } finally {
    await b.close();
  }
});
