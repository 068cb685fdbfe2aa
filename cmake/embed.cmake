# Turns the assembled page into a C++ source that carries its exact bytes.
# Usage: cmake -DIN=<page> -DOUT=<file.cpp> -P embed.cmake
cmake_minimum_required(VERSION 3.21)
file(READ "${IN}" hex HEX)
file(SIZE "${IN}" size)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){24})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUT}.tmp" "// Generated from the assembled page; do not edit.\n#include \"page.h\"\n\nnamespace quentor {\nnamespace {\nconst unsigned char kBytes[] = {\n${bytes}\n};\n}  // namespace\n\nstd::string_view page() {\n  return std::string_view(reinterpret_cast<const char*>(kBytes), ${size});\n}\n\n}  // namespace quentor\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
