'use strict';
// quentor.exe's resources: the version information, the manifest and the icon, read back under
// Wine through the Windows API (resinfo.exe), and the generated icon file checked image by image.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const zlib = require('zlib');
const { createPrefix, winPath } = require('./prefix');

const EXE = process.env.QUENTOR_EXE;
const ICO = process.env.QUENTOR_ICO;
const RESINFO = process.env.QUENTOR_WINE_RESINFO;
const VERSION = process.env.QUENTOR_VERSION;

// Windows 7, 8, 8.1, and 10 and 11 (which share one entry).
const SUPPORTED_OS = [
  '{35138B9A-5D96-4FBD-8E2D-A2440225F93A}',
  '{4A2F28E3-53B9-4441-BA9C-D69D4A4A6E38}',
  '{1F676C76-80E1-4239-95BB-83D0F6D0DA78}',
  '{8E0F7A12-BFB3-4FE8-B9A5-48FD50A15A9A}',
];

// ---- The icon file, decoded here. ----

function unfilterPng(raw, w, h) {
  const stride = w * 4;
  const out = Buffer.alloc(stride * h);
  for (let y = 0; y < h; y++) {
    const f = raw[y * (stride + 1)];
    for (let x = 0; x < stride; x++) {
      const v = raw[y * (stride + 1) + 1 + x];
      const a = x >= 4 ? out[y * stride + x - 4] : 0;
      const b = y ? out[(y - 1) * stride + x] : 0;
      const c = x >= 4 && y ? out[(y - 1) * stride + x - 4] : 0;
      const p = a + b - c;
      const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const pred = [0, a, b, Math.floor((a + b) / 2), pa <= pb && pa <= pc ? a : pb <= pc ? b : c][f];
      assert.ok(pred !== undefined, 'unknown PNG filter ' + f);
      out[y * stride + x] = (v + pred) & 0xff;
    }
  }
  return out;
}

function crc32(buf) {
  let c = ~0;
  for (const byte of buf) {
    c ^= byte;
    for (let k = 0; k < 8; k++) c = (c >>> 1) ^ (0xedb88320 & -(c & 1));
  }
  return ~c >>> 0;
}

function decodePng(img) {
  assert.ok(img.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a])));
  const chunks = {};
  for (let at = 8; at < img.length;) {
    const len = img.readUInt32BE(at);
    const type = img.toString('latin1', at + 4, at + 8);
    assert.equal(img.readUInt32BE(at + 8 + len), crc32(img.subarray(at + 4, at + 8 + len)), 'CRC of ' + type);
    chunks[type] = Buffer.concat([chunks[type] || Buffer.alloc(0), img.subarray(at + 8, at + 8 + len)]);
    at += 12 + len;
  }
  assert.ok(chunks.IEND, 'no IEND chunk');
  const w = chunks.IHDR.readUInt32BE(0), h = chunks.IHDR.readUInt32BE(4);
  assert.deepEqual([...chunks.IHDR.subarray(8)], [8, 6, 0, 0, 0], '8-bit RGBA, not interlaced');
  const raw = zlib.inflateSync(chunks.IDAT); // checks the stream and its Adler-32 too
  assert.equal(raw.length, h * (1 + 4 * w));
  return { w, h, rgba: unfilterPng(raw, w, h) };
}

function decodeBmp(img) {
  assert.equal(img.readUInt32LE(0), 40, 'BITMAPINFOHEADER');
  const w = img.readInt32LE(4), h = img.readInt32LE(8) / 2; // colour and mask rows together
  assert.equal(img.readUInt16LE(14), 32, 'bits per pixel');
  assert.equal(img.readUInt32LE(16), 0, 'uncompressed');
  const maskStride = Math.ceil(w / 32) * 4;
  assert.equal(img.length, 40 + w * h * 4 + maskStride * h);
  const rgba = Buffer.alloc(w * h * 4);
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      const src = 40 + ((h - 1 - y) * w + x) * 4; // bottom-up, BGRA
      const dst = (y * w + x) * 4;
      rgba[dst] = img[src + 2];
      rgba[dst + 1] = img[src + 1];
      rgba[dst + 2] = img[src];
      rgba[dst + 3] = img[src + 3];
      const mask = (img[40 + w * h * 4 + (h - 1 - y) * maskStride + (x >> 3)] >> (7 - (x & 7))) & 1;
      assert.equal(mask, rgba[dst + 3] === 0 ? 1 : 0, `mask at ${x},${y} disagrees with alpha`);
    }
  }
  return { w, h, rgba };
}

function readIco(buf) {
  assert.equal(buf.readUInt16LE(0), 0);
  assert.equal(buf.readUInt16LE(2), 1, 'an icon, not a cursor');
  const images = [];
  for (let i = 0, n = buf.readUInt16LE(4); i < n; i++) {
    const e = 6 + 16 * i;
    const size = buf[e] || 256;
    assert.equal(buf[e + 1] || 256, size, 'square');
    assert.equal(buf.readUInt16LE(e + 6), 32, 'bits per pixel in the directory');
    const img = buf.subarray(buf.readUInt32LE(e + 12), buf.readUInt32LE(e + 12) + buf.readUInt32LE(e + 8));
    const png = img.readUInt32BE(0) === 0x89504e47;
    const pic = png ? decodePng(img) : decodeBmp(img);
    assert.deepEqual([pic.w, pic.h], [size, size], 'image size differs from its directory entry');
    images.push({ size, png, bytes: img, ...pic });
  }
  return images;
}

const ico = fs.readFileSync(ICO);
const images = readIco(ico);

test('the icon holds every usual size, PNG only for the largest', () => {
  assert.deepEqual(images.map((i) => i.size), [16, 20, 24, 32, 40, 48, 64, 256]);
  for (const i of images) assert.equal(i.png, i.size === 256, `${i.size} px stored as ${i.png ? 'PNG' : 'bitmap'}`);
});

test('each image draws the program icon: a blue tile, a white cation and a pale anion, clear corners', () => {
  // Points in the drawing's 128-unit square and the colour that covers the whole pixel around them
  // there (the discs only from 32 px on, where a pixel is small enough to fall inside them).
  const probes = [
    { at: [0.5, 0.5], rgba: [0, 0, 0, 0], what: 'corner outside the rounded tile' },
    { at: [127.5, 127.5], rgba: [0, 0, 0, 0], what: 'opposite corner' },
    { at: [64, 114], rgba: [0x1f, 0x4f, 0xd1, 255], what: 'tile below the arrows' },
    { at: [28, 46], rgba: [255, 255, 255, 255], what: 'cation disc beside its plus sign', from: 32 },
    { at: [90, 46], rgba: [0xe8, 0xee, 0xfc, 255], what: 'anion disc below its minus sign', from: 32 },
    { at: [38, 36], rgba: [0x1f, 0x4f, 0xd1, 255], what: 'middle of the plus sign', from: 64 },
  ];
  for (const img of images) {
    for (const p of probes) {
      if (img.size < (p.from || 0)) continue;
      const x = Math.floor((p.at[0] * img.size) / 128), y = Math.floor((p.at[1] * img.size) / 128);
      const o = (y * img.size + x) * 4;
      const got = [...img.rgba.subarray(o, o + 4)];
      assert.deepEqual(p.rgba[3] === 0 ? [got[3]] : got, p.rgba[3] === 0 ? [0] : p.rgba, `${img.size} px: ${p.what}`);
    }
  }
});

test('quentor.exe carries each image of the icon unchanged', () => {
  const exe = fs.readFileSync(EXE);
  for (const img of images) assert.ok(exe.indexOf(img.bytes) >= 0, `${img.size} px image missing from quentor.exe`);
});

// ---- The resources as Windows reads them. ----

test('read back through the Windows API under Wine', async (t) => {
  const wp = createPrefix('resources');
  t.after(() => wp.close());
  wp.boot();
  const r = wp.wine([RESINFO, winPath(EXE)]);
  assert.equal(r.status, 0, 'resinfo: ' + r.stderr);
  const lines = r.stdout.split(/\r?\n/).filter(Boolean);
  const values = (kind) => lines.filter((l) => l.startsWith(kind + ' ')).map((l) => l.slice(kind.length + 1));

  await t.test('version information: company, product, one version number throughout', () => {
    const strings = Object.fromEntries(values('string').map((s) => [s.slice(0, s.indexOf('=')), s.slice(s.indexOf('=') + 1)]));
    assert.equal(strings.CompanyName, 'Orvanta');
    assert.equal(strings.ProductName, 'Quentor');
    assert.equal(strings.FileVersion, VERSION);
    assert.equal(strings.ProductVersion, VERSION);
    assert.equal(strings.OriginalFilename, 'quentor.exe');
    assert.match(strings.FileDescription, /\S/);
    assert.match(strings.LegalCopyright, /Orvanta/);
    assert.deepEqual(values('translation'), ['0409 1200'], 'US English, Unicode');
    // file and product version, file type VFT_APP (1), file OS VOS_NT_WINDOWS32 (0x40004)
    assert.deepEqual(values('fixed'), [`${VERSION}.0 ${VERSION}.0 1 ${0x40004}`]);
  });

  await t.test('manifest: runs as the invoking user, declares Windows 7 to 11', () => {
    assert.deepEqual(values('runlevel'), ['1 0'], 'as invoker, no UI access');
    assert.deepEqual(values('supportedOS').sort(), [...SUPPORTED_OS].sort());
    const manifest = decodeURIComponent(values('manifest')[0] || '');
    assert.match(manifest, /<requestedExecutionLevel level="asInvoker" uiAccess="false"\/>/);
  });

  await t.test('icon: one program icon whose every size loads at that size', () => {
    assert.deepEqual(values('icons'), ['1']);
    assert.deepEqual(values('icon'), [16, 24, 32, 48, 64, 256].map((s) => `${s} ${s}x${s}`));
  });
});
