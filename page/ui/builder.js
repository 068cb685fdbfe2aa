// Criss-cross builder.
function build() { return null; }
