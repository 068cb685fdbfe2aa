# The program icon, drawn at build time by a small generator of our own (icogen.cpp), so the build
# needs no image tool. Gives the target quentor_icon and QUENTOR_ICO, the .ico it writes.
add_executable(quentor_icogen ${CMAKE_CURRENT_LIST_DIR}/icogen.cpp)
set(QUENTOR_ICO ${CMAKE_BINARY_DIR}/packaging/quentor.ico)
add_custom_command(
  OUTPUT ${QUENTOR_ICO}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND quentor_icogen ${QUENTOR_ICO}
  DEPENDS quentor_icogen
  COMMENT "Drawing quentor.ico"
  VERBATIM)
add_custom_target(quentor_icon ALL DEPENDS ${QUENTOR_ICO})
