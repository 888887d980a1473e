# Each engine module and game subsystem is a static library that exposes only its own folder,
# under its own include root, so including a module you do not link fails to build.
set(GAME_WARNINGS -Wall -Wextra)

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
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC "${inc}")
  target_link_libraries(${target} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
  target_compile_options(${target} PRIVATE ${GAME_WARNINGS})
endfunction()

# game_test(<name> SOURCES ... DEPS ...): one GoogleTest executable, its cases listed in CTest.
function(game_test name)
  cmake_parse_arguments(T "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_options(${name} PRIVATE ${GAME_WARNINGS})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "GAME_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
