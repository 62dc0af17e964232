include_guard(GLOBAL)

# Test executables of one kind share one precompiled header, built once by a target of its
# own: GoogleTest for the core tests, GoogleTest with the Qt classes the tests use for the GUI
# tests. A consumer must be compiled like the target that built its header, so both get the
# same settings from _tobrin_test_settings and the Qt one the same Qt modules.
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them, to check that every test file
# includes what it uses.
set(_tobrin_test_qt_headers
  <QAbstractButton> <QAction> <QActionGroup> <QApplication> <QCheckBox> <QCloseEvent>
  <QComboBox> <QDialog> <QDialogButtonBox> <QEvent> <QFont> <QFrame> <QGroupBox> <QImage>
  <QLabel> <QLineEdit> <QListWidget> <QMainWindow> <QMenu> <QMenuBar> <QMessageBox> <QPixmap>
  <QPushButton> <QStatusBar> <QString> <QTest> <QTimer> <QToolButton> <QVBoxLayout> <QWidget>
  <QWindow>)

function(_tobrin_test_settings target)
  target_compile_definitions(${target} PRIVATE
    TOBRIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TOBRIN_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # The tests' own code is built to compile quickly, not to run fast: -Og halves the time of
  # a test file in the optimised configurations, and leaving out debug information takes
  # another third off (a failed check names its file and line by itself; the libraries under
  # test keep theirs). Under the sanitizers the tests stay at -O0, which compiles them a third
  # faster than the libraries' -O1. A plain Debug build keeps full debug information for
  # stepping through a test.
  target_compile_options(${target} PRIVATE
    $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-Og -g0>
    $<$<BOOL:${TOBRIN_SANITIZE}>:-O0 -g0>)
  # ccache caches a compile that uses a precompiled header only with these settings.
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    set(sloppiness pch_defines,time_macros,include_file_mtime,include_file_ctime)
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
      "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=${sloppiness};${CMAKE_CXX_COMPILER_LAUNCHER}")
  endif()
endfunction()

function(_tobrin_test_pch_host KIND OUT_VAR)
  set(host tobrin_test_pch_${KIND})
  if(NOT TARGET ${host})
    set(source "${PROJECT_BINARY_DIR}/tests/${host}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "// Builds the tests' precompiled header.\n")
    add_library(${host} OBJECT "${source}")
    _tobrin_test_settings(${host})
    if(KIND STREQUAL "qt")
      target_link_libraries(${host} PRIVATE GTest::gtest Qt6::Widgets Qt6::Test)
      target_precompile_headers(${host} PRIVATE
        <gtest/gtest.h> <filesystem> <memory> <string> <vector> ${_tobrin_test_qt_headers})
    else()
      target_link_libraries(${host} PRIVATE GTest::gtest)
      target_precompile_headers(${host} PRIVATE
        <gtest/gtest.h> <filesystem> <memory> <string> <vector>)
    endif()
  endif()
  set(${OUT_VAR} ${host} PARENT_SCOPE)
endfunction()

# One test executable per *_test.cpp file in DIR, linked with the given libraries, and one
# CTest entry per executable: its cases run in one process, so Qt starts once a program and
# not once a case. --gtest_brief=1 prints only the failed cases (by name, with their
# messages) and the totals; ctest --output-on-failure shows them.
# GUI tests pass OFFSCREEN: they run without a display and use the Qt precompiled header
# (their LIBS must bring Qt6::Widgets and Qt6::Test).
function(tobrin_add_test_dir DIR)
  cmake_parse_arguments(ARG "OFFSCREEN" "" "LIBS" ${ARGN})
  if(ARG_OFFSCREEN)
    _tobrin_test_pch_host(qt pch_host)
  else()
    _tobrin_test_pch_host(core pch_host)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${DIR}/*_test.cpp")
  foreach(source IN LISTS sources)
    get_filename_component(name "${source}" NAME_WE)
    set(target "${DIR}_${name}")
    add_executable(${target} "${source}")
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    _tobrin_test_settings(${target})
    target_precompile_headers(${target} REUSE_FROM ${pch_host})
    add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${target} PROPERTIES TIMEOUT 300 LABELS ${DIR})
    if(ARG_OFFSCREEN)
      set_tests_properties(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
  endforeach()
endfunction()

# Fails the configure step when one of the given targets would link Qt.
function(tobrin_check_core_has_no_qt)
  foreach(target IN LISTS ARGN)
    if(NOT TARGET ${target})
      continue()
    endif()
    get_target_property(libs ${target} LINK_LIBRARIES)
    get_target_property(ilibs ${target} INTERFACE_LINK_LIBRARIES)
    foreach(lib IN LISTS libs ilibs)
      if(lib MATCHES "Qt")
        message(FATAL_ERROR "${target} must not link Qt, but links ${lib}")
      endif()
    endforeach()
  endforeach()
endfunction()
