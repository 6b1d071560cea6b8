# Build helpers shared by every folder of the tree.

# Our own code builds warning-free; third-party headers come in as system includes.
# GCC 12's -Wrestrict misfires on optimised std::string code (its bug 105329), so
# that one warning stays a warning there.
function(velmoor_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wconversion -Wold-style-cast -Wnon-virtual-dtor -Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-error=restrict)
  endif()
endfunction()

# velmoor_test_suite(<name> SOURCES ... [LIBS ...] [LABELS ...] [ENV ...])
# One GoogleTest executable per folder of tests/, each test registered with CTest
# under the suite's label so a subsystem can be run alone: ctest -L <name>.
function(velmoor_test_suite name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS;ENV" ${ARGN})
  set(exe test_${name})
  add_executable(${exe} ${ARG_SOURCES})
  velmoor_warnings(${exe})
  target_link_libraries(${exe} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  # The game library is linked for its self-registering types even when no symbol of
  # it is named.
  target_link_options(${exe} PRIVATE -Wl,--no-as-needed)
  target_compile_definitions(${exe} PRIVATE
    VELMOOR_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    VELMOOR_BINARY_DIR="${CMAKE_BINARY_DIR}")
  target_include_directories(${exe} PRIVATE ${CMAKE_SOURCE_DIR})
  gtest_discover_tests(${exe}
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    PROPERTIES LABELS "${name};${ARG_LABELS}" ENVIRONMENT "${ARG_ENV}")
endfunction()

# velmoor_bench(<name> SOURCES ... [LIBS ...])
function(velmoor_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(bench_${name} ${ARG_SOURCES})
  velmoor_warnings(bench_${name})
  target_link_libraries(bench_${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(bench_${name} PRIVATE VELMOOR_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR})
endfunction()

# Adds every immediate subfolder of the current folder that has a CMakeLists.txt,
# so a new room of the tree joins the build without editing a shared file.
function(velmoor_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
