# Assembles a page from its frame (page/index.html for the lesson, page/ionarium/index.html for Ionarium): every line that consists of an include marker,
#   <!--@include path-->   or   /*@include path*/
# is replaced by the named file (path relative to page/), whose own markers are expanded in turn.
#
# Before that, the scripts' modules are checked. A script file is either a data table,
#   const NAME = [          (gives NAME, needs nothing)
# or a module,
#   var NAME = (function (A, B) {
#   'use strict';
#   ...
#   })(A, B);
# which gives NAME and needs A and B. Each needed name must be given by an earlier file of the same
# script, by an earlier script, or (for files included inside a module) by that module's own needs and
# earlier files included inside it; the call repeats the parameter list; and a file uses no other
# file's name (NAME.member) that it does not list. A failure names the file, the name and the include
# to move.
# Usage: cmake -DSRC=<page dir> [-DENTRY=<frame, default index.html>] -DOUT=<file> -P assemble.cmake
cmake_minimum_required(VERSION 3.16)

function(expand text depth result)
  if(depth GREATER 8)
    message(FATAL_ERROR "page: includes nested too deep")
  endif()
  string(REGEX MATCHALL "(<!--|/\\*)@include [A-Za-z0-9_./-]+(-->|\\*/)" markers "${text}")
  foreach(m IN LISTS markers)
    string(REGEX REPLACE "^(<!--|/\\*)@include ([A-Za-z0-9_./-]+)(-->|\\*/)$" "\\2" rel "${m}")
    if(NOT EXISTS "${SRC}/${rel}")
      message(FATAL_ERROR "page: missing include ${rel}")
    endif()
    file(READ "${SRC}/${rel}" part)
    string(REGEX REPLACE "\n+$" "" part "${part}")
    math(EXPR next "${depth} + 1")
    expand("${part}" ${next} part)
    string(REPLACE "${m}" "${part}" text "${text}")
  endforeach()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# ---- Module check ----

set(ID "[A-Za-z_][A-Za-z0-9_]*")

# Reads the head and tail of one script file: sets <prefix>_KIND (module or data), _NAME, _PARAMS (a list).
function(js_shape rel prefix)
  file(READ "${SRC}/${rel}" text)
  string(REGEX REPLACE "^(//[^\n]*\n|\n)+" "" code "${text}")
  if(code MATCHES "^(var|const) (${ID}) = \\(function \\(([^)]*)\\) {\n'use strict';\n")
    set(name "${CMAKE_MATCH_2}")
    string(REGEX REPLACE "[ \t\n]" "" params "${CMAKE_MATCH_3}")
    if(NOT code MATCHES "\n}\\)\\(([^)]*)\\);\n*$")
      message(FATAL_ERROR "page: ${rel} must end with the call of its module, })(${params});")
    endif()
    string(REGEX REPLACE "[ \t\n]" "" args "${CMAKE_MATCH_1}")
    if(NOT args STREQUAL params)
      message(FATAL_ERROR "page: ${rel} is called with (${args}) but takes (${params}); the two lists must be the same")
    endif()
    string(REPLACE "," ";" params "${params}")
    set(${prefix}_KIND module PARENT_SCOPE)
  elseif(code MATCHES "^const (${ID}) = \\[\n")
    set(name "${CMAKE_MATCH_1}")
    set(params "")
    set(${prefix}_KIND data PARENT_SCOPE)
  else()
    message(FATAL_ERROR "page: ${rel} is neither a module (var NAME = (function (NEEDS) { 'use strict'; ... })(NEEDS);) "
      "nor a data table (const NAME = [ ... ];)")
  endif()
  set(${prefix}_NAME "${name}" PARENT_SCOPE)
  set(${prefix}_PARAMS "${params}" PARENT_SCOPE)
endfunction()

# The script files (paths) included directly by a text, in order.
function(js_includes text result)
  string(REGEX MATCHALL "/\\*@include [A-Za-z0-9_./-]+\\.js\\*/" markers "${text}")
  set(out "")
  foreach(m IN LISTS markers)
    string(REGEX REPLACE "^/\\*@include (.*)\\*/$" "\\1" rel "${m}")
    if(NOT EXISTS "${SRC}/${rel}")
      message(FATAL_ERROR "page: missing include ${rel}")
    endif()
    list(APPEND out "${rel}")
  endforeach()
  set(${result} "${out}" PARENT_SCOPE)
endfunction()

# Every name a script file gives, its inner files' names included.
function(js_all_names rels result)
  set(out "")
  foreach(rel IN LISTS rels)
    js_shape("${rel}" f)
    list(APPEND out "${f_NAME}")
    file(READ "${SRC}/${rel}" text)
    js_includes("${text}" inner)
    if(inner)
      js_all_names("${inner}" sub)
      list(APPEND out ${sub})
    endif()
  endforeach()
  set(${result} "${out}" PARENT_SCOPE)
endfunction()

# Checks the files rels of one scope, in order, where the names avail are already given.
# where: the file that holds the includes. Sets result to the names the scope gives.
function(js_check_scope rels avail where result)
  set(given "")
  list(LENGTH rels n)
  set(i 0)
  foreach(rel IN LISTS rels)
    js_shape("${rel}" f)
    if("${f_NAME}" IN_LIST avail OR "${f_NAME}" IN_LIST given)
      message(FATAL_ERROR "page: ${rel} gives ${f_NAME}, which an earlier file already gives")
    endif()
    foreach(p IN LISTS f_PARAMS)
      if(NOT "${p}" IN_LIST avail AND NOT "${p}" IN_LIST given)
        # Which later file of the same scope gives it, if any.
        set(later "")
        math(EXPR j "${i} + 1")
        while(j LESS n)
          list(GET rels ${j} other)
          js_shape("${other}" o)
          if(o_NAME STREQUAL p)
            set(later "${other}")
            break()
          endif()
          math(EXPR j "${j} + 1")
        endwhile()
        if(later)
          message(FATAL_ERROR "page: ${rel} needs ${p}, which ${later} gives only after it: "
            "move the include of ${later} above the include of ${rel} in ${where}")
        else()
          message(FATAL_ERROR "page: ${rel} needs ${p}, which no earlier file gives: "
            "include the file that gives ${p} above the include of ${rel} in ${where}")
        endif()
      endif()
    endforeach()
    # Files included inside this one see its needs and each other's names.
    file(READ "${SRC}/${rel}" text)
    js_includes("${text}" inner)
    set(own ${f_PARAMS})
    if(inner)
      js_check_scope("${inner}" "${avail};${given};${f_PARAMS}" "${rel}" inner_given)
      list(APPEND own ${inner_given})
    endif()
    # A name of another file used as NAME.member must be listed.
    string(REGEX REPLACE "//[^\n]*" "" code "${text}")
    foreach(g IN LISTS ALL_NAMES)
      if(NOT g STREQUAL f_NAME AND NOT "${g}" IN_LIST own)
        if("\n${code}" MATCHES "[^.A-Za-z0-9_$]${g}\\.[A-Za-z_$]")
          message(FATAL_ERROR "page: ${rel} uses ${g} but does not list it: add ${g} to its needs "
            "(the parameters and the call's arguments)")
        endif()
      endif()
    endforeach()
    list(APPEND given "${f_NAME}")
    math(EXPR i "${i} + 1")
  endforeach()
  set(${result} "${given}" PARENT_SCOPE)
endfunction()

# Checks every script of a frame, in document order; later scripts see the names earlier ones give.
function(js_check_frame frame)
  file(READ "${SRC}/${frame}" text)
  # Semicolons would split the scripts as a list; only the include markers matter here.
  string(REPLACE ";" "" text "${text}")
  string(REGEX MATCHALL "<script>[^<]*</script>" scripts "${text}")
  set(all "")
  foreach(s IN LISTS scripts)
    js_includes("${s}" rels)
    js_all_names("${rels}" names)
    list(APPEND all ${names})
  endforeach()
  set(ALL_NAMES "${all}")
  set(avail "")
  foreach(s IN LISTS scripts)
    js_includes("${s}" rels)
    js_check_scope("${rels}" "${avail}" "${frame}" given)
    list(APPEND avail ${given})
  endforeach()
endfunction()

if(NOT ENTRY)
  set(ENTRY index.html)
endif()
js_check_frame("${ENTRY}")
file(READ "${SRC}/${ENTRY}" page)
expand("${page}" 0 page)
string(REGEX REPLACE "\n+$" "" page "${page}")

string(FIND "${page}" "\r" cr)
if(NOT cr EQUAL -1)
  message(FATAL_ERROR "page: carriage return in the sources; use LF line ends only")
endif()
string(SUBSTRING "${page}" 0 15 head)
if(NOT head STREQUAL "<!DOCTYPE html>")
  message(FATAL_ERROR "page: must begin with <!DOCTYPE html>")
endif()

# Write only when the bytes change, so the launcher is not rebuilt for nothing.
set(old "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL page)
  file(WRITE "${OUT}" "${page}")
endif()
