// Practice drill.
var cur = null;
function item() { return null; }
function setCur(it) { cur = it; }
