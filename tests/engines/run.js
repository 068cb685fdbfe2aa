'use strict';
// Registers the walk of every page for one engine: one test per page, each in a fresh browser.
const { test } = require('node:test');
const { walk } = require('./walk');

const PAGES = [require('./pages/lesson'), require('./pages/ionarium'), require('./pages/ionarium-es')];

module.exports = function run(adapter) {
  for (const page of PAGES) {
    test(`${page.name} walk`, async () => {
      const b = adapter();
      try {
        await b.start();
        await walk(b, page);
      } finally {
        await b.stop();
      }
    });
  }
};
