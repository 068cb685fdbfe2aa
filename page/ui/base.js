// Element lookups: every lookup of the UI goes through these two.
function $(sel, root) { return (root || document).querySelector(sel); }
function $$(sel, root) { return Array.prototype.slice.call((root || document).querySelectorAll(sel)); }

// What the tools take from the engine.
var ionicFormula = ENG.ionicFormula, unit = ENG.unit, fHTML = ENG.fHTML, ionHTML = ENG.ionHTML;
var CATS = ENG.CATS, ANS = ENG.ANS, EL = ENG.EL, gcd = ENG.gcd, bare = ENG.bare;
