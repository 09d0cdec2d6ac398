# The Debian package, made by CPack (scripts/package-deb runs it): the installed tree under
# /usr, the library dependencies found by dpkg-shlibdeps, and the files Debian asks of every
# package (copyright, changelog). The menu, MIME, icon and manual-page caches are refreshed by
# dpkg's file triggers of the packages that own those caches (desktop-file-utils,
# shared-mime-info, gtk-update-icon-cache, man-db); AppStream's software catalogue has no such
# trigger in Debian 12, so the maintainer scripts refresh it.

set(quarvel_doc_folder ${CMAKE_INSTALL_DATADIR}/doc/quarvel)
set(quarvel_changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${quarvel_changelog}
  COMMAND gzip -9 -n -c ${CMAKE_CURRENT_LIST_DIR}/changelog > ${quarvel_changelog}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog
  VERBATIM)
add_custom_target(quarvel_changelog ALL DEPENDS ${quarvel_changelog})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${quarvel_changelog} DESTINATION ${quarvel_doc_folder})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quarvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION}.0)
set(CPACK_PACKAGE_VENDOR "${QUARVEL_PUBLISHER}")
set(CPACK_PACKAGE_CONTACT "${QUARVEL_PUBLISHER} <info@quarvel.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cut a large file into a set of smaller files and join it back")
# CPack puts the summary above this as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Quarvel cuts one file into a numbered set of smaller files of a size you
choose, for media or mail that take only so much at a time, and joins such
a set back into the original. The first file of a set records how many
files the set has, the original's size and its CRC-32, so a restore finds
every member and tells whether the result is exact. A set may be scrambled
with a password.
.
This package holds the desktop program and its command-line companion,
quarvel-cli, which can answer scripts in JSON.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quarvel.example.org")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (the buttons of its dialogs) in the user's language; the window works without.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${CMAKE_CURRENT_LIST_DIR}/postinst ${CMAKE_CURRENT_LIST_DIR}/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
include(CPack)
