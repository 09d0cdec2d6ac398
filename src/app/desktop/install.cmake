# Desktop integration: `cmake --install` puts a menu entry, the program's icon, the type of
# diced files (which the menu entry opens) and the software-centre description where Linux
# desktops look for them (the programs and the help file are installed beside this).

set(quarvel_icon_sizes 16 24 32 48 64 128 256)
set(quarvel_icon_folder ${CMAKE_CURRENT_BINARY_DIR}/icons)

# The icon files are rendered from the drawing the window itself uses.
add_executable(quarvel_icon_renderer ${CMAKE_CURRENT_LIST_DIR}/icon_renderer.cpp)
target_link_libraries(quarvel_icon_renderer PRIVATE quarvel_app)

set(quarvel_icon_files)
foreach(size ${quarvel_icon_sizes})
  list(APPEND quarvel_icon_files ${quarvel_icon_folder}/${size}x${size}/quarvel.png)
endforeach()
add_custom_command(OUTPUT ${quarvel_icon_files}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:quarvel_icon_renderer> ${quarvel_icon_folder} ${quarvel_icon_sizes}
  DEPENDS quarvel_icon_renderer
  COMMENT "Rendering the program icon"
  VERBATIM)
add_custom_target(quarvel_icons ALL DEPENDS ${quarvel_icon_files})

foreach(size ${quarvel_icon_sizes})
  install(FILES ${quarvel_icon_folder}/${size}x${size}/quarvel.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/quarvel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/quarvel-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME quarvel.xml)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/org.example.Quarvel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The README's screenshots: a program that renders the window and its dialogs offscreen.
# Built on demand only (scripts/screenshots builds and runs it).
add_executable(quarvel_screenshots EXCLUDE_FROM_ALL
  ${PROJECT_SOURCE_DIR}/tests/app/screenshot_tool/screenshot_tool.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/scripted_dialogue.cpp)
target_include_directories(quarvel_screenshots PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(quarvel_screenshots PRIVATE quarvel_app)
