const ENG = (function () {
'use strict';
/*@include engine/to-name.js*/
/*@include engine/to-formula.js*/
return {
  formulaToName: formulaToName, nameToFormula: nameToFormula,
  ionicFormula: null, unit: null, fHTML: null, ionHTML: null,
  CATS: [], ANS: [], EL: {}, ELN: {}, gcd: null, genCat: null, bare: null, acidOf: null,
  PRE: [], IDE: {}, NONMET: new Set(), FIXED: new Set(), QOK: {}
};
})();
