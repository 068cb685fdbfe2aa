'use strict';
// Ionarium's walk: still to be written. Its sections (ion table, naming rules, converter, flashcards,
// worksheets), the converter, storage across a reload and print media go here as a table of steps
// like the lesson's, once those sections exist on the page.
const path = require('path');
const { pathToFileURL } = require('url');

const FILE = process.env.QUENTOR_IONARIUM || path.join(__dirname, '..', '..', '..', 'build', 'ionarium', 'index.html');

module.exports = {
  name: 'ionarium', file: FILE, url: pathToFileURL(FILE).href,
  ready: () => document.readyState === 'complete',
  steps: [],
  skip: () => 'the Ionarium walk is not written yet',
};
