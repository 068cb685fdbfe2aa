// The document as parsed, before any script changes it: the offline copy saves exactly this. The UI's
// entry imports this module first, so it runs before every other module of the script.
window.__SRC__ = document.documentElement.outerHTML;
