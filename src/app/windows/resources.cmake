# The window as a Windows program: the program icon drawn by the window's own code, the manifest
# (UTF-8 code page, per-monitor DPI awareness, common controls 6) and the version information,
# compiled into quarvel.exe.

set(quarvel_icon_sizes 16 20 24 32 40 48 64 256)
set(quarvel_icon_file ${CMAKE_CURRENT_BINARY_DIR}/quarvel.ico)
if(CMAKE_CROSSCOMPILING)
  # The icon is drawn on the build machine, by the renderer of a build for that machine.
  set(QUARVEL_ICON_RENDERER "" CACHE FILEPATH "quarvel_icon_renderer built for the build machine")
  if(NOT EXISTS "${QUARVEL_ICON_RENDERER}")
    message(FATAL_ERROR "A cross build of the window needs QUARVEL_ICON_RENDERER: the program "
                        "quarvel_icon_renderer of a build for this machine (scripts/windows-build makes one)")
  endif()
  set(quarvel_icon_renderer ${QUARVEL_ICON_RENDERER})
else()
  add_executable(quarvel_icon_renderer ${CMAKE_CURRENT_LIST_DIR}/../desktop/icon_renderer.cpp)
  target_link_libraries(quarvel_icon_renderer PRIVATE quarvel_app)
  set(quarvel_icon_renderer quarvel_icon_renderer)
endif()
add_custom_command(OUTPUT ${quarvel_icon_file}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          ${quarvel_icon_renderer} --ico ${quarvel_icon_file} ${quarvel_icon_sizes}
  DEPENDS ${quarvel_icon_renderer}
  COMMENT "Drawing the program icon for Windows"
  VERBATIM)

set(quarvel_file_version ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0)
string(REPLACE "." "," quarvel_file_version_commas ${quarvel_file_version})
set(quarvel_manifest_file ${CMAKE_CURRENT_BINARY_DIR}/quarvel.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/quarvel.manifest.in ${quarvel_manifest_file} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/quarvel.rc.in ${CMAKE_CURRENT_BINARY_DIR}/quarvel.rc @ONLY)
target_sources(quarvel PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/quarvel.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/quarvel.rc PROPERTIES
  OBJECT_DEPENDS "${quarvel_icon_file};${quarvel_manifest_file}")
