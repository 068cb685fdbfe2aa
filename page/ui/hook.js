// Test hook: the one way automated checks reach the UI's internals.
window.QW = {
  open: openTab,
  _t: { build: build, item: item, QG: QG, sameCounts: sameCounts, counts: counts, normF: normF,
    useC: useC, useA: useA, setCur: setCur }
};
