const ELS = [
];
