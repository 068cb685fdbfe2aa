# Turns an assembled page into a C++ source that carries its exact bytes, returned by the function
# FUNC (declared in launcher/pages.h).
# Usage: cmake -DIN=<page> -DOUT=<file.cpp> -DFUNC=<function name> -P embed.cmake
cmake_minimum_required(VERSION 3.21)
if(NOT FUNC MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
  message(FATAL_ERROR "embed.cmake: FUNC must name a C++ function, got '${FUNC}'")
endif()
file(READ "${IN}" hex HEX)
file(SIZE "${IN}" size)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){24})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUT}.tmp" "// Generated from ${IN}; do not edit.\n#include \"pages.h\"\n\nnamespace quentor {\nnamespace {\nconst unsigned char kBytes[] = {\n${bytes}\n};\n}  // namespace\n\nstd::string_view ${FUNC}() {\n  return std::string_view(reinterpret_cast<const char*>(kBytes), ${size});\n}\n\n}  // namespace quentor\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
