# The Windows way of shipping the window: everything it loads in its own folder. `cmake --install`
# puts beside quarvel.exe the Qt libraries, the platform plugin (platforms/qwindows.dll) and the
# native style (styles/qwindowsvistastyle.dll), the MinGW run time they link, the help file, and
# the licences of what is shipped.

install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
              ${QUARVEL_WINDOWS_RUNTIME_DLLS}
        DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)

# Qt is under the LGPL and the thread library of MinGW-w64 asks for its notice to be kept.
get_target_property(quarvel_qt_dll_folder Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(quarvel_qt_prefix ${quarvel_qt_dll_folder}/../.. ABSOLUTE)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION licenses RENAME quarvel.txt)
install(FILES ${quarvel_qt_prefix}/licenses/qt6-base.txt DESTINATION licenses)
install(FILES /usr/share/doc/mingw-w64-common/copyright DESTINATION licenses RENAME mingw-w64.txt)
