# Assembles a page from its frame (page/index.html for the lesson, page/ionarium/index.html for Ionarium)
# into one HTML document. Two kinds of marker, each alone on its line:
#   <!--@include path-->   or   /*@include path*/   the named file (markup, style), whose own markers
#                                                   are expanded in turn;
#   /*@bundle path*/                                the ES module at path and everything it imports,
#                                                   bundled by esbuild into one classic script;
#   <!--@render path-->                             the markup that the ES module at path returns from
#                                                   its render(), run by Node at build time with the
#                                                   page's global constants set (content that is then
#                                                   there before any script runs).
# Paths are relative to page/. A bundle whose entry exports names gives them to the page as global
# constants (the first script's ELS, IONS and ENG); a bundle without exports is one function scope that
# sets only what it writes to window. Both run in strict mode. esbuild reports a missing export or a
# wrong import path itself, naming the file and line, and the build stops.
# Usage: cmake -DSRC=<page dir> [-DENTRY=<frame, default index.html>] -DOUT=<file> -DESBUILD=<esbuild>
#        [-DNODE=<node>] [-DWORK=<scratch dir>] -P assemble.cmake
cmake_minimum_required(VERSION 3.19)

if(NOT ESBUILD)
  find_program(ESBUILD esbuild)
  if(NOT ESBUILD)
    message(FATAL_ERROR "page: esbuild not found; install it (Debian: apt-get install esbuild)")
  endif()
endif()
if(NOT WORK)
  get_filename_component(WORK "${OUT}" DIRECTORY)
endif()
# Each page's scratch files apart: both pages bundle first.js, and a parallel build assembles them at once.
if(ENTRY)
  string(MAKE_C_IDENTIFIER "${ENTRY}" page_tag)
else()
  set(page_tag index_html)
endif()
set(WORK "${WORK}/${page_tag}")

# The classic script esbuild makes of one entry module.
function(bundle rel result)
  if(NOT EXISTS "${SRC}/${rel}")
    message(FATAL_ERROR "page: missing bundle entry ${rel}")
  endif()
  string(MAKE_C_IDENTIFIER "${rel}" tag)
  set(meta "${WORK}/esbuild-${tag}.json")
  set(out "${WORK}/esbuild-${tag}.js")
  # Warnings that mean a broken page (an import that is always undefined, a duplicate key) stop the build.
  execute_process(
    COMMAND "${ESBUILD}" "${rel}" --bundle --format=iife --global-name=__bundle --charset=utf8
            --log-level=warning --log-override:import-is-undefined=error
            --log-override:duplicate-object-key=error --log-override:duplicate-case=error
            "--outfile=${out}" "--metafile=${meta}"
    WORKING_DIRECTORY "${SRC}"
    OUTPUT_VARIABLE log ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "page: esbuild could not bundle ${rel}:\n${err}")
  endif()
  if(err MATCHES "[^ \n]")
    message(WARNING "page: esbuild on ${rel}:\n${err}")
  endif()
  file(READ "${out}" js)
  # What the entry exports: esbuild accounts for exports only in a module build, which is cheap.
  execute_process(
    COMMAND "${ESBUILD}" "${rel}" --bundle --format=esm --log-level=error "--outfile=${out}.mjs" "--metafile=${meta}"
    WORKING_DIRECTORY "${SRC}" OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "page: esbuild could not list the exports of ${rel}")
  endif()
  file(READ "${meta}" json)
  string(JSON outs GET "${json}" outputs)
  string(JSON key MEMBER "${outs}" 0)
  string(JSON n LENGTH "${outs}" "${key}" exports)
  set(names "")
  if(n GREATER 0)
    math(EXPR last "${n} - 1")
    foreach(i RANGE ${last})
      string(JSON name GET "${outs}" "${key}" exports ${i})
      list(APPEND names "${name}")
    endforeach()
  endif()
  string(REGEX REPLACE "\n+$" "" js "${js}")
  if(NOT js MATCHES "^var __bundle = \\(\\(\\) => {\n")
    message(FATAL_ERROR "page: esbuild gave ${rel} an unexpected shape")
  endif()
  if(names)
    set_property(GLOBAL APPEND PROPERTY PAGE_CONSTANTS "${rel}")
    list(JOIN names ", " list)
    string(REGEX REPLACE "^var __bundle = " "const { ${list} } = " js "${js}")
  else()
    string(REGEX REPLACE "^var __bundle = " "" js "${js}")
  endif()
  set(${result} "'use strict';\n${js}" PARENT_SCOPE)
endfunction()

# The markup the module at rel renders, from Node.
function(render rel result)
  if(NOT EXISTS "${SRC}/${rel}")
    message(FATAL_ERROR "page: missing render module ${rel}")
  endif()
  if(NOT NODE)
    find_program(NODE NAMES node nodejs)
    if(NOT NODE)
      message(FATAL_ERROR "page: node not found; it writes ${rel} into the page (Debian: apt-get install nodejs)")
    endif()
  endif()
  get_property(constants GLOBAL PROPERTY PAGE_CONSTANTS)
  execute_process(
    COMMAND "${NODE}" "${CMAKE_CURRENT_LIST_DIR}/render.mjs" "${SRC}" "${rel}" ${constants}
    OUTPUT_VARIABLE html ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "page: could not render ${rel}:\n${err}")
  endif()
  set(${result} "${html}" PARENT_SCOPE)
endfunction()

function(expand text depth result)
  if(depth GREATER 8)
    message(FATAL_ERROR "page: includes nested too deep")
  endif()
  string(REGEX MATCHALL "/\\*@bundle [A-Za-z0-9_./-]+\\*/" bundles "${text}")
  foreach(m IN LISTS bundles)
    string(REGEX REPLACE "^/\\*@bundle ([A-Za-z0-9_./-]+)\\*/$" "\\1" rel "${m}")
    bundle("${rel}" js)
    string(REPLACE "${m}" "${js}" text "${text}")
  endforeach()
  string(REGEX MATCHALL "<!--@render [A-Za-z0-9_./-]+-->" renders "${text}")
  foreach(m IN LISTS renders)
    string(REGEX REPLACE "^<!--@render ([A-Za-z0-9_./-]+)-->$" "\\1" rel "${m}")
    render("${rel}" html)
    string(REPLACE "${m}" "${html}" text "${text}")
  endforeach()
  string(REGEX MATCHALL "(<!--|/\\*)@include [A-Za-z0-9_./-]+(-->|\\*/)" markers "${text}")
  foreach(m IN LISTS markers)
    string(REGEX REPLACE "^(<!--|/\\*)@include ([A-Za-z0-9_./-]+)(-->|\\*/)$" "\\2" rel "${m}")
    if(NOT EXISTS "${SRC}/${rel}")
      message(FATAL_ERROR "page: missing include ${rel}")
    endif()
    if(rel MATCHES "\\.js$")
      message(FATAL_ERROR "page: ${rel} is a script module: bundle its entry with /*@bundle path*/ instead")
    endif()
    file(READ "${SRC}/${rel}" part)
    string(REGEX REPLACE "\n+$" "" part "${part}")
    math(EXPR next "${depth} + 1")
    expand("${part}" ${next} part)
    string(REPLACE "${m}" "${part}" text "${text}")
  endforeach()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

if(NOT ENTRY)
  set(ENTRY index.html)
endif()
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
# A script's text may hold "</script" only as its own end tag: one per script element.
string(REGEX MATCHALL "<script>" opens "${page}")
string(REGEX MATCHALL "</script" closes "${page}")
list(LENGTH opens no)
list(LENGTH closes nc)
if(NOT no EQUAL nc)
  message(FATAL_ERROR "page: a script holds the text </script, which would end it early; write <\\/script instead")
endif()

# Write only when the bytes change, so the launcher is not rebuilt for nothing.
set(old "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL page)
  file(WRITE "${OUT}" "${page}")
endif()
