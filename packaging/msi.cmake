# quentor.msi, the Windows Installer package for schools, built with wixl from quentor.wxs out of
# the cross-built quentor.exe, the icon and the two pages. Part of the normal build when wixl is
# installed; `cmake --build build --target msi` builds it alone (and says what is missing).
find_program(WIXL wixl)
set(QUENTOR_MSI ${CMAKE_BINARY_DIR}/quentor.msi)
if(NOT WIXL)
  message(STATUS "Windows installer: off (wixl not found)")
  add_custom_target(msi
    COMMAND ${CMAKE_COMMAND} -E echo "quentor.msi needs wixl: sudo apt-get install wixl"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
  unset(QUENTOR_MSI)
  return()
endif()

set(QUENTOR_WXS ${CMAKE_CURRENT_LIST_DIR}/quentor.wxs)
# wixl finds the files it packs by paths relative to the folder it runs in.
set(wixl_defines -D Version=${PROJECT_VERSION})
foreach(item Exe=${QUENTOR_EXE} Icon=${QUENTOR_ICO} Lesson=${PAGE_FILE} Ionarium=${IONARIUM_FILE})
  string(REGEX MATCH "^[^=]*" key "${item}")
  string(REGEX REPLACE "^[^=]*=" "" file "${item}")
  file(RELATIVE_PATH file ${CMAKE_BINARY_DIR} ${file})
  list(APPEND wixl_defines -D ${key}=${file})
endforeach()
add_custom_command(
  OUTPUT ${QUENTOR_MSI}
  COMMAND ${WIXL} -a x64 ${wixl_defines} -o ${QUENTOR_MSI}.part ${QUENTOR_WXS}
  COMMAND ${CMAKE_COMMAND} -E rename ${QUENTOR_MSI}.part ${QUENTOR_MSI}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DEPENDS ${QUENTOR_WXS} ${QUENTOR_EXE} ${QUENTOR_ICO} ${PAGE_FILE} ${IONARIUM_FILE} quentor_win
  COMMENT "Building quentor.msi"
  VERBATIM)
add_custom_target(msi ALL DEPENDS ${QUENTOR_MSI})
message(STATUS "Windows installer: ${QUENTOR_MSI}")
