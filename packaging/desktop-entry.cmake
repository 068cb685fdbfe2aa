# Runs at install time: writes the two desktop entries with absolute installed paths and installs
# them: quentor.desktop starts the launcher; quentor-ionarium.desktop opens the installed Ionarium
# page in the browser. Expects QUENTOR_PACKAGING (this folder), QUENTOR_STAGE (a folder of the build
# to write into), and QUENTOR_BINDIR, QUENTOR_DATADIR (relative to the install prefix, or absolute).
foreach(v BINDIR DATADIR)
  if(IS_ABSOLUTE "${QUENTOR_${v}}")
    set(${v} "${QUENTOR_${v}}")
  else()
    set(${v} "${CMAKE_INSTALL_PREFIX}/${QUENTOR_${v}}")
  endif()
endforeach()

# One quoted argument of an Exec key: inside the quotes \ " ` $ are escaped with a backslash, and
# the key's value is itself a string in which a backslash is written twice; % is doubled.
function(exec_argument path out)
  if(path MATCHES "[\n\r\t]")
    message(FATAL_ERROR "desktop entry: the install path holds a control character: ${path}")
  endif()
  string(REPLACE "\\" "\\\\\\\\" path "${path}")
  string(REPLACE "\"" "\\\\\"" path "${path}")
  string(REPLACE "`" "\\\\`" path "${path}")
  string(REPLACE "$" "\\\\$" path "${path}")
  string(REPLACE "%" "%%" path "${path}")
  set(${out} "\"${path}\"" PARENT_SCOPE)
endfunction()

exec_argument("${BINDIR}/quentor" QUENTOR_EXEC)
exec_argument("${DATADIR}/quentor/ionarium/index.html" IONARIUM_PAGE)
set(IONARIUM_EXEC "xdg-open ${IONARIUM_PAGE}")

# Each installation (prefix and DESTDIR) writes into a folder of its own, so that installations
# running side by side never share a file.
string(MD5 stage "$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}")
set(stage "${QUENTOR_STAGE}/${stage}")
configure_file("${QUENTOR_PACKAGING}/quentor.desktop.in" "${stage}/quentor.desktop" @ONLY)
configure_file("${QUENTOR_PACKAGING}/quentor-ionarium.desktop.in" "${stage}/quentor-ionarium.desktop" @ONLY)
file(INSTALL DESTINATION "${DATADIR}/applications" TYPE FILE
     FILES "${stage}/quentor.desktop" "${stage}/quentor-ionarium.desktop")
