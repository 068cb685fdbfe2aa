// Downloads made by the pages: a file of the given name, type and text (or bytes), and a page's
// offline copy, which is the doctype, then the document as parsed before the UI touched it
// (window.__SRC__, taken by snapshot.js).
function saveFile(name, data, type) {
  var a = document.createElement('a');
  // The object URL is kept: releasing it at once could cut the download short, and one file per
  // click is small.
  a.href = URL.createObjectURL(new Blob([data], { type: type }));
  a.download = name;
  document.body.appendChild(a);
  a.click();
  a.remove();
}

// Given a language id, the copy's lang attribute names it.
function saveCopy(name, lang) {
  var src = window.__SRC__;
  if (lang) src = src.replace(/^<html lang="[^"]*"/, '<html lang="' + lang + '"');
  saveFile(name, '<!DOCTYPE html>\n' + src, 'text/html');
}

export { saveFile, saveCopy };
