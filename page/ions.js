const IONS = [
];
