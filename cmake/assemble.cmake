# Assembles a page from its frame (page/index.html for the lesson, page/ionarium/index.html for Ionarium): every line that consists of an include marker,
#   <!--@include path-->   or   /*@include path*/
# is replaced by the named file (path relative to page/), whose own markers are expanded in turn.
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

# Write only when the bytes change, so the launcher is not rebuilt for nothing.
set(old "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL page)
  file(WRITE "${OUT}" "${page}")
endif()
