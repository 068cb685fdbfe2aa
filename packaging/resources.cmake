# Windows resources linked into quentor.exe: the icon, the version information (from the project's
# version number) and the application manifest (runs as the invoking user; Windows 7 to 11).
# QUENTOR_ICON names the .ico; a cross build gets it from the host build, which can run the
# generator. A native Windows build draws it itself.
enable_language(RC)
if(NOT QUENTOR_ICON)
  include(${CMAKE_CURRENT_LIST_DIR}/icon.cmake)
  set(QUENTOR_ICON ${QUENTOR_ICO})
  add_dependencies(quentor quentor_icon)
endif()

set(QUENTOR_MANIFEST ${CMAKE_BINARY_DIR}/packaging/quentor.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/quentor.manifest.in ${QUENTOR_MANIFEST} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/quentor.rc.in ${CMAKE_BINARY_DIR}/packaging/quentor.rc @ONLY)
target_sources(quentor PRIVATE ${CMAKE_BINARY_DIR}/packaging/quentor.rc)
set_source_files_properties(${CMAKE_BINARY_DIR}/packaging/quentor.rc PROPERTIES
  OBJECT_DEPENDS "${QUENTOR_ICON};${QUENTOR_MANIFEST}")
if(MSVC)
  target_link_options(quentor PRIVATE /MANIFEST:NO)  # the manifest comes from the resource script
endif()
