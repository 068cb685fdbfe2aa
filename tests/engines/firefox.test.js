'use strict';
// Firefox tier: the shared walk of each page in Firefox ESR.
require('./run')(require('./adapters/firefox'));
