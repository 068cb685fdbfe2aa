# Runs inside CPack's staging installation for the Debian package: adds the copyright file and the
# changelog (compressed as Debian wants it) under /usr/share/doc/quentor.
set(doc "$ENV{DESTDIR}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${doc}")
file(COPY_FILE "${CPACK_QUENTOR_PACKAGING}/copyright" "${doc}/copyright")

string(TIMESTAMP QUENTOR_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)  # honours SOURCE_DATE_EPOCH
set(PROJECT_VERSION "${CPACK_PACKAGE_VERSION}")
set(CPACK_PACKAGE_CONTACT "${CPACK_PACKAGE_CONTACT}")
configure_file("${CPACK_QUENTOR_PACKAGING}/changelog.in" "${doc}/changelog" @ONLY)
find_program(GZIP gzip REQUIRED)
execute_process(COMMAND "${GZIP}" -9nf "${doc}/changelog" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${doc}/changelog")
endif()
file(CHMOD "${doc}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
     WORLD_READ WORLD_EXECUTE)
file(CHMOD "${doc}/copyright" "${doc}/changelog.gz" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
