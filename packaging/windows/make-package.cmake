# Run by the target quarvel_windows_package (packaging/windows.cmake) with BUILD, OUT, NAME,
# VERSION, PUBLISHER, ICON, MAKENSIS and NSI: installs the build into OUT/Quarvel, lists its
# files for the installer and its uninstaller, then makes OUT/NAME-setup.exe and OUT/NAME.zip.
if(NOT MAKENSIS)
  message(FATAL_ERROR "makensis was not found (Debian package nsis)")
endif()
set(stage ${OUT}/Quarvel)
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${stage} --strip
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

# NSIS installs a listed file with File into the current output folder, and the uninstaller
# deletes exactly these files, then the folders if they are empty (deepest first).
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/*)
list(SORT files)
set(install_lines "")
set(uninstall_lines "")
set(folders "")
set(size 0)
foreach(file ${files})
  get_filename_component(folder ${file} DIRECTORY)
  string(REPLACE "/" "\\" windows_file ${file})
  set(out_path "$INSTDIR")
  if(folder)
    string(REPLACE "/" "\\" windows_folder ${folder})
    set(out_path "$INSTDIR\\${windows_folder}")
  endif()
  while(folder)  # the folder and those it lies in
    string(REPLACE "/" "\\" windows_folder ${folder})
    list(APPEND folders ${windows_folder})
    get_filename_component(folder ${folder} DIRECTORY)
  endwhile()
  string(APPEND install_lines "SetOutPath \"${out_path}\"\nFile \"${stage}/${file}\"\n")
  string(APPEND uninstall_lines "Delete \"$INSTDIR\\${windows_file}\"\n")
  file(SIZE ${stage}/${file} bytes)
  math(EXPR size "${size} + ${bytes}")
endforeach()
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)  # a folder after the folders inside it
foreach(folder ${folders})
  string(APPEND uninstall_lines "RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
string(APPEND install_lines "SetOutPath \"$INSTDIR\"\n")
file(WRITE ${OUT}/files-install.nsh "${install_lines}")
file(WRITE ${OUT}/files-uninstall.nsh "${uninstall_lines}")
math(EXPR size_kb "(${size} + 1023) / 1024")

execute_process(COMMAND ${MAKENSIS} -V2 -NOCD
                        -DVERSION=${VERSION} -DPUBLISHER=${PUBLISHER} -DICON=${ICON}
                        -DFILES_INSTALL=${OUT}/files-install.nsh -DFILES_UNINSTALL=${OUT}/files-uninstall.nsh
                        -DSIZE_KB=${size_kb} -DOUTFILE=${OUT}/${NAME}-setup.exe ${NSI}
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${OUT}/${NAME}.zip --format=zip Quarvel
                WORKING_DIRECTORY ${OUT} COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Made ${OUT}/${NAME}-setup.exe and ${OUT}/${NAME}.zip")
