// Quiz. QZ stays empty until the quiz tab first opens.
var QZ = [];
var QG = [];
function newQuiz() {}
