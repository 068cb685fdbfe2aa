'use strict';
// The shared walk of each page in Chromium, so that all three engines run the very same steps.
require('./run')(require('./adapters/chromium'));
