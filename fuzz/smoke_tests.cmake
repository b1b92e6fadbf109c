# Short runs of every fuzz target on its seeds, as tests of the main build.
# The targets need clang and its libFuzzer runtime; they are built in a build
# directory of their own (fuzz/ under this one) and, without the runtime, the
# runs are simply not registered.
find_program(CORVENNEL_CLANG clang)
find_program(CORVENNEL_CLANGXX clang++)
set(CORVENNEL_LIBFUZZER "")
if(CORVENNEL_CLANG AND CORVENNEL_CLANGXX)
  execute_process(COMMAND ${CORVENNEL_CLANGXX} -print-resource-dir
    OUTPUT_VARIABLE clang_resources OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  file(GLOB CORVENNEL_LIBFUZZER "${clang_resources}/lib/linux/libclang_rt.fuzzer-*.a")
endif()

if(NOT CORVENNEL_LIBFUZZER)
  message(STATUS "No clang libFuzzer runtime: the fuzz smoke runs are left out")
  return()
endif()

# Seconds each target fuzzes after it has run its seeds.
set(CORVENNEL_FUZZ_SMOKE_SECONDS 5)
# Seconds one input may take before the run counts it as a hang and fails;
# every input takes milliseconds.
set(CORVENNEL_FUZZ_INPUT_SECONDS 10)
set(fuzz_build ${CMAKE_BINARY_DIR}/fuzz)
set(fuzz_targets fuzz_bmp_decode fuzz_level_read fuzz_midi_load)
find_package(Qt6 QUIET COMPONENTS Core)
if(Qt6Core_FOUND)
  list(APPEND fuzz_targets fuzz_settings_read)
endif()

include(ExternalProject)
set(fuzz_byproducts)
foreach(target IN LISTS fuzz_targets)
  list(APPEND fuzz_byproducts ${fuzz_build}/bin/${target})
endforeach()
ExternalProject_Add(fuzz_targets
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${fuzz_build}
  CMAKE_GENERATOR Ninja
  CMAKE_ARGS
    -DCMAKE_C_COMPILER=${CORVENNEL_CLANG}
    -DCMAKE_CXX_COMPILER=${CORVENNEL_CLANGXX}
    -DCMAKE_BUILD_TYPE=RelWithDebInfo
    -DCORVENNEL_FUZZ=ON
    -DCORVENNEL_TESTS=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${fuzz_build} --target ${fuzz_targets}
  BUILD_BYPRODUCTS ${fuzz_byproducts}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  USES_TERMINAL_BUILD ON)

# corvennel_fuzz_smoke(TARGET SEED_DIRS...): runs TARGET on its seeds and
# then for a few seconds; new finds go to a folder of the build, never to the seeds.
function(corvennel_fuzz_smoke target)
  set(finds ${fuzz_build}/finds/${target})
  add_test(NAME ${target}_smoke
    COMMAND sh -c "mkdir -p '${finds}' && cd '${fuzz_build}' && exec \"$@\""
      sh ${fuzz_build}/bin/${target} -max_total_time=${CORVENNEL_FUZZ_SMOKE_SECONDS}
      -timeout=${CORVENNEL_FUZZ_INPUT_SECONDS} -print_final_stats=1 ${finds} ${ARGN})
  set_tests_properties(${target}_smoke PROPERTIES
    TIMEOUT 120
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
endfunction()

corvennel_fuzz_smoke(fuzz_bmp_decode ${PROJECT_SOURCE_DIR}/fuzz/corpus/bmp)
corvennel_fuzz_smoke(fuzz_level_read ${PROJECT_SOURCE_DIR}/fuzz/corpus/level
  ${PROJECT_SOURCE_DIR}/assets/levels)
corvennel_fuzz_smoke(fuzz_midi_load ${PROJECT_SOURCE_DIR}/fuzz/corpus/midi
  ${PROJECT_SOURCE_DIR}/assets/music)
if(Qt6Core_FOUND)
  corvennel_fuzz_smoke(fuzz_settings_read ${PROJECT_SOURCE_DIR}/fuzz/corpus/settings)
endif()
