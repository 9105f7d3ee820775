# kibo_add_tests(<target> <label> <dir> LIBS ...): one test binary per layer, made of every
# *_test.cpp below <dir>; every test carries the layer's ctest label.
function(kibo_add_tests target label dir)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${target} PROPERTIES LABELS ${label} DISCOVERY_TIMEOUT 60
                       WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endfunction()

# kibo_glob_sources(<var> <dir>): the library sources below <dir>, tests, fuzzers and benches left out.
function(kibo_glob_sources var dir)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER all EXCLUDE REGEX "(_test|_fuzz|_bench)\\.cpp$")
  list(FILTER all EXCLUDE REGEX "/testing/")
  set(${var} ${all} PARENT_SCOPE)
endfunction()
