# Runs in CPack's staging folder for the Debian package, after the installation into it: adds the
# copyright file and the changelog under /usr/share/doc/quentor, and compresses the changelog and
# the manual page as Debian wants them.
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(doc "${usr}/share/doc/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${doc}")
file(COPY_FILE "${CPACK_QUENTOR_PACKAGING}/copyright" "${doc}/copyright")

string(TIMESTAMP QUENTOR_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)  # honours SOURCE_DATE_EPOCH
set(PROJECT_VERSION "${CPACK_PACKAGE_VERSION}")
set(CPACK_PACKAGE_CONTACT "${CPACK_PACKAGE_CONTACT}")
configure_file("${CPACK_QUENTOR_PACKAGING}/changelog.in" "${doc}/changelog" @ONLY)
find_program(GZIP gzip REQUIRED)
foreach(f "${doc}/changelog" "${usr}/share/man/man1/quentor.1")
  execute_process(COMMAND "${GZIP}" -9nf "${f}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${f}")
  endif()
endforeach()
file(CHMOD "${doc}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
     WORLD_READ WORLD_EXECUTE)
file(CHMOD "${doc}/copyright" "${doc}/changelog.gz" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
