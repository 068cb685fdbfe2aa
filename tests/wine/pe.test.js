'use strict';
// Reads the cross-built quentor.exe as a file: a windowed program that needs no DLL beyond those
// every Windows has, carrying both assembled pages byte for byte.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');

const exe = fs.readFileSync(process.env.QUENTOR_EXE);
const page = fs.readFileSync(process.env.QUENTOR_PAGE);
const companion = fs.readFileSync(process.env.QUENTOR_IONARIUM);

// DLLs that ship with every supported Windows (msvcrt.dll is the system's own C runtime).
const SYSTEM_DLLS = new Set(['kernel32.dll', 'user32.dll', 'advapi32.dll', 'shell32.dll', 'msvcrt.dll', 'ntdll.dll']);

function readPE(buf) {
  assert.equal(buf.toString('latin1', 0, 2), 'MZ');
  const pe = buf.readUInt32LE(0x3c);
  assert.equal(buf.toString('latin1', pe, pe + 4), 'PE\0\0');
  const coff = pe + 4;
  const sectionCount = buf.readUInt16LE(coff + 2);
  const optSize = buf.readUInt16LE(coff + 16);
  const opt = coff + 20;
  const magic = buf.readUInt16LE(opt);
  assert.ok(magic === 0x20b || magic === 0x10b, 'unknown optional header');
  const dirs = opt + (magic === 0x20b ? 112 : 96);
  const sections = [];
  for (let i = 0, s = opt + optSize; i < sectionCount; i++, s += 40) {
    sections.push({ va: buf.readUInt32LE(s + 12), size: Math.max(buf.readUInt32LE(s + 8), buf.readUInt32LE(s + 16)),
      raw: buf.readUInt32LE(s + 20) });
  }
  const at = (rva) => {
    const s = sections.find((x) => rva >= x.va && rva < x.va + x.size);
    assert.ok(s, 'address outside every section: ' + rva);
    return s.raw + rva - s.va;
  };
  const cstr = (off) => buf.toString('latin1', off, buf.indexOf(0, off));

  const imports = [];
  const importRva = buf.readUInt32LE(dirs + 8);
  if (importRva) {
    for (let d = at(importRva); buf.readUInt32LE(d + 12) !== 0; d += 20) imports.push(cstr(at(buf.readUInt32LE(d + 12))));
  }
  return { subsystem: buf.readUInt16LE(opt + 68), imports, delayImportRva: buf.readUInt32LE(dirs + 13 * 8) };
}

const pe = readPE(exe);

test('built for the windowed (GUI) subsystem, so no console opens', () => {
  assert.equal(pe.subsystem, 2);
});

test('imports only system DLLs', () => {
  assert.ok(pe.imports.length > 0);
  for (const dll of pe.imports) assert.ok(SYSTEM_DLLS.has(dll.toLowerCase()), 'imports ' + dll);
  assert.equal(pe.delayImportRva, 0, 'has delay-loaded imports');
});

test('carries the lesson and the Ionarium page byte for byte', () => {
  assert.ok(exe.indexOf(page) >= 0, 'the lesson is missing');
  assert.ok(exe.indexOf(companion) >= 0, 'the Ionarium page is missing');
});
