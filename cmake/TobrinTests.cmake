include_guard(GLOBAL)
include(GoogleTest)

# One test executable per *_test.cpp file in DIR, linked with the given libraries.
# GUI tests pass OFFSCREEN so that they run without a display.
function(tobrin_add_test_dir DIR)
  cmake_parse_arguments(ARG "OFFSCREEN" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${DIR}/*_test.cpp")
  foreach(source IN LISTS sources)
    get_filename_component(name "${source}" NAME_WE)
    set(target "${DIR}_${name}")
    add_executable(${target} "${source}")
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    target_compile_definitions(${target} PRIVATE
      TOBRIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      TOBRIN_BINARY_DIR="${PROJECT_BINARY_DIR}")
    set(env "")
    if(ARG_OFFSCREEN)
      set(env "QT_QPA_PLATFORM=offscreen")
    endif()
    gtest_discover_tests(${target}
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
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
