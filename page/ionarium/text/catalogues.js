// Every language's catalogue, by language id.
import { CAT as en } from './en.js';
import { CAT as es } from './es.js';
import { CAT as fr } from './fr.js';
import { CAT as de } from './de.js';

export const CATALOGUES = { en: en, es: es, fr: fr, de: de };
