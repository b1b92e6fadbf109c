# Fails when a file of src/ outside src/platform asks which system it is built
# for: what differs between systems lives in src/platform, a file per system.
#
#   cmake -DSOURCE_DIR=<folder holding src/> -P check_platform_ifdefs.cmake
#
# A test of the processor's features (__SSE2__, __x86_64__) is no such question.

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_platform_ifdefs: pass -DSOURCE_DIR=<folder holding src/>")
endif()

# The macros that name a system or its compiler.
set(SYSTEM_MACROS
  _WIN32 _WIN64 WIN32 _MSC_VER __MINGW32__ __MINGW64__ __CYGWIN__
  __linux__ __linux linux __gnu_linux__ __APPLE__ __MACH__ __unix__ __unix unix
  __FreeBSD__ __OpenBSD__ __NetBSD__ __ANDROID__ __EMSCRIPTEN__)
list(JOIN SYSTEM_MACROS "|" macro_pattern)

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
list(SORT sources)
set(faults "")
foreach(source IN LISTS sources)
  if(source MATCHES "^platform/")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/src/${source}" conditions REGEX "^[ \t]*#[ \t]*(if|elif)")
  foreach(line IN LISTS conditions)
    # Spaces around the line let the pattern find a whole name at either end.
    if(" ${line} " MATCHES "[^A-Za-z0-9_](${macro_pattern})[^A-Za-z0-9_]")
      string(STRIP "${line}" line)
      string(APPEND faults "  src/${source}: ${line}\n")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Only src/platform may ask which system it is built for; put what "
                      "differs there, a file per system:\n${faults}")
endif()
