# The page build's module check: each case edits a copy of a frame and its files, assembles it, and
# expects either success or a failure whose message names the file, the missing name and the fix.
# Usage: cmake -DASSEMBLE=<assemble.cmake> -DPAGE=<page dir> -DFIXTURE=<fixture dir> -DWORK=<scratch dir> -P check.cmake
cmake_minimum_required(VERSION 3.16)

set(failures 0)

# Copies dir to WORK/name, applies the replacements (triples file|old|new, joined by |; \\n stands
# for a line end and <sc> for a semicolon),
# assembles entry and checks the outcome: "ok", or a regular expression the error must match.
function(run_case name dir entry edits expect)
  set(root "${WORK}/${name}")
  file(REMOVE_RECURSE "${root}")
  file(COPY "${dir}/" DESTINATION "${root}")
  string(REPLACE "|" ";" edits "${edits}")
  list(LENGTH edits n)
  set(i 0)
  while(i LESS n)
    math(EXPR j "${i} + 1")
    math(EXPR k "${i} + 2")
    list(GET edits ${i} file)
    list(GET edits ${j} old)
    list(GET edits ${k} new)
    foreach(v old new)
      string(REPLACE "\\n" "\n" ${v} "${${v}}")
      string(REPLACE "<sc>" ";" ${v} "${${v}}")
    endforeach()
    file(READ "${root}/${file}" text)
    string(FIND "${text}" "${old}" at)
    if(at EQUAL -1)
      message(SEND_ERROR "${name}: the case's text is not in ${file}: ${old}")
      return()
    endif()
    string(REPLACE "${old}" "${new}" text "${text}")
    file(WRITE "${root}/${file}" "${text}")
    math(EXPR i "${i} + 3")
  endwhile()
  execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${root} -DENTRY=${entry} -DOUT=${root}/out.html -P ${ASSEMBLE}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # CMake wraps long messages; read them as one line.
  string(REGEX REPLACE "[ \n]+" " " err "${err}")
  if(expect STREQUAL "ok")
    if(NOT rc EQUAL 0)
      message(SEND_ERROR "${name}: expected the page to build, got: ${err}")
    endif()
  elseif(rc EQUAL 0)
    message(SEND_ERROR "${name}: expected the build to fail with \"${expect}\", but it built")
  elseif(NOT err MATCHES "${expect}")
    message(SEND_ERROR "${name}: expected \"${expect}\", got: ${err}")
  else()
    message(STATUS "${name}: fails as expected")
  endif()
endfunction()

# The fixture: two scripts, a data table, two modules.
run_case(fixture-in-order "${FIXTURE}" frame.html "" ok)
run_case(fixture-wrong-order "${FIXTURE}" frame.html
  "frame.html|/*@include mod/first.js*/\\n/*@include mod/second.js*/|/*@include mod/second.js*/\\n/*@include mod/first.js*/"
  "page: mod/second.js needs first, which mod/first.js gives only after it: move the include of mod/first.js above the include of mod/second.js in frame.html")
run_case(fixture-name-nobody-gives "${FIXTURE}" frame.html
  "frame.html|/*@include mod/first.js*/\\n|"
  "page: mod/second.js needs first, which no earlier file gives")
run_case(fixture-table-in-a-later-script "${FIXTURE}" frame.html
  "frame.html|/*@include table.js*/\\n||frame.html|})()<sc>|/*@include table.js*/\\n})()<sc>"
  "page: mod/first.js needs TABLE, which table.js gives only after it")
run_case(fixture-use-not-listed "${FIXTURE}" frame.html
  "mod/second.js|var n = first.size()<sc>|var n = first.size() + TABLE.length<sc>"
  "page: mod/second.js uses TABLE but does not list it")
run_case(fixture-call-differs "${FIXTURE}" frame.html
  "mod/second.js|})(first)<sc>|})()<sc>"
  "page: mod/second.js is called with \\(\\) but takes \\(first\\)")
run_case(fixture-not-a-module "${FIXTURE}" frame.html
  "mod/second.js|var second = (function (first) {|var second = (function () {\\nvar first = 1<sc>"
  "page: mod/second.js is neither a module")
run_case(fixture-name-given-twice "${FIXTURE}" frame.html
  "mod/second.js|var second =|var first ="
  "page: mod/second.js gives first, which an earlier file already gives")

# The real lesson: the tabs need the quiz, and the engine's converters need its tables.
run_case(lesson-nav-before-quiz "${PAGE}" index.html
  "index.html|/*@include ui/quiz.js*/\\n/*@include ui/nav.js*/|/*@include ui/nav.js*/\\n/*@include ui/quiz.js*/"
  "page: ui/nav.js needs quiz, which ui/quiz.js gives only after it: move the include of ui/quiz.js above the include of ui/nav.js in index.html")
run_case(lesson-converter-before-tables "${PAGE}" index.html
  "engine.js|/*@include engine/compose.js*/\\n/*@include engine/to-name.js*/|/*@include engine/to-name.js*/\\n/*@include engine/compose.js*/"
  "page: engine/to-name.js needs compose, which engine/compose.js gives only after it: move the include of engine/compose.js above the include of engine/to-name.js in engine.js")
run_case(ionarium-without-dom "${PAGE}" ionarium/index.html
  "ionarium/index.html|/*@include ui/dom.js*/\\n|"
  "page: ionarium/ui/ionpane.js needs dom, which no earlier file gives")
