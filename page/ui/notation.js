// Plain-text renderers, the UI's normaliser and the atom counter; tool lists.
var useC = CATS.filter(function (c) { return c.f !== 'H3O'; });
var useA = ANS.filter(function (a) { return ['H', 'S2', 'C', 'C2'].indexOf(a.f) < 0; });
function sameCounts() { return false; }
function counts() { return {}; }
function normF(s) { return String(s); }
