include_guard(GLOBAL)

# Precompiled headers: GoogleTest's and Qt's headers are most of what each test
# and window file costs to compile, so they are compiled once. The test
# programs of one kind share them through a program of their own. Off for
# cross builds, whose compilers the headers were not checked with.
option(CORVENNEL_PCH "Precompile the heavy library headers of the tests and the windows" ON)
if(CMAKE_CROSSCOMPILING)
  set(CORVENNEL_PCH OFF)
endif()

# The standard headers most files of the tree include.
set(CORVENNEL_PCH_STANDARD_HEADERS
  <algorithm> <array> <cstdint> <filesystem> <fstream> <functional> <map>
  <memory> <optional> <sstream> <string> <utility> <vector>)

# The Qt headers of the windows and their tests.
set(CORVENNEL_PCH_QT_HEADERS
  <QAction> <QApplication> <QImage> <QKeyEvent> <QLabel> <QMainWindow> <QMenu>
  <QMenuBar> <QMouseEvent> <QPainter> <QPixmap> <QScreen> <QString> <QStringList>
  <QTimer> <QVariant> <QWidget>)

# Has each test program made in `dir` reuse the precompiled headers of its
# kind: the QtTest programs of the windows Qt's and QtTest's, the GoogleTest
# programs of the core GoogleTest's. A program built with flags of its own, or
# with a library's flags the headers were not compiled with (Qt's, the
# synthesizer's), keeps to itself. Called from the folder of the programs, as
# QtTest's flags name the folder a program is built in.
function(corvennel_share_test_pch dir)
  if(NOT CORVENNEL_PCH)
    return()
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(projectOptions DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY COMPILE_OPTIONS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(options ${target} COMPILE_OPTIONS)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    get_target_property(definitions ${target} COMPILE_DEFINITIONS)
    # QtTest's own switches change what its headers hold.
    if(NOT type STREQUAL "EXECUTABLE" OR NOT options STREQUAL projectOptions OR
       definitions MATCHES "QTEST_")
      continue()
    endif()
    if("Qt6::Test" IN_LIST libraries)
      corvennel_pch_host(corvennel_qtest_pch)
      target_precompile_headers(${target} REUSE_FROM corvennel_qtest_pch)
    elseif("GTest::gtest" IN_LIST libraries AND NOT "corvennel_shell" IN_LIST libraries AND
           NOT "corvennel_fluidsynth" IN_LIST libraries)
      corvennel_pch_host(corvennel_gtest_pch)
      target_precompile_headers(${target} REUSE_FROM corvennel_gtest_pch)
    endif()
  endforeach()
endfunction()

# Makes the program `host` whose build compiles one kind's headers, once.
function(corvennel_pch_host host)
  if(TARGET ${host})
    return()
  endif()
  add_executable(${host} ${PROJECT_SOURCE_DIR}/tests/support/pch_host.cpp)
  if(host STREQUAL "corvennel_gtest_pch")
    target_link_libraries(${host} PRIVATE corvennel_core GTest::gtest)
    target_precompile_headers(${host} PRIVATE <gtest/gtest.h> ${CORVENNEL_PCH_STANDARD_HEADERS})
  else()
    find_package(Qt6 REQUIRED COMPONENTS Test Widgets)
    target_link_libraries(${host} PRIVATE corvennel_shell Qt6::Test)
    target_precompile_headers(${host} PRIVATE
      <QTest> <QSignalSpy> ${CORVENNEL_PCH_QT_HEADERS} ${CORVENNEL_PCH_STANDARD_HEADERS})
  endif()
endfunction()
