# Runs at install time: writes the desktop entry with the launcher's absolute installed path and
# installs it. Expects QUENTOR_DESKTOP_IN, QUENTOR_DESKTOP_OUT, QUENTOR_BINDIR, QUENTOR_APPDIR
# (the last two relative to the install prefix, or absolute).
foreach(v BINDIR APPDIR)
  if(IS_ABSOLUTE "${QUENTOR_${v}}")
    set(${v} "${QUENTOR_${v}}")
  else()
    set(${v} "${CMAKE_INSTALL_PREFIX}/${QUENTOR_${v}}")
  endif()
endforeach()

set(exe "${BINDIR}/quentor")
if(exe MATCHES "[\n\r\t]")
  message(FATAL_ERROR "desktop entry: the install path holds a control character: ${exe}")
endif()
# Exec takes one quoted argument: inside the quotes \ " ` $ are escaped with a backslash, and the
# key's value is itself a string in which a backslash is written twice; % is doubled.
string(REPLACE "\\" "\\\\\\\\" exe "${exe}")
string(REPLACE "\"" "\\\\\"" exe "${exe}")
string(REPLACE "`" "\\\\`" exe "${exe}")
string(REPLACE "$" "\\\\$" exe "${exe}")
string(REPLACE "%" "%%" exe "${exe}")
set(QUENTOR_EXEC "\"${exe}\"")

configure_file("${QUENTOR_DESKTOP_IN}" "${QUENTOR_DESKTOP_OUT}" @ONLY)
file(INSTALL DESTINATION "${APPDIR}" TYPE FILE FILES "${QUENTOR_DESKTOP_OUT}")
