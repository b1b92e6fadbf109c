# Cross build for 64-bit Windows with Debian's mingw-w64 (posix threads), as
# tools/check-windows does it:
#   cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCORVENNEL_GAME=OFF
# The programs carry their C and C++ runtime, so they run without any DLL of
# the compiler, and ctest runs them under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CORVENNEL_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${CORVENNEL_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CORVENNEL_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${CORVENNEL_MINGW_PREFIX}-windres)

# Libraries and headers come from the cross compiler's own folder only, never
# from the build machine's /usr/include or /usr/lib.
set(CMAKE_FIND_ROOT_PATH /usr/${CORVENNEL_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

find_program(CORVENNEL_WINE NAMES wine wine64)
if(CORVENNEL_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CORVENNEL_WINE})
  # Wine shows the build machine's root folder as drive Z:, so the folders
  # compiled into the tests are given from there.
  set(CORVENNEL_TARGET_ROOT "Z:")
endif()
