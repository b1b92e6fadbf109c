# A cross build takes its header-only libraries (CLI11, stb) from the build
# machine's Debian packages (libcli11-dev, libstb-dev), copied into the build
# folder. Only those headers reach the cross compiler: the rest of the build
# machine's include folder, made for Linux, stays out of its way. Their
# licences are in /usr/share/doc/libcli11-dev and /usr/share/doc/libstb-dev.
set(CORVENNEL_BUILD_MACHINE_INCLUDE /usr/include CACHE PATH
  "Include folder of the build machine holding CLI/ and stb/")
set(corvennel_header_copy ${CMAKE_BINARY_DIR}/third_party/include)

if(NOT EXISTS ${CORVENNEL_BUILD_MACHINE_INCLUDE}/CLI/CLI.hpp)
  message(FATAL_ERROR "CLI11 headers not found in ${CORVENNEL_BUILD_MACHINE_INCLUDE}/CLI (libcli11-dev)")
endif()
file(COPY ${CORVENNEL_BUILD_MACHINE_INCLUDE}/CLI DESTINATION ${corvennel_header_copy})
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${corvennel_header_copy})

foreach(header stb_image.h stb_image_write.h stb_truetype.h)
  if(NOT EXISTS ${CORVENNEL_BUILD_MACHINE_INCLUDE}/stb/${header})
    message(FATAL_ERROR "${header} not found in ${CORVENNEL_BUILD_MACHINE_INCLUDE}/stb (libstb-dev)")
  endif()
  file(COPY ${CORVENNEL_BUILD_MACHINE_INCLUDE}/stb/${header} DESTINATION ${corvennel_header_copy}/stb)
endforeach()
set(STB_INCLUDE_DIR ${corvennel_header_copy}/stb)
