// Flashcards: reads a typed answer forgivingly, judges it and picks one short hint for a wrong one.
// Each judge takes the card's ion or metal, the typed text and the language it speaks (a `speech`:
// { lang, english (whether English names are accepted too), chem (the chemistry interface, lang/chem.js) });
// null for an empty answer, else { ok, hint } with the hint in HTML in that language. The card kinds
// (kinds.js) say which judge a card takes.
import { IONS, ENG } from '../../shared/globals.js';
import * as notation from '../../notation.js';
import * as reader from '../../reader.js';
import * as alternatives from '../../alternatives.js';
import * as chem from '../../lang/chem.js';
import * as t from '../text/t.js';
import * as language from '../settings/language.js';

var esc = notation.esc, ionHTML = ENG.ionHTML, bare = ENG.bare, uSub = notation.uSub, uChg = notation.uChg;
var readIon = reader.ionReadings, normName = reader.ionName, readCharges = reader.readCharges;
var raw = t.raw;

var text = notation.txt;
function plainChg(q) { return Math.abs(q) + (q > 0 ? '+' : '−'); }
function cap(s) { return s.charAt(0).toUpperCase() + s.slice(1); }

// The language the flashcards speak now: the learner's settings.
function speech() { return { lang: language.current(), english: language.withEnglish(), chem: chem }; }
function say(sp, key, params) { return t.html('cards.' + key, params, sp.lang); }

// A typed name or one of the language's names as they are compared outside English: lower case,
// single spaces.
function fold(s) { return text(s).normalize('NFC').toLowerCase().replace(/[\s\u0085]+/g, ' ').trim(); }

// An ion's names in the language: { name, bare, others }.
function ionNames(sp, ion) { return sp.chem.ionName(sp.lang, ion); }
function elementName(sp, sym) { return sp.chem.elementName(sp.lang, sym); }
// Names joined as a list in the language ("a, b and c").
function list(sp, w) {
  if (sp.lang === 'en') return w.length > 1 ? w.slice(0, -1).join(', ') + ' and ' + w[w.length - 1] : w.join('');
  return new Intl.ListFormat(sp.lang, { type: 'conjunction' }).format(w);
}

// The names an ion answers to in English: every name the ion table shows for it, and its other names (alt).
function namesOf(ion) {
  var out = reader.ionNames(ion);
  (ion.alt || []).forEach(function (n) { var x = reader.ionName(n); if (out.indexOf(x) < 0) out.push(x); });
  return out;
}
// The names an ion answers to in another language, folded: its name, its bare name and its other names.
function ownNames(sp, ion) {
  var n = ionNames(sp, ion);
  return [n.name, n.bare].concat(n.others || []).map(fold);
}
// The formulas an ion answers to, as the reader reads them: its own and its other writings (altf).
function formulasOf(ion) {
  return alternatives.ionFormulas(ion).map(reader.ionFormula);
}

// Ending of the last word of an ion's English name: its oxygen prefix, stem and suffix. The endings tell
// which ions of a family hold more oxygen; the hint then says it with the endings of the language.
function ending(name) {
  var w = bare(name).split(' ').pop();
  var m = /^(per|hypo)?(.*?)(ate|ite|ide)?$/.exec(w);
  return { pre: m[1] || '', stem: m[2], suf: m[3] || '', rest: bare(name).split(' ').slice(0, -1).join(' ') };
}
var SUFFIX = {
  'ate>ite': 'end.ateIte',
  'ite>ate': 'end.iteAte',
  'perate>ate': 'end.per',
  'ate>perate': 'end.per',
  'hypoite>ite': 'end.hypo',
  'ite>hypoite': 'end.hypo'
};
// The ions whose names end in -ide although they hold oxygen (oxide, hydroxide, peroxide...).
var IDE_O = IONS.filter(function (i) { return /ide ion$/.test(i.n) && /O(?![a-z])/.test(i.f); });
// The ions whose names end in -ate or -ite (a Roman numeral after it aside) although they hold no oxygen
// (thiocyanate...).
var ATE_NO_O = IONS.filter(function (i) { return /(ate|ite)(\([IV]+\))? ion$/.test(i.n) && !/O(?![a-z])/.test(i.f); });
function named(sp, ions) { return list(sp, ions.map(function (i) { return ionNames(sp, i).bare; })); }
// What tells the wanted ion from the one given instead: the charge, or the ending of the name; '' when
// neither does.
function unlike(sp, want, got) {
  if (want.f === got.f) return say(sp, 'sameAtoms');
  var a = ending(want.n), b = ending(got.n);
  if (a.stem !== b.stem || a.rest !== b.rest || !a.suf || !b.suf) return '';
  var key = a.pre + a.suf + '>' + b.pre + b.suf;
  if (SUFFIX[key]) return say(sp, SUFFIX[key]);
  if (a.suf === 'ide' && b.suf === 'ide') return say(sp, 'end.bothIde');
  if (a.suf === 'ide' || b.suf === 'ide') {
    return ATE_NO_O.length ? say(sp, 'end.ideBut', { noO: named(sp, ATE_NO_O), withO: named(sp, IDE_O) })
      : say(sp, 'end.ide', { withO: named(sp, IDE_O) });
  }
  return say(sp, 'end.order');
}
function also(why) { return why ? ' ' + why : ''; }

function findIon(f, q) {
  for (var i = 0; i < IONS.length; i++) if (IONS[i].f === f && (q === null || IONS[i].q === q)) return IONS[i];
  return null;
}
function ionByName(nm) {
  for (var i = 0; i < IONS.length; i++) if (namesOf(IONS[i]).indexOf(nm) >= 0) return IONS[i];
  return null;
}

// Card kind 1: the name is shown, the formula with its charge is typed.
// An ion kept whole of one metal (Hg2 2+): its element's symbol, how many atoms, and the charge of each;
// null for any other ion.
function wholeMetal(ion) {
  if (!ion.whole || ion.t !== 'cation') return null;
  var c = notation.counts(ion.f), s = Object.keys(c)[0];
  return { s: s, n: c[s], q: ion.q / c[s] };
}

function judgeFormula(ion, typed, sp) {
  sp = sp || speech();
  var reads = readIon(typed), wants = formulasOf(ion), want = wants[0];
  if (!reads.length) return null;
  for (var i = 0; i < reads.length; i++) if (wants.indexOf(reads[i].f) >= 0 && reads[i].q === ion.q) return { ok: true };
  var same = reads.filter(function (r) { return wants.indexOf(r.f) >= 0; })[0];
  var w = wholeMetal(ion);
  if (same && same.q === null) return { ok: false, hint: say(sp, 'hint.noCharge') };
  if (same && (same.q > 0) !== (ion.q > 0)) return { ok: false, hint: say(sp, ion.q > 0 ? 'hint.signCation' : 'hint.signAnion') };
  if (same && w) {
    // Mercury(I): the numeral is the charge of each atom, not of the pair.
    return { ok: false, hint: say(sp, 'hint.pair', { n: w.n, s: w.s, f: raw(uSub(ion.f)), q: notation.sgn(w.q), total: notation.sgn(ion.q) }) };
  }
  if (same) return { ok: false, hint: say(sp, ion.k === 'tm' ? 'hint.chargeTm' : 'hint.charge') };
  // One atom of a pair with the charge of one atom (Hg+ for mercury(I)): no such ion.
  if (w && reads.some(function (r) { return r.f === w.s && (r.q === w.q || r.q === null); })) {
    return { ok: false, hint: say(sp, 'hint.never', { Name: cap(ionNames(sp, ion).bare), one: raw(uSub(w.s) + uChg(w.q)),
      ion: raw(ionHTML(ion)), n: w.n, s: w.s, q: notation.sgn(w.q) }) };
  }
  var low = reads.filter(function (r) { return r.f.toLowerCase() === want.toLowerCase(); })[0];
  if (low) {
    var co = sp.chem.nameOf(sp.lang, 'CO');
    return { ok: false, hint: say(sp, 'hint.caps', { co: elementName(sp, 'Co'), CO: co ? co.name : 'CO' }) };
  }
  for (var j = 0; j < reads.length; j++) {
    var other = findIon(reads[j].f, reads[j].q) || findIon(reads[j].f, null);
    if (other && other !== ion) {
      return { ok: false, hint: say(sp, 'hint.isThe', { ion: raw(ionHTML(other)), name: ionNames(sp, other).name }) + also(unlike(sp, ion, other)) };
    }
  }
  return { ok: false, hint: generic(sp, ion) };
}

function generic(sp, ion) {
  if (ion.k === 'poly') return say(sp, 'gen.poly');
  if (ion.k === 'tm') return say(sp, 'gen.tm');
  if (ion.t === 'anion') return say(sp, 'gen.anion');
  var el = ENG.EL[ion.f];
  if (el && el.m === 'Metal') return say(sp, 'gen.metal');
  return say(sp, 'gen.cation');
}

// Card kind 2: the formula with its charge is shown, the name is typed: a name of the language, or an
// English one where the learner accepts English names too (an English name otherwise earns a hint that
// says so). In English the reader's forgiving reading of names is the judge's.
function judgeName(ion, typed, sp) {
  sp = sp || speech();
  if (!text(typed).trim()) return null;
  var en = sp.lang === 'en', nm = en ? normName(typed) : fold(typed);
  if (en ? namesOf(ion).indexOf(nm) >= 0 : ownNames(sp, ion).indexOf(nm) >= 0) return { ok: true };
  if (!en && namesOf(ion).indexOf(normName(typed)) >= 0) {
    return sp.english ? { ok: true } : { ok: false, hint: say(sp, 'name.english', { name: ionNames(sp, ion).bare }) };
  }
  var read = en ? null : sp.chem.readIonName(sp.lang, typed);
  if (read === ion) return { ok: true };
  var sym = ion.t === 'cation' ? (/^[A-Z][a-z]?/.exec(ion.f) || [''])[0] : '';
  var el = sym ? ENG.EL[sym] : null;
  var elName = el ? fold(elementName(sp, sym)) : '';
  var m = en ? /^([a-z]+)\((.*)\)$/.exec(nm) : /^(.+?) ?\((.*)\)$/.exec(nm);
  if (ion.k === 'tm' && elName) {
    // For a pair kept whole (mercury(I)) the numeral is the charge of each atom, not of the ion.
    var each = wholeMetal(ion) ? 'Each' : '';
    var El = cap(elementName(sp, sym));
    if (nm === elName) return { ok: false, hint: say(sp, 'name.more' + each, { Name: El }) };
    if (m && m[1] === elName && /^[0-9+\-−]+$/.test(m[2])) return { ok: false, hint: say(sp, 'name.digits' + each) };
    if (m && m[1] === elName && reader.romanValue(m[2]) > 0) {
      return { ok: false, hint: say(sp, 'name.roman', { name: elementName(sp, sym), ion: raw(ionHTML(ion)),
        q: plainChg(ion.q / notation.counts(ion.f)[el.s]) }) };
    }
  }
  if (ion.k === 'mono' && ion.t === 'cation' && m && m[1] === elName) {
    return { ok: false, hint: say(sp, 'name.' + oneCharge([ion]), { Name: cap(elementName(sp, sym)) }) };
  }
  var other = en ? ionByName(nm) : read;
  if (other && other !== ion) {
    return { ok: false, hint: say(sp, 'name.is', { Name: cap(ionNames(sp, other).bare), ion: raw(ionHTML(other)) }) + also(unlike(sp, ion, other)) };
  }
  if (ion.t === 'anion' && ion.k === 'mono' && ENG.EL[ion.f] && nm === fold(elementName(sp, ion.f))) {
    return { ok: false, hint: say(sp, 'name.element') };
  }
  return { ok: false, hint: generic(sp, ion) };
}

// How a metal of one charge has it: by its periodic group only one (sodium); else one common charge
// (silver, whose rare silver(II) fluoride schools do not name).
function oneCharge(ions) {
  return ions.every(function (i) { return i.bygroup; }) ? 'only' : 'common';
}

// Card kind 3: a metal is shown, its charge or charges are typed.
function judgeCharges(metal, typed, sp) {
  sp = sp || speech();
  if (!text(typed).trim()) return null;
  var got = readCharges(typed), want = metal.charges;
  var name = elementName(sp, metal.s), Name = cap(name);
  if (got === null || !got.length) return { ok: false, hint: say(sp, 'charges.type') };
  if (got.some(function (c) { return c.neg; })) return { ok: false, hint: say(sp, 'charges.neg') };
  var mags = got.map(function (c) { return c.mag; }).filter(function (v, i, a) { return a.indexOf(v) === i; });
  var missing = want.filter(function (q) { return mags.indexOf(q) < 0; });
  var extra = mags.filter(function (q) { return want.indexOf(q) < 0; });
  if (!missing.length && !extra.length) return { ok: true };
  if (!extra.length) return { ok: false, hint: say(sp, 'charges.every', { Name: Name }) };
  if (want.length === 1) {
    return { ok: false, hint: metal.set === 'tm' ? say(sp, 'charges.oneIon', { name: name })
      : say(sp, 'charges.' + oneCharge(metal.ions), { Name: Name }) };
  }
  if (!missing.length) return { ok: false, hint: say(sp, 'charges.notAll', { name: name }) };
  return { ok: false, hint: say(sp, 'charges.numerals') };
}

// The right answers, as HTML: the ion with its charge; its name (in English with the traditional one,
// in another language with the English name where the learner accepts English names); the charges of a
// metal with its ions.
function answerFormula(ion) { return ionHTML(ion); }
function answerName(ion, sp) {
  sp = sp || speech();
  if (sp.lang !== 'en') {
    var n = ionNames(sp, ion).name;
    return sp.english && n !== ion.n ? say(sp, 'answer.english', { name: n, en: ion.n }) : esc(n);
  }
  // The traditional -ous/-ic or bi- name, where there is one, stands beside the name.
  var alt = ion.old && ((ion.k === 'tm' && /ous|ic/.test(ion.old)) ||
    (ion.t === 'anion' && /^bi/.test(ion.old))) ? [normName(ion.old)] : [];
  return alt.length ? say(sp, 'answer.old', { name: ion.n, old: alt[0] }) : esc(ion.n);
}
function answerCharges(x, sp) {
  sp = sp || speech();
  return say(sp, 'answer.charges', {
    charges: x.charges.map(function (q) { return plainChg(q); }).join(t.text('cards.and', null, sp.lang)),
    ions: raw(x.ions.map(function (i) { return ionHTML(i) + ' ' + esc(ionNames(sp, i).bare); }).join(', '))
  });
}

export { judgeFormula, judgeName, judgeCharges, answerFormula, answerName, answerCharges, readIon, readCharges,
  normName, namesOf, formulasOf, speech, fold };
