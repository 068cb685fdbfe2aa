// Flashcards in each of Ionarium's languages, from their page sources: the judge and the questions speak
// the chosen language and take its names (and the English ones when the learner accepts them), every
// text shown comes from the catalogue's cards section, and progress files stay the same in every language.
import { test } from 'node:test';
import assert from 'node:assert';
import { loadCards } from './ionarium-cards-lib.js';
import * as chem from '../../page/lang/chem.js';
import { LANGS } from '../../page/lang/langs.js';
import { CATALOGUES } from '../../page/ionarium/text/catalogues.js';
import * as language from '../../page/ionarium/settings/language.js';
import * as judge from '../../page/ionarium/cards/judge.js';

const { ENG, IONS, cardDeck: D, cardKinds: K, cardSched: S, cardStore: ST, cardFile: FILE, cardClass: CLS } = loadCards();
const card = (id) => { const c = D.byId(id); assert.ok(c, `no card ${id}`); return c; };
const plain = (s) => String(s).replace(/<[^>]+>/g, '');
const IDS = LANGS.map((l) => l.id);
const fold = (s) => String(s).normalize('NFC').toLowerCase().replace(/\s+/g, ' ').trim();

// A names table of the shape the language helpers write (row key: formula and charge), for a few rows;
// every other row and element keeps the chemistry interface's own answer.
const FAKE = {
  es: {
    el: { Fe: 'hierro', Na: 'sodio', Cl: 'cloro', Hg: 'mercurio', Co: 'cobalto', Zn: 'cinc' },
    ion: {
      'SO4 -2': { name: 'ion sulfato', bare: 'sulfato' }, 'SO3 -2': { name: 'ion sulfito', bare: 'sulfito' },
      'ClO -1': { name: 'ion hipoclorito', bare: 'hipoclorito' }, 'ClO2 -1': { name: 'ion clorito', bare: 'clorito' },
      'Fe 3': { name: 'ion hierro(III)', bare: 'hierro(III)', others: ['férrico'] },
      'Fe 2': { name: 'ion hierro(II)', bare: 'hierro(II)', others: ['ferroso'] },
      'Na 1': { name: 'ion sodio', bare: 'sodio' }, 'Cl -1': { name: 'ion cloruro', bare: 'cloruro' },
      'O -2': { name: 'ion óxido', bare: 'óxido' }, 'OH -1': { name: 'ion hidróxido', bare: 'hidróxido' },
      'S -2': { name: 'ion sulfuro', bare: 'sulfuro' },
    },
    CO: 'monóxido de carbono',
  },
  fr: {
    el: { Fe: 'fer', Na: 'sodium', Cl: 'chlore', Co: 'cobalt' },
    ion: {
      'SO4 -2': { name: 'ion sulfate', bare: 'sulfate' }, 'SO3 -2': { name: 'ion sulfite', bare: 'sulfite' },
      'Fe 3': { name: 'ion fer(III)', bare: 'fer(III)', others: ['ferrique'] },
      'Cl -1': { name: 'ion chlorure', bare: 'chlorure' },
    },
    CO: 'monoxyde de carbone',
  },
  de: {
    el: { Fe: 'Eisen', Na: 'Natrium', Cl: 'Chlor', Co: 'Cobalt' },
    ion: {
      'SO4 -2': { name: 'Sulfat-Ion', bare: 'Sulfat' }, 'SO3 -2': { name: 'Sulfit-Ion', bare: 'Sulfit' },
      'Fe 3': { name: 'Eisen(III)-Ion', bare: 'Eisen(III)' }, 'Cl -1': { name: 'Chlorid-Ion', bare: 'Chlorid' },
    },
    CO: 'Kohlenstoffmonoxid',
  },
};
const keyOf = (ion) => ion.f + ' ' + ion.q;
const fake = {
  elementName: (lang, sym) => (FAKE[lang] && FAKE[lang].el[sym]) || chem.elementName(lang, sym),
  ionName: (lang, ion) => {
    const n = FAKE[lang] && FAKE[lang].ion[keyOf(ion)];
    return n ? { name: n.name, bare: n.bare, others: n.others || [] } : chem.ionName(lang, ion);
  },
  nameOf: (lang, f) => (f === 'CO' && FAKE[lang] ? { name: FAKE[lang].CO, alts: [], type: 'covalent' } : chem.nameOf(lang, f)),
  // A typed name in the language (its table, folded) or in English.
  readIonName: (lang, text) => {
    const t = fold(text);
    const own = FAKE[lang] && IONS.find((i) => {
      const n = FAKE[lang].ion[keyOf(i)];
      return n && [n.name, n.bare].concat(n.others || []).map(fold).includes(t);
    });
    return own || chem.readIonName('en', text);
  },
};
const speech = (lang, english = false, c = fake) => ({ lang, english, chem: c });

// [language, English names accepted, card, typings, verdict: true for right, else the hint it earns]
const CASES = [
  ['es', false, 'fn:SO4:-2', ['sulfato', 'ion sulfato', '  SULFATO ', 'Ion  Sulfato'], true],
  ['es', false, 'fn:SO4:-2', ['sulfate', 'sulfate ion', 'sulphate'], /^Ese es el nombre en inglés: escribe el nombre en español\.$/],
  ['es', true, 'fn:SO4:-2', ['sulfate', 'sulfato', 'sulphate ion'], true],
  ['es', false, 'fn:SO4:-2', ['sulfito'], /^Ese es el nombre de SO.*Terminación equivocada: ‑ato tiene un O más que ‑ito\.$/],
  ['es', false, 'fn:ClO:-1', ['clorito'], /^Ese es el nombre de .*hipo‑…‑ito tiene un O menos que ‑ito\.$/],
  ['es', false, 'fn:S:-2', ['sulfato'], /^Ese es el nombre de .*contienen oxígeno \(todos salvo .*\); la mayoría de los demás aniones no, pero óxido, hidróxido.* sí\.$/],
  ['es', false, 'fn:O:-2', ['hidróxido'], /^Ese es el nombre de OH−\.$/],
  ['es', false, 'fn:Fe:3', ['hierro(III)', 'férrico', 'ion hierro(III)'], true],
  ['es', false, 'fn:Fe:3', ['iron(III)', 'ferric'], /nombre en inglés/],
  ['es', true, 'fn:Fe:3', ['iron(III)', 'ferric'], true],
  ['es', false, 'fn:Fe:3', ['hierro'], /^Este metal forma más de un ion: añade la carga en números romanos entre paréntesis\.$/],
  ['es', false, 'fn:Fe:3', ['hierro(3)', 'hierro (3+)'], /^Escribe la carga en números romanos: \(II\), \(III\), no \(2\), \(3\)\.$/],
  ['es', false, 'fn:Fe:3', ['ferroso'], /^Ese es el nombre de Fe/],
  ['es', false, 'fn:Na:1', ['sodio(I)'], /^Este elemento tiene una sola carga, así que su nombre no lleva número romano\.$/],
  ['es', false, 'fn:Na:1', ['xyz'], /^Un metal con una sola carga fija conserva el nombre del elemento\.$/],
  ['es', false, 'fn:Cl:-1', ['cloro'], /^Ese es el elemento; su anión termina en ‑uro/],
  ['es', false, 'nf:SO4:-2', ['SO4 2-', 'so₄²⁻'.toUpperCase()], true],
  ['es', false, 'nf:SO4:-2', ['SO4'], /^Un ion se escribe con su carga/],
  ['es', false, 'nf:SO4:-2', ['SO3 2-'], /^SO.* es el ion sulfito\. Terminación equivocada: ‑ato tiene un O más que ‑ito\.$/],
  ['es', false, 'nf:SO4:-2', ['so4 2-'], /^Las mayúsculas importan: .*\(Co es cobalto, CO es monóxido de carbono\)\.$/],
  ['es', false, 'nf:Fe:3', ['Fe 3-'], /^La fórmula es correcta, pero el signo no: los cationes son positivos\.$/],
  ['es', false, 'nf:Fe:3', ['Fe 2+'], /^La fórmula es correcta, pero la carga no: la da el número romano\.$/],
  ['es', false, 'mq:Fe', ['2+ 3+', 'II, III'], true],
  ['es', false, 'mq:Fe', ['3+'], /^Este metal forma más de un ion: da todas sus cargas\.$/],
  ['es', false, 'mq:Fe', ['2+ 3+ 4+'], /^No todas estas son cargas habituales de hierro\.$/],
  ['es', false, 'mq:Na', ['1+ 2+'], /^Este metal tiene una sola carga; por eso/],
  ['es', false, 'mq:Zn', ['2+ 1+'], /^Este metal tiene una sola carga habitual; por eso/],
  ['es', false, 'mq:Fe', ['two'], /^Escribe las cargas como números/],
  // French writes sulfate as English does: the name is its own, whether English names are accepted or not.
  ['fr', false, 'fn:SO4:-2', ['sulfate', 'ion sulfate'], true],
  ['fr', false, 'fn:Fe:3', ['fer(III)', 'ferrique'], true],
  ['fr', false, 'fn:Fe:3', ['iron(III)'], /^C’est le nom anglais : écris le nom en français\.$/],
  ['fr', false, 'fn:SO4:-2', ['sulfite'], /^C’est le nom de SO.*Mauvaise terminaison : ‑ate a un O de plus que ‑ite\.$/],
  ['fr', false, 'fn:Fe:3', ['fer'], /^Ce métal forme plusieurs ions : ajoute/],
  ['fr', false, 'mq:Fe', ['2+'], /^Ce métal forme plusieurs ions : donne toutes ses charges\.$/],
  ['de', false, 'fn:SO4:-2', ['Sulfat', 'sulfat', 'Sulfat-Ion'], true],
  ['de', false, 'fn:SO4:-2', ['sulfate'], /^Das ist der englische Name: Schreibe den deutschen Namen\.$/],
  ['de', true, 'fn:SO4:-2', ['sulfate'], true],
  ['de', false, 'fn:SO4:-2', ['Sulfit'], /^Sulfit ist SO.*Falsche Endung: ‑at hat ein O mehr als ‑it\.$/],
  ['de', false, 'fn:Fe:3', ['Eisen'], /^Eisen bildet mehr als ein Ion/],
  ['de', false, 'fn:Fe:3', ['Eisen(3)'], /^Schreibe die Ladung als römische Zahl/],
  ['de', false, 'nf:SO4:-2', ['SO3 2-'], /^SO.* ist das Sulfit-Ion\. Falsche Endung/],
  ['de', false, 'mq:Fe', ['2- 3-'], /^Metalle bilden positive Ionen/],
];

test('the judge in each language: a table of typings, each right or with the hint it earns in that language', () => {
  for (const [lang, english, id, typings, want] of CASES) {
    for (const t of typings) {
      const r = K.judge(card(id), t, speech(lang, english)), where = `${lang}${english ? '+en' : ''} ${id}: ${t}`;
      if (want === true) assert.deepStrictEqual(r, { ok: true }, where);
      else {
        assert.ok(r && r.ok === false, where + ' ' + JSON.stringify(r));
        assert.match(plain(r.hint), want, where);
      }
    }
  }
});

test('questions and answers in each language name the ion and the metal as the names table does', () => {
  const es = speech('es'), esEn = speech('es', true);
  assert.strictEqual(K.ask(card('nf:SO4:-2'), es), 'Escribe la fórmula, con su carga, del <b>ion sulfato</b>.');
  assert.strictEqual(plain(K.ask(card('fn:SO4:-2'), es)), 'Nombra el ion SO42−.');
  assert.strictEqual(K.ask(card('mq:Fe'), es), '¿Qué carga o cargas tiene el elemento <b>hierro</b> (Fe) en sus iones?');
  assert.strictEqual(K.answer(card('fn:Fe:3'), es), 'ion hierro(III)');
  assert.strictEqual(K.answer(card('fn:Fe:3'), esEn), 'ion hierro(III) (en inglés: iron(III) ion)');
  assert.strictEqual(plain(K.answer(card('mq:Fe'), es)), '2+ y 3+ (Fe2+ hierro(II), Fe3+ hierro(III))');
  assert.strictEqual(K.ask(card('nf:SO4:-2'), speech('de')), 'Schreibe die Formel mit Ladung für das <b>Sulfat-Ion</b>.');
  assert.strictEqual(K.ask(card('mq:Fe'), speech('fr')), 'Quelle charge ou quelles charges l’élément <b>fer</b> (Fe) prend-il dans ses ions ?');
  // English through the same path is today's English.
  assert.strictEqual(K.answer(card('fn:Fe:3'), speech('en', false, chem)), 'iron(III) ion (or ferric ion)');
  assert.strictEqual(K.ask(card('nf:SO4:-2'), speech('en', false, chem)), 'Write the formula, with its charge, of the <b>sulfate ion</b>.');
});

// The words a language's texts may show: its catalogue's, the chemistry interface's names of every
// element and ion in it, and the symbols of formulas.
function wordsOf(s) { return String(s).match(/\p{L}+/gu) || []; }
function allowed(lang) {
  const out = new Set();
  const add = (s) => wordsOf(s).forEach((w) => out.add(w.toLowerCase()));
  for (const v of Object.values(CATALOGUES[lang])) (typeof v === 'string' ? [v] : Object.values(v)).forEach(add);
  for (const s of Object.keys(ENG.EL)) { add(chem.elementName(lang, s)); out.add(s.toLowerCase()); }
  for (const ion of IONS.concat(ENG.ANS || [])) {
    const n = chem.ionName(lang, ion);
    [n.name, n.bare].concat(n.others).forEach(add);
    wordsOf(ion.f).forEach((w) => out.add(w.toLowerCase()));
  }
  const co = chem.nameOf(lang, 'CO');
  if (co) add(co.name);
  return out;
}
function strangers(text, ok) { return [...new Set(wordsOf(plain(text)).filter((w) => !ok.has(w.toLowerCase())))]; }

test('every question, answer and hint of every card, in every language, is made of its catalogue and its names', () => {
  for (const lang of IDS) {
    const ok = allowed(lang), sp = speech(lang, false, chem), bad = [];
    const check = (what, s) => { const w = strangers(s, ok); if (w.length) bad.push(`${what}: ${w.join(' ')} in “${plain(s)}”`); };
    for (const c of D.all()) {
      check(c.id + ' ask', K.ask(c, sp));
      check(c.id + ' answer', K.answer(c, sp));
      // Wrong typings of every kind a learner makes: junk, charges, the card's own formula without its charge,
      // in small letters and with the other sign, and the name and formula of each ion of the same first element.
      const first = (f) => (/^[A-Z][a-z]?/.exec(f) || [''])[0], sym = c.ion ? first(c.ion.f) : c.metal.s;
      const kin = IONS.filter((i) => first(i.f) === sym);
      const typings = ['xyz', '2+', '2- 3-', '1+ 2+ 3+ 4+', 'two', 'iron', 'iron(3)', 'iron(II)', 'sodium(I)', 'chlorine']
        .concat(c.ion ? [c.ion.f, c.ion.f.toLowerCase() + ' 2-', c.ion.f + ' ' + Math.abs(c.ion.q) + (c.ion.q > 0 ? '-' : '+')] : [])
        .concat(kin.map((i) => ENG.bare(i.n)), kin.map((i) => fake.ionName(lang, i).bare), kin.map((i) => i.f + ' ' + Math.abs(i.q) + (i.q > 0 ? '+' : '-')));
      for (const t of typings) {
        const r = K.judge(c, t, sp);
        if (r && !r.ok) check(`${c.id} “${t}”`, r.hint);
      }
    }
    assert.deepStrictEqual(bad.slice(0, 10), [], lang);
  }
});

test('the cards catalogue section: every key in all four languages, with no parameter English lacks and the plural forms Intl.PluralRules knows', () => {
  const params = (v) => [...new Set((typeof v === 'string' ? [v] : Object.values(v)).join(' ').match(/\{[A-Za-z0-9_]+\}/g) || [])].sort();
  const keys = (lang) => Object.keys(CATALOGUES[lang]).filter((k) => k.startsWith('cards.')).sort();
  assert.ok(keys('en').length > 100);
  for (const lang of IDS) {
    assert.deepStrictEqual(keys(lang), keys('en'), lang);
    const forms = new Intl.PluralRules(lang).resolvedOptions().pluralCategories;
    for (const k of keys(lang)) {
      const v = CATALOGUES[lang][k], en = CATALOGUES.en[k];
      // A value takes no parameter English does not take. It may leave one out: a plural value may name its
      // count in some forms only ("1 missed card"), and a language whose article or elision would depend on
      // the name put in says "this metal" instead ("Este metal forma más de un ion", not "Hierro forma…").
      assert.deepStrictEqual(params(v).filter((p) => !params(en).includes(p)), [], `${lang} ${k}`);
      if (typeof v !== 'string') {
        assert.ok(v.other, `${lang} ${k}: no other form`);
        for (const f of Object.keys(v)) assert.ok(forms.includes(f), `${lang} ${k}: ${f} is no plural form of ${lang}`);
      }
    }
  }
});

test('the line above the card and the verdict in each language: its catalogue\'s words, its plural forms', () => {
  const K1 = { due: 1, fresh: 1, waiting: 1, held: 0, next: 1 }, K5 = { due: 5, fresh: 0, waiting: 3, held: 2, next: 4 };
  assert.strictEqual(S.dueLine(K5, 'ahead', 'es'),
    '5 pendientes ahora · 0 nuevas · 3 tarjetas falladas vuelven tras unas cuantas tarjetas · próximo repaso dentro de 4 días · ' +
    'esta tarjeta se practica antes de su día; la pendiente viene después');
  assert.strictEqual(S.dueLine(K1, null, 'es'), '1 pendiente ahora · 1 nueva · 1 tarjeta fallada vuelve tras unas cuantas tarjetas · próximo repaso mañana');
  // French counts 0 as one.
  assert.match(S.dueLine({ due: 0, fresh: 0, waiting: 0, held: 0, next: null }, null, 'fr'), /^0 à revoir maintenant · 0 nouvelle$/);
  for (const lang of IDS) {
    const ok = allowed(lang);
    for (const k of [K1, K5]) {
      for (const why of [null, 'ahead', 'new', 'due']) assert.deepStrictEqual(strangers(S.dueLine(k, why, lang), ok), [], lang);
    }
  }
  const t = new Date(2026, 2, 10, 12).getTime(), sc = S.build([['nf:Na:1', t, 'Na+', 1]], 0.9, t);
  assert.match(S.verdict(sc, 'nf:Na:1', 'de'), /^Fach 2 von 5; wieder fällig (morgen|in \d+ Tagen)\.$/);
  assert.strictEqual(S.verdict(sc, 'nf:Na:1', 'en'), S.verdict(sc, 'nf:Na:1'));
});

test('a progress file is the same in every language, and its refusals and the class view speak the teacher\'s language', () => {
  const noon = (d) => new Date(2026, 2, d, 12).getTime(), t = noon(10);
  const p = { ...ST.fresh(), name: 'Ana', rev: [['nf:Na:1', noon(8), 'Na+', 1], ['fn:Fe:3', noon(9), 'hierro(III)', 1]] };
  const made = IDS.map((lang) => { language.choose(lang); return FILE.make(p, t); });
  try {
    assert.deepStrictEqual(new Set(made).size, 1, 'one file whatever the language');
    language.choose('es');
    const torn = FILE.parse(made[0].slice(0, -3), 10, (id) => !!D.byId(id), t);
    assert.strictEqual(torn.err, 'Este archivo está dañado: no es JSON legible.');
    assert.strictEqual(FILE.refusal(torn, 'en'), 'This file is damaged: it is not readable JSON.');
    assert.strictEqual(FILE.refusal(torn, 'de'), 'Diese Datei ist beschädigt: Sie ist kein lesbares JSON.');
    const files = [{ file: 'ana.json', text: made[0], size: 1 }, { file: 'ana2.json', text: made[0], size: 1 },
      { file: 'torn.json', text: made[0].slice(0, -3), size: 1 }];
    const res = CLS.tally(files, t);
    const html = CLS.html(res), csv = CLS.csv(res);
    assert.match(html, /<h3 id="cvLearners">Por alumno<\/h3>/);
    assert.match(html, /<bdi>ana2\.json<\/bdi>: El mismo archivo que <bdi>ana\.json<\/bdi>\./);
    assert.match(html, /<bdi>torn\.json<\/bdi>: Este archivo está dañado/);
    assert.match(csv, /^\uFEFF?"Alumno","Archivo","Tarjetas sabidas",/);
    const ok = allowed('es');
    assert.deepStrictEqual(strangers(html.replace(/<bdi>[^<]*<\/bdi>/g, '').replace(/<[^>]*>/g, ' '), ok), []);
    // The same tally drawn again in another language: the teacher switched.
    language.choose('fr');
    assert.match(CLS.html(res), /<bdi>ana2\.json<\/bdi>: Le même fichier que <bdi>ana\.json<\/bdi>\..*<bdi>torn\.json<\/bdi>: Ce fichier est endommagé/s);
    assert.deepStrictEqual(D.SETS.map((s) => s.label), ['Ions monoatomiques', 'Ions polyatomiques', 'Métaux à charge variable', 'Tous les ions']);
  } finally {
    language.choose('en');
  }
  assert.deepStrictEqual(D.SETS.map((s) => s.label), ['Monatomic ions', 'Polyatomic ions', 'Variable-charge metals', 'All ions']);
});

test('the judge speaks the page\'s language when given none', () => {
  language.choose('es');
  try {
    assert.strictEqual(judge.speech().lang, 'es');
    assert.match(K.judge(card('mq:Fe'), 'two').hint, /^Escribe las cargas/);
  } finally {
    language.choose('en');
  }
  assert.match(K.judge(card('mq:Fe'), 'two').hint, /^Type the charges/);
});
