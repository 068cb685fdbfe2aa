// Saves a page's offline copy: the doctype, then the document as parsed before the UI touched it
// (window.__SRC__, taken by snapshot.js), as one HTML file under the given name.
function saveCopy(name) {
  var blob = new Blob(['<!DOCTYPE html>\n' + window.__SRC__], { type: 'text/html' });
  var a = document.createElement('a');
  // The object URL is kept: releasing it at once could cut the download short, and one copy of
  // the page per click is small.
  a.href = URL.createObjectURL(blob);
  a.download = name;
  document.body.appendChild(a);
  a.click();
  a.remove();
}

export { saveCopy };
