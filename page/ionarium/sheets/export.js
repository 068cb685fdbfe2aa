// A worksheet (one version or several) as files a learning platform imports: Moodle XML and GIFT
// (short-answer questions), a QTI 2.1 content package, and CSV, in one of Ionarium's languages. Each
// question carries every answer the page accepts: a formula with plain and with subscript digits; in
// English a name in US and UK spelling (and the older sulph- forms) and the other accepted name where
// there is one; in another language the names its converter reads back, and the English ones when the
// learner asks for English beside (sheets/names.js).
import * as notation from '../../notation.js';
import * as sheetGen from './gen.js';
import * as sheetNames from './names.js';
import * as alternatives from '../../alternatives.js';
import * as language from '../settings/language.js';
import * as T from '../text/t.js';
import { zip } from '../common/zip.js';
import { csv as csvText } from '../../shared/csv.js';

// Said after every item that may not exist as written: on the sheet, on the key and in every export.
// MAYBE is the English text; maybe(lang) the text in a language.
function maybe(lang) { return T.text('sheets.maybeNote', null, lang); }
var MAYBE = maybe('en');

// A formula as it prints: subscript counts, a hydrate's water count in plain digits.
function shown(f) {
  var at = f.indexOf('·');
  if (at < 0) return notation.uSub(f);
  var w = /^([0-9]*)(.*)$/.exec(f.slice(at + 1));
  return notation.uSub(f.slice(0, at)) + '·' + w[1] + notation.uSub(w[2]);
}

function uniq(list) {
  return list.filter(function (x, i) { return x && list.indexOf(x) === i; });
}

function note(it, lang) { return it.why ? ' (' + maybe(lang) + ')' : ''; }

// The language of an export and whether English names go beside: those given, else the page's.
function how(lang, en) {
  return { lang: lang || language.current(), en: en === undefined ? (lang ? false : language.withEnglish()) : !!en };
}

// A sheet as its exports name it: "4821B".
function sheetId(s) { return s.no + (s.ver || ''); }

// One item as a question, in lang (English beside when en): { title, text, answer, answers, exact, topic,
// dir }. exact: the answers differ by case (Co and CO are different formulas). The answer is the key's.
function question(s, it, i, sp, lang, en) {
  var h = how(lang, en), L = h.lang;
  var title = T.text('sheets.x.title', { sheet: sheetId(s), i: i + 1 }, L), n = sheetNames.names(it, L, sp, h.en);
  if (it.dir === 'nf') {
    var dots = it.f.indexOf('·') >= 0 ? [it.f.replace('·', '.'), it.f.replace('·', '*')] : [];
    var ask = n.en && n.en !== n.name ? T.text('sheets.x.formulaOfEn', { name: n.name, en: n.en }, L) : T.text('sheets.x.formulaOf', { name: n.name }, L);
    return { title: title, text: ask + note(it, L), answer: it.f,
      answers: uniq([it.f, shown(it.f), notation.uSub(it.f)].concat(dots, alternatives.sheetFormulas(it.f))), exact: true,
      topic: it.topic, dir: it.dir };
  }
  return { title: title, text: T.text('sheets.x.nameOf', { f: shown(it.f) }, L) + note(it, L), answer: n.name,
    answers: n.answers, exact: false, topic: it.topic, dir: it.dir };
}

// Every question of the given sheets, in order: [{ sheet, i, q }].
function questions(sheets, sp, lang, en) {
  var h = how(lang, en), out = [];
  sheets.forEach(function (s) {
    s.items.forEach(function (it, i) { out.push({ sheet: s, i: i, q: question(s, it, i, sp, h.lang, h.en) }); });
  });
  return out;
}

// The file name's stem: ionarium-sheet-4821-B, or ionarium-sheet-4821-A-D for all versions.
function stem(sheets) {
  var v = sheets.map(function (s) { return s.ver || 'A'; });
  return 'ionarium-sheet-' + sheets[0].no + '-' + (v.length > 1 ? v[0] + '-' + v[v.length - 1] : v[0]);
}

// Text for XML, in an element or an attribute: the markup characters escaped, and tabs and line breaks
// as character references, which no parser turns into a space or another line end.
function x(s) {
  return notation.esc(s).replace(/[\t\n\r]/g, function (c) { return '&#' + c.charCodeAt(0) + ';'; });
}

// The question bank category of a sheet, the same in Moodle XML and GIFT.
function category(s, lang) { return '$course$/Ionarium/' + T.text('sheets.x.sheet', { sheet: sheetId(s) }, lang); }

// In a Moodle short answer an asterisk stands for any run of characters, so an answer's own asterisk
// (the hydrate dot typed as *) is written \*.
function wild(a) { return String(a).replace(/\*/g, '\\*'); }

function moodle(sheets, sp, lang, en) {
  var w = how(lang, en), h = '<?xml version="1.0" encoding="UTF-8"?>\n<quiz>\n';
  sheets.forEach(function (s) {
    h += '<question type="category"><category><text>' + x(category(s, w.lang)) + '</text></category></question>\n';
    questions([s], sp, w.lang, w.en).forEach(function (e) {
      var q = e.q;
      h += '<question type="shortanswer">\n<name><text>' + x(q.title) + '</text></name>\n' +
        '<questiontext format="plain_text"><text>' + x(q.text) + '</text></questiontext>\n' +
        '<defaultgrade>1</defaultgrade>\n<penalty>0</penalty>\n<usecase>' + (q.exact ? 1 : 0) + '</usecase>\n' +
        q.answers.map(function (a) {
          return '<answer fraction="100" format="plain_text"><text>' + x(wild(a)) + '</text></answer>\n';
        }).join('') +
        '<tags><tag><text>' + x(q.topic) + '</text></tag><tag><text>' + x(q.dir) + '</text></tag></tags>\n</question>\n';
    });
  });
  return h + '</quiz>\n';
}

// GIFT marks ~ = # { } and :, each written with a backslash before it; in an answer, Moodle's asterisk
// as well (above).
function g(s) { return String(s).replace(/[~=#{}:]/g, '\\$&'); }

// GIFT has no way to mark a short answer case-sensitive: Moodle imports every one as not.
function giftCase(lang) { return T.text('sheets.x.giftCase', null, lang); }

function gift(sheets, sp, lang, en) {
  var w = how(lang, en);
  return '// ' + T.text('sheets.x.giftHead', { stem: stem(sheets) }, w.lang) + '\n// ' + giftCase(w.lang) + '\n' +
    sheets.map(function (s) {
      return '\n$CATEGORY: ' + category(s, w.lang) + '\n\n' + questions([s], sp, w.lang, w.en).map(function (e) {
        var q = e.q;
        return '::' + g(q.title) + '::' + g(q.text) + ' {' + q.answers.map(function (a) { return '=' + g(wild(a)); }).join(' ') + '}\n';
      }).join('\n');
    }).join('');
}

var QTI = 'http://www.imsglobal.org/xsd/imsqti_v2p1';
var XSI = 'http://www.w3.org/2001/XMLSchema-instance';

function ident(s, i) { return 'sheet-' + s.no + (s.ver || 'A') + '-' + (i < 9 ? '0' : '') + (i + 1); }

function qtiItem(id, q) {
  return '<?xml version="1.0" encoding="UTF-8"?>\n' +
    '<assessmentItem xmlns="' + QTI + '" xmlns:xsi="' + XSI + '" xsi:schemaLocation="' + QTI +
    ' http://www.imsglobal.org/xsd/qti/qtiv2p1/imsqti_v2p1.xsd" identifier="' + id + '" title="' + x(q.title) +
    '" adaptive="false" timeDependent="false">\n' +
    '<responseDeclaration identifier="RESPONSE" cardinality="single" baseType="string">\n' +
    '<correctResponse><value>' + x(q.answer) + '</value></correctResponse>\n<mapping defaultValue="0">\n' +
    q.answers.map(function (a) {
      return '<mapEntry mapKey="' + x(a) + '" mappedValue="1" caseSensitive="' + (q.exact ? 'true' : 'false') + '"/>\n';
    }).join('') + '</mapping>\n</responseDeclaration>\n' +
    '<outcomeDeclaration identifier="SCORE" cardinality="single" baseType="float"><defaultValue><value>0</value></defaultValue></outcomeDeclaration>\n' +
    '<itemBody><p>' + x(q.text) + '</p><p><textEntryInteraction responseIdentifier="RESPONSE" expectedLength="40"/></p></itemBody>\n' +
    '<responseProcessing template="http://www.imsglobal.org/question/qti_v2p1/rptemplates/map_response"/>\n' +
    '</assessmentItem>\n';
}

// The QTI 2.1 content package: imsmanifest.xml, one test and one file per item. Returns the zip's bytes
// and, for whoever checks it, the names of the files it holds.
function qti(sheets, sp, lang, en) {
  var w = how(lang, en), name = stem(sheets), files = [], refs = [];
  questions(sheets, sp, w.lang, w.en).forEach(function (e) {
    var id = ident(e.sheet, e.i);
    files.push({ name: 'items/' + id + '.xml', data: qtiItem(id, e.q), id: id });
    refs.push(id);
  });
  var test = '<?xml version="1.0" encoding="UTF-8"?>\n' +
    '<assessmentTest xmlns="' + QTI + '" xmlns:xsi="' + XSI + '" xsi:schemaLocation="' + QTI +
    ' http://www.imsglobal.org/xsd/qti/qtiv2p1/imsqti_v2p1.xsd" identifier="' + name + '" title="' + x(name) + '">\n' +
    '<testPart identifier="part" navigationMode="nonlinear" submissionMode="simultaneous">\n' +
    sheets.map(function (s) {
      return '<assessmentSection identifier="section-' + s.no + (s.ver || 'A') + '" title="' + x(T.text('sheets.x.sheet', { sheet: sheetId(s) }, w.lang)) + '" visible="true">\n' +
        s.items.map(function (it, i) {
          var id = ident(s, i);
          return '<assessmentItemRef identifier="' + id + '" href="items/' + id + '.xml"/>\n';
        }).join('') + '</assessmentSection>\n';
    }).join('') + '</testPart>\n</assessmentTest>\n';
  var manifest = '<?xml version="1.0" encoding="UTF-8"?>\n' +
    '<manifest xmlns="http://www.imsglobal.org/xsd/imscp_v1p1" xmlns:xsi="' + XSI + '" identifier="' + name + '-package"' +
    ' xsi:schemaLocation="http://www.imsglobal.org/xsd/imscp_v1p1 http://www.imsglobal.org/xsd/qti/qtiv2p1/qtiv2p1_imscpv1p2_v1p0.xsd">\n' +
    '<metadata><schema>QTIv2.1 Package</schema><schemaversion>1.0.0</schemaversion></metadata>\n<organizations/>\n<resources>\n' +
    '<resource identifier="' + name + '-test" type="imsqti_test_xmlv2p1" href="test.xml">\n<file href="test.xml"/>\n' +
    refs.map(function (id) { return '<dependency identifierref="' + id + '"/>\n'; }).join('') + '</resource>\n' +
    files.map(function (f) {
      return '<resource identifier="' + f.id + '" type="imsqti_item_xmlv2p1" href="' + f.name + '">\n<file href="' + f.name + '"/>\n</resource>\n';
    }).join('') + '</resources>\n</manifest>\n';
  var all = [{ name: 'imsmanifest.xml', data: manifest }, { name: 'test.xml', data: test }].concat(files);
  return { bytes: zip(all), names: all.map(function (f) { return f.name; }) };
}

// CSV: one row per item, a header row first, written by the pages' one CSV writer.
function csv(sheets, sp, lang, en) {
  var w = how(lang, en);
  var head = ['question', 'answer', 'topic', 'direction', 'version'].map(function (k) { return T.text('sheets.x.csv.' + k, null, w.lang); });
  return csvText([head].concat(questions(sheets, sp, w.lang, w.en).map(function (e) {
    return [e.q.text, e.q.answer, sheetGen.topicLabel(e.q.topic, w.lang), sheetGen.dirLabel(e.q.dir, w.lang), e.sheet.ver || 'A'];
  })));
}

// Characters XML 1.0 cannot hold.
var NOT_XML = /[\u0000-\u0008\u000B\u000C\u000E-\u001F\uFFFE\uFFFF]|[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?:^|[^\uD800-\uDBFF])[\uDC00-\uDFFF]/;

// The exports by id: { label, ext, type, make(sheets, spelling, lang, en) → text or bytes, or { err } for
// a sheet the format cannot carry; cased: formula answers are graded case-sensitively; note: what the
// pane says after the export; refuse: [{ re, why, instead }], the texts the format cannot carry safely,
// why, and the export that carries them }. label, note and why are in the chosen language (labelIn,
// noteIn and whyIn give them in another). lang: the export's language, the page's when not given; en:
// English names beside, as the page has it when no language is given.
var FORMATS = [
  { id: 'moodle', ext: '-moodle.xml', type: 'application/xml', write: moodle, cased: true, refuse: [
    { re: /\\/, why: 'moodleBackslash', instead: 'qti' },
    { re: NOT_XML, why: 'xml', instead: 'csv' }] },
  { id: 'gift', ext: '-gift.txt', type: 'text/plain', write: gift, cased: false, note: 'giftCase', refuse: [
    { re: /->/, why: 'arrow', instead: 'moodle' },
    { re: /\\/, why: 'giftBackslash', instead: 'qti' },
    { re: /[\r\n]/, why: 'break', instead: 'moodle' },
    { re: /^%/, why: 'percent', instead: 'moodle' }] },
  { id: 'qti', ext: '-qti.zip', type: 'application/zip', write: function (s, sp, lang, en) { return qti(s, sp, lang, en).bytes; },
    cased: true, refuse: [{ re: NOT_XML, why: 'xml', instead: 'csv' }] },
  { id: 'csv', ext: '.csv', type: 'text/csv', write: csv, cased: true, refuse: [] }
];
FORMATS.forEach(function (f) {
  var noteKey = f.note;
  f.labelIn = function (lang) { return T.text('sheets.x.label.' + f.id, null, lang); };
  f.noteIn = function (lang) { return noteKey ? T.text('sheets.x.' + noteKey, null, lang) : undefined; };
  Object.defineProperty(f, 'label', { enumerable: true, get: function () { return f.labelIn(); } });
  Object.defineProperty(f, 'note', { enumerable: true, get: function () { return f.noteIn(); } });
  f.refuse.forEach(function (r) {
    var whyKey = r.why;
    r.whyIn = function (lang) { return T.text('sheets.why.' + whyKey, null, lang); };
    Object.defineProperty(r, 'why', { enumerable: true, get: function () { return r.whyIn(); } });
  });
});

// Why a format cannot carry these sheets as they are, or '': the first text it refuses, said in the
// export's language.
function refused(f, sheets, sp, lang, en) {
  var w = how(lang, en), qs = questions(sheets, sp, w.lang, w.en);
  for (var k = 0; k < qs.length; k++) {
    var q = qs[k].q, texts = [q.title, q.text].concat(q.answers);
    for (var t = 0; t < texts.length; t++) {
      for (var r = 0; r < f.refuse.length; r++) {
        var rule = f.refuse[r];
        if (rule.re.test(texts[t])) {
          return T.text('sheets.x.refused', { format: f.labelIn(w.lang), item: T.text('sheets.x.item', { sheet: sheetId(qs[k].sheet), i: qs[k].i + 1 }, w.lang),
            text: texts[t], why: rule.whyIn(w.lang), instead: format(rule.instead).labelIn(w.lang) }, w.lang);
        }
      }
    }
  }
  return '';
}

FORMATS.forEach(function (f) {
  f.make = function (sheets, sp, lang, en) {
    var w = how(lang, en), why = refused(f, sheets, sp, w.lang, w.en);
    return why ? { err: why } : f.write(sheets, sp, w.lang, w.en);
  };
});

function format(id) {
  for (var i = 0; i < FORMATS.length; i++) if (FORMATS[i].id === id) return FORMATS[i];
  throw new Error('unknown export ' + id);
}

export { MAYBE, maybe, FORMATS, format, refused, question, questions, stem, shown, moodle, gift, qti, csv };
