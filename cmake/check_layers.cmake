# Fails when a module of src/ includes a header of a module above it.
#
#   cmake -DSOURCE_DIR=<folder holding src/> -P check_layers.cmake
#
# The modules from the bottom up. A module may include its own headers and
# those of the modules before it in this list, never those after it.
set(LAYERS platform surface level render music game sound editor music/fluidsynth sound/openal shell)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_layers: pass -DSOURCE_DIR=<folder holding src/>")
endif()

# The module a path below src/ belongs to: the longest module name it starts with.
function(module_of relative out)
  set(found "")
  foreach(layer IN LISTS LAYERS)
    string(LENGTH "${layer}/" n)
    string(SUBSTRING "${relative}" 0 ${n} head)
    string(LENGTH "${found}" found_length)
    if(head STREQUAL "${layer}/" AND n GREATER found_length)
      set(found "${layer}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
list(SORT sources)
set(faults "")
foreach(source IN LISTS sources)
  module_of("${source}" module)
  if(module STREQUAL "")
    string(APPEND faults "  src/${source}: lies in no module of the list\n")
    continue()
  endif()
  list(FIND LAYERS "${module}" own)
  file(STRINGS "${SOURCE_DIR}/src/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
    module_of("${header}" used)
    if(used STREQUAL "")
      continue()
    endif()
    list(FIND LAYERS "${used}" other)
    if(other GREATER own)
      string(APPEND faults "  src/${source}: ${module} includes ${header} of ${used}, a module above it\n")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Modules must only include headers of the modules below them "
                      "(${LAYERS}):\n${faults}")
endif()
