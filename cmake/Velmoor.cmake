# Build helpers shared by every folder of the tree.

# Our own code builds warning-free; third-party headers come in as system includes.
# GCC 12's -Wrestrict misfires on optimised std::string code (its bug 105329), so
# that one warning stays a warning there.
function(velmoor_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wconversion -Wold-style-cast -Wnon-virtual-dtor -Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-error=restrict)
  endif()
  # Clang's -Wconversion also covers changes of sign, which GCC's leaves to
  # -Wsign-conversion; the tree keeps to GCC's set under either compiler (the fuzz build).
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE -Wno-sign-conversion)
  endif()
endfunction()

# velmoor_folder_sources(<out>): every .cpp of the current folder and its detail/
# folder. Folders list no sources by hand, so two people adding files to one folder
# never edit the same line.
function(velmoor_folder_sources out)
  file(GLOB found CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/detail/*.cpp)
  list(SORT found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# velmoor_game_folder(): a game subsystem folder, all of whose sources join the game.
function(velmoor_game_folder)
  velmoor_folder_sources(sources)
  target_sources(game PRIVATE ${sources})
endfunction()

# velmoor_test_suite(<name> [SOURCES ...] [LIBS ...] [LABEL <label>] [ENV VAR=value ...]
#                    [NO_LEAK_CHECK])
# One GoogleTest executable per folder of tests/ (all its sources unless SOURCES
# names them, for a folder of two suites), each test registered with CTest
# under the suite's label so a subsystem can be run alone: ctest -L <name>.
# NO_LEAK_CHECK: the sanitized build checks memory errors but not leaks (for suites
# that load a GL driver, which is unloaded at exit and leaves nameless allocations).
function(velmoor_test_suite name)
  cmake_parse_arguments(ARG "NO_LEAK_CHECK" "LABEL" "SOURCES;LIBS;ENV" ${ARGN})
  if(NOT ARG_SOURCES)
    velmoor_folder_sources(ARG_SOURCES)
  endif()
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
  if(VELMOOR_SANITIZE)
    # The system's GL, audio and D-Bus libraries keep a few allocations for the life of
    # the process; those are not ours to free.
    if(ARG_NO_LEAK_CHECK)
      set(leaks 0)
    else()
      set(leaks 1)
    endif()
    list(APPEND ARG_ENV
      "ASAN_OPTIONS=detect_leaks=${leaks}:strict_string_checks=1"
      "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/sanitizers/lsan.supp:print_suppressions=0"
      "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  endif()
  # The environment travels as an `env` prefix of the test command: CTest's
  # discovered-test properties cannot carry a list of values.
  if(ARG_ENV)
    set(emulator env ${ARG_ENV})
    if(CMAKE_CROSSCOMPILING_EMULATOR)
      list(APPEND emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
    endif()
    set_target_properties(${exe} PROPERTIES CROSSCOMPILING_EMULATOR "${emulator}")
  endif()
  if(NOT ARG_LABEL)
    set(ARG_LABEL ${name})
  endif()
  gtest_discover_tests(${exe}
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    PROPERTIES LABELS ${ARG_LABEL})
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
