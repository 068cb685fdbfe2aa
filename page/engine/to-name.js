function formulaToName() { return null; }
