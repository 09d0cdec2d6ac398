# The Windows build: wide system calls, 64-bit file offsets, programs that need no DLL beside
# them, and a manifest that makes the narrow (UTF-8) names of the C library and of main's
# arguments UTF-8 as well.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00 _FILE_OFFSET_BITS=64)
add_link_options(-static -static-libgcc -static-libstdc++)
enable_language(RC)
set(QUARVEL_WINDOWS_MANIFEST ${CMAKE_CURRENT_LIST_DIR}/windows/utf8-manifest.rc)
# Test programs are listed when ctest starts, under Wine, rather than during the build.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

# Gives a Windows program the UTF-8 manifest; does nothing elsewhere.
function(quarvel_windows_program target)
  target_sources(${target} PRIVATE ${QUARVEL_WINDOWS_MANIFEST})
endfunction()
