# The window's languages: translations/quarvel_LANG.ts, made by lupdate from the sources (the
# target quarvel_lupdate; translations/README.md), turned into .qm by lrelease beside the program
# (its translations/ folder) and installed where the program looks. The pseudo-language en_XA is
# made from the German source at build time: every text bracketed and lengthened, for the tests.
set(quarvel_languages de fr es it pt_BR pl ru zh_CN ja)
set(quarvel_ts_folder ${PROJECT_SOURCE_DIR}/translations)

# The tools run on the machine that builds: for the Windows build, the host's Qt (QT_HOST_PATH).
set(quarvel_qt_tool_folders ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} ${QT_HOST_PATH}/lib/qt6/bin)
find_program(QUARVEL_LUPDATE NAMES lupdate lupdate-qt6 HINTS ${quarvel_qt_tool_folders})
find_program(QUARVEL_LRELEASE NAMES lrelease lrelease-qt6 HINTS ${quarvel_qt_tool_folders})
if(NOT QUARVEL_LRELEASE)
  message(FATAL_ERROR "lrelease not found: install qt6-l10n-tools (scripts/install-deps)")
endif()

set(quarvel_ts_files)
foreach(language ${quarvel_languages})
  list(APPEND quarvel_ts_files ${quarvel_ts_folder}/quarvel_${language}.ts)
endforeach()

# Every source text of the window and of the core (QV_TEXT, common/phrase.h); the command line
# stays English. No line numbers in the .ts: a change of the code does not touch the languages.
if(QUARVEL_LUPDATE)
  add_custom_target(quarvel_lupdate
    COMMAND ${QUARVEL_LUPDATE} -silent -I ${PROJECT_SOURCE_DIR}/src -locations none -no-obsolete
            -tr-function-alias QT_TRANSLATE_NOOP+=QV_TEXT
            ${PROJECT_SOURCE_DIR}/src/app ${PROJECT_SOURCE_DIR}/src/common ${PROJECT_SOURCE_DIR}/src/files
            ${PROJECT_SOURCE_DIR}/src/format ${PROJECT_SOURCE_DIR}/src/protect ${PROJECT_SOURCE_DIR}/src/recovery
            ${PROJECT_SOURCE_DIR}/src/jobs
            -ts ${quarvel_ts_files}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    VERBATIM)
endif()

set(quarvel_qm_folder ${CMAKE_CURRENT_BINARY_DIR}/translations)
set(quarvel_pseudo_ts ${CMAKE_CURRENT_BINARY_DIR}/quarvel_en_XA.ts)
add_custom_command(OUTPUT ${quarvel_pseudo_ts}
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${quarvel_ts_folder}/quarvel_de.ts -DOUTPUT=${quarvel_pseudo_ts}
          -P ${CMAKE_CURRENT_LIST_DIR}/pseudo_translation.cmake
  DEPENDS ${quarvel_ts_folder}/quarvel_de.ts ${CMAKE_CURRENT_LIST_DIR}/pseudo_translation.cmake
  VERBATIM)

set(quarvel_qm_files)
foreach(ts ${quarvel_ts_files} ${quarvel_pseudo_ts})
  get_filename_component(stem ${ts} NAME_WE)
  set(qm ${quarvel_qm_folder}/${stem}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${quarvel_qm_folder}
    COMMAND ${QUARVEL_LRELEASE} -silent ${ts} -qm ${qm}
    DEPENDS ${ts}
    VERBATIM)
  list(APPEND quarvel_qm_files ${qm})
endforeach()
add_custom_target(quarvel_translations ALL DEPENDS ${quarvel_qm_files})
add_dependencies(quarvel_app quarvel_translations)

# The pseudo-language is for the tests only.
list(REMOVE_ITEM quarvel_qm_files ${quarvel_qm_folder}/quarvel_en_XA.qm)
install(FILES ${quarvel_qm_files} DESTINATION ${quarvel_help_folder}/translations)
