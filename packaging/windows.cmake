# The Windows packages of the window and quarvel-cli (scripts/windows-build makes them): an
# installer made with NSIS and a portable zip of the same files, both in build/.../package.
#   cmake --build BUILD --target quarvel_windows_package
find_program(QUARVEL_MAKENSIS makensis)
set(quarvel_package_folder ${PROJECT_BINARY_DIR}/package)
set(quarvel_package_name quarvel-${PROJECT_VERSION}-windows-x64)
add_custom_target(quarvel_windows_package
  COMMAND ${CMAKE_COMMAND}
          -DBUILD=${PROJECT_BINARY_DIR} -DOUT=${quarvel_package_folder} -DNAME=${quarvel_package_name}
          -DVERSION=${PROJECT_VERSION} -DPUBLISHER=${QUARVEL_PUBLISHER}
          -DICON=${PROJECT_BINARY_DIR}/src/app/quarvel.ico -DMAKENSIS=${QUARVEL_MAKENSIS}
          -DNSI=${CMAKE_CURRENT_LIST_DIR}/windows/quarvel.nsi
          -P ${CMAKE_CURRENT_LIST_DIR}/windows/make-package.cmake
  DEPENDS quarvel quarvel-cli
  COMMENT "Making the Windows installer and zip"
  VERBATIM)
