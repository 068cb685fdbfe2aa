// Hands the page's settings (language, English names, spelling) the flashcards' store that keeps them,
// then has each read its stored choice: a module may have asked for one before the store was handed.
import * as keep from '../settings/keep.js';
import * as local from '../cards/local.js';
import * as cardStore from '../cards/store.js';
import * as language from '../settings/language.js';
import * as spelling from '../settings/spelling.js';

keep.use({ here: local.here, setting: cardStore.setting });
language.load();
spelling.load();
