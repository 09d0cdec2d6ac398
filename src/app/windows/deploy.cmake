# The Windows way of shipping the window: everything it loads in its own folder. `cmake --install`
# puts beside quarvel.exe the Qt libraries, the platform plugin (platforms/qwindows.dll) and the
# native style (styles/qwindowsvistastyle.dll), the MinGW run time they link, the help file, and
# the licences of what is shipped.

install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
              ${QUARVEL_WINDOWS_RUNTIME_DLLS}
        DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)

# Qt is under the LGPL (scripts/windows-qt keeps its licences beside it) and the thread library
# of MinGW-w64 asks for its notice to be kept.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION licenses RENAME quarvel.txt)
if(EXISTS ${QT6_INSTALL_PREFIX}/licenses/qt6-base)
  install(DIRECTORY ${QT6_INSTALL_PREFIX}/licenses/qt6-base DESTINATION licenses)
endif()
set(quarvel_mingw_notice /usr/share/doc/mingw-w64-common/copyright)  # Debian's MinGW-w64
if(QUARVEL_WINDOWS_RUNTIME_DLLS AND EXISTS ${quarvel_mingw_notice})
  install(FILES ${quarvel_mingw_notice} DESTINATION licenses RENAME mingw-w64.txt)
endif()

# Qt's own texts in the window's languages (its dialogs' buttons), in the folder where the
# program's .qm lie, where the program looks for them first (app/shown_language.cpp).
foreach(language ${quarvel_languages})
  string(REGEX REPLACE "_.*" "" short ${language})
  foreach(qm qtbase_${language}.qm qtbase_${short}.qm)
    if(EXISTS ${QT6_INSTALL_PREFIX}/translations/${qm})
      install(FILES ${QT6_INSTALL_PREFIX}/translations/${qm} DESTINATION translations)
      break()
    endif()
  endforeach()
endforeach()
