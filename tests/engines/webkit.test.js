'use strict';
// WebKit tier: the shared walk of each page in WebKitGTK's MiniBrowser (run under xvfb-run).
require('./run')(require('./adapters/webkit'));
