# Cross-building for 64-bit Windows with Debian's mingw-w64 (posix thread model, so that
# std::thread and std::mutex work). Everything links statically: the program and the test
# programs then need no DLL of the compiler's (Wine would not find libwinpthread-1.dll).
#
#   cmake -S . -B build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(OHMBOX_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${OHMBOX_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${OHMBOX_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${OHMBOX_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${OHMBOX_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${OHMBOX_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and headers come from the mingw side only (and from prefixes named in
# CMAKE_PREFIX_PATH); the build machine's own /usr/include must never be searched, or glibc
# headers get mixed into a Windows build.
set(CMAKE_FIND_ROOT_PATH /usr/${OHMBOX_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Test programs run under Wine when ctest is asked to run them on the build machine.
find_program(OHMBOX_WINE NAMES wine)
if(OHMBOX_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${OHMBOX_WINE})
endif()
