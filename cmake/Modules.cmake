# Each engine module and game subsystem is a library of its own that exposes only its own folder,
# under its own include root, so including a module you do not link fails to build. The test
# builds make them shared libraries: every test program then holds only its own tests instead of
# a copy of the whole game.
option(GAME_SHARED_LIBS "Build the engine's and the game's libraries as shared libraries" OFF)
option(GAME_WARNINGS_AS_ERRORS "Fail the build on a warning in the project's own code" OFF)
set(GAME_WARNINGS -Wall -Wextra)
if(GAME_WARNINGS_AS_ERRORS)
  list(APPEND GAME_WARNINGS -Werror)
endif()

# A static library only names its objects instead of copying them: the objects are on disk
# already, and the archive is read by the links in this build folder alone.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

# game_module(<target> <include-path> [DEPS ...] [PRIVATE_DEPS ...])
# Builds every .cpp under the current folder (not recursing into folders that have their own
# CMakeLists.txt) and makes the folder includable as <include-path>/Header.h.
function(game_module target include_path)
  cmake_parse_arguments(M "" "" "DEPS;PRIVATE_DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  file(GLOB_RECURSE nested CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
  foreach(n IN LISTS nested)
    get_filename_component(ndir "${n}" DIRECTORY)
    list(FILTER srcs EXCLUDE REGEX "^${ndir}/")
  endforeach()
  foreach(e IN LISTS M_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${e}")
  endforeach()
  set(inc "${CMAKE_BINARY_DIR}/include/${target}")
  get_filename_component(parent "${inc}/${include_path}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  if(NOT EXISTS "${inc}/${include_path}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${inc}/${include_path}" SYMBOLIC)
  endif()
  # A library whose first sources have not landed yet still takes its place in the layers.
  if(NOT srcs)
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${inc}")
    target_link_libraries(${target} INTERFACE ${M_DEPS} ${M_PRIVATE_DEPS})
    return()
  endif()
  if(GAME_SHARED_LIBS)
    add_library(${target} SHARED ${srcs})
  else()
    add_library(${target} STATIC ${srcs})
  endif()
  target_include_directories(${target} PUBLIC "${inc}")
  target_link_libraries(${target} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
  target_compile_options(${target} PRIVATE ${GAME_WARNINGS})
endfunction()

# Test sources are optimised only as far as debugging stays exact: they are a third of what the
# build compiles and run for seconds, so -O2 would cost more to build than it saves in running.
set(GAME_TEST_OPTIONS ${GAME_WARNINGS} -Og)

# game_test_program(<name> [DEPS ...] [FILTER <gtest filter>] [LABELS ...] [COST <n>]): the one
# GoogleTest
# program of a tests/ folder, built from every *_test.cpp below it, so a new test file joins it
# without a CMake entry. A COST starts that program's cases before the others on a parallel run. Each test case is a CTest entry of its own and runs in a fresh process.
function(game_test_program name)
  cmake_parse_arguments(T "" "FILTER;COST" "DEPS;LABELS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp")
  list(SORT srcs)
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${T_DEPS} game_test_headers game_test_private_data GTest::gtest GTest::gmock
    GTest::gtest_main)
  target_compile_options(${name} PRIVATE ${GAME_TEST_OPTIONS})
  target_precompile_headers(${name} REUSE_FROM game_test_pch)
  set(filter)
  if(T_FILTER)
    set(filter TEST_FILTER "${T_FILTER}")
  endif()
  set(labels)
  if(T_LABELS)
    set(labels LABELS ${T_LABELS})
  endif()
  set(cost)
  if(T_COST)
    set(cost COST ${T_COST})
  endif()
  # Listing a program's cases loads the whole game; under the sanitizers that takes a while.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 ${filter}
    PROPERTIES ENVIRONMENT "GAME_SOURCE_DIR=${CMAKE_SOURCE_DIR}" ${labels} ${cost})
endfunction()
