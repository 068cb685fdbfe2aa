function nameToFormula() { return null; }
