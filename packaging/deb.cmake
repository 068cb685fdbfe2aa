# The Debian package, made by CPack from the install rules under /usr:
#   cmake --build build --target deb      ->  build/quentor_<version>_<arch>.deb
# Besides the installed files it carries what Debian asks of every package: the copyright file and
# a compressed changelog, added to the package only (debian-docs.cmake), not to `cmake --install`.
# The manual page is compressed there too.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quentor)
set(CPACK_PACKAGE_VENDOR Orvanta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Orvanta <quentor@orvanta.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # libc6, libstdc++6, ... as the launcher links them
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils")  # xdg-open starts the browser
# The first line is the synopsis; CPack indents the rest and writes the empty line as " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "lesson on writing chemical formulas, offline in the browser
Quentor is an interactive lesson for school and general-chemistry students.
Started from the applications menu, it places the lesson page in the
user's data folder and opens it in the default web browser. The page offers
a criss-cross formula builder, four lesson panes, a practice drill with
targeted hints and a ten-question quiz, all offline.

Ionarium, a second menu entry, opens a companion page with the ion table,
naming rules and a converter between chemical formulas and names.")

set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian-docs.cmake)
set(CPACK_QUENTOR_PACKAGING ${CMAKE_CURRENT_LIST_DIR})
include(CPack)

add_custom_target(deb
  COMMAND ${CMAKE_CPACK_COMMAND} -G DEB --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Making the Debian package"
  VERBATIM)
add_dependencies(deb quentor page ionarium_page)
