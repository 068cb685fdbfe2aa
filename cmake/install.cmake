# Installation: the launcher goes where a user's programs go (<prefix>/bin); on Linux and the other
# freedesktop systems a desktop entry and an icon make it appear in the applications menu.
#   cmake --install build                       system-wide, under /usr/local
#   cmake --install build --prefix ~/.local     for one user, no root needed
include(GNUInstallDirs)

install(TARGETS quentor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(UNIX AND NOT APPLE)
  # The entry names the launcher by its absolute path, because ~/.local/bin is often missing from
  # the PATH the desktop session starts programs with. The path is only known at install time
  # (--prefix may differ from the configured prefix), so the entry is written then.
  install(CODE "
    set(QUENTOR_DESKTOP_IN \"${CMAKE_CURRENT_LIST_DIR}/../packaging/quentor.desktop.in\")
    set(QUENTOR_DESKTOP_OUT \"${CMAKE_BINARY_DIR}/packaging/quentor.desktop\")
    set(QUENTOR_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
    set(QUENTOR_APPDIR \"${CMAKE_INSTALL_DATADIR}/applications\")
    include(\"${CMAKE_CURRENT_LIST_DIR}/../packaging/desktop-entry.cmake\")
  ")
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/../packaging/quentor.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
