# The Windows build: wide system calls and 64-bit file offsets; a Windows program lives in one
# folder, its DLLs and its help file beside it.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00 _FILE_OFFSET_BITS=64)
set(CMAKE_INSTALL_BINDIR .)
enable_language(RC)
# The manifest that makes the narrow (UTF-8) names of the C library and of main's arguments UTF-8.
set(QUARVEL_WINDOWS_MANIFEST ${CMAKE_CURRENT_LIST_DIR}/windows/utf8-manifest.rc)
# Test programs are listed when ctest starts, under Wine, rather than during the build.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

# The MinGW run time DLLs that Qt's libraries link (C++ library, GCC support, threads): the
# window ships them, and Wine finds them beside the compiler for the window's tests.
set(QUARVEL_WINDOWS_RUNTIME_DLLS)
if(MINGW)
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
      message(FATAL_ERROR "The MinGW run time ${dll} was not found beside ${CMAKE_CXX_COMPILER}")
    endif()
    list(APPEND QUARVEL_WINDOWS_RUNTIME_DLLS ${path})
  endforeach()
endif()

# A program without Qt (quarvel-cli, the core's tests): the UTF-8 manifest, and the C++ run time
# linked in, so that it needs no DLL beside it.
function(quarvel_windows_program target)
  target_sources(${target} PRIVATE ${QUARVEL_WINDOWS_MANIFEST})
  if(MINGW)
    target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++)
  endif()
endfunction()

# A program with Qt (the window's tests): the UTF-8 manifest; it shares Qt's run time DLLs, so that
# one C++ run time serves the whole process.
function(quarvel_windows_qt_program target)
  target_sources(${target} PRIVATE ${QUARVEL_WINDOWS_MANIFEST})
endfunction()
