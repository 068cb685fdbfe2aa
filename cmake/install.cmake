# Installation: the launcher goes where a user's programs go (<prefix>/bin), Ionarium and the lesson
# page under <prefix>/share/quentor; on Linux and the other freedesktop systems two desktop entries
# and an icon make them appear in the applications menu.
#   cmake --install build                       system-wide, under /usr/local
#   cmake --install build --prefix ~/.local     for one user, no root needed
include(GNUInstallDirs)

install(TARGETS quentor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Ionarium, for the menu entry that opens it, and beside it the lesson page it links back to
# ("../Quentor/OVT_Quentor.html"): the same two folders the launcher writes for each user.
install(FILES ${IONARIUM_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/quentor/ionarium)
install(FILES ${PAGE_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/quentor/Quentor)

if(UNIX AND NOT APPLE)
  # The entries name the launcher and the page by absolute path, because ~/.local/bin is often
  # missing from the PATH the desktop session starts programs with. The paths are only known at
  # install time (--prefix may differ from the configured prefix), so the entries are written then.
  install(CODE "
    set(QUENTOR_PACKAGING \"${CMAKE_CURRENT_LIST_DIR}/../packaging\")
    set(QUENTOR_STAGE \"${CMAKE_BINARY_DIR}/packaging/desktop\")
    set(QUENTOR_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
    set(QUENTOR_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
    include(\"${CMAKE_CURRENT_LIST_DIR}/../packaging/desktop-entry.cmake\")
  ")
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/../packaging/quentor.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/../packaging/quentor.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  # The Debian package: `cmake --build build --target deb`.
  include(${CMAKE_CURRENT_LIST_DIR}/../packaging/deb.cmake)
endif()
