# The "tsan" preset: only the thread tests of the platform bridge and of the save writer, with
# the few engine libraries and platform sources they need, under ThreadSanitizer. The whole game under it would take far
# longer to build than these tests take to run.
add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -O1 -g1)
add_link_options(-fsanitize=thread)

add_subdirectory(native)
add_subdirectory(src/engine/core)
add_subdirectory(src/engine/io)

# The platform sources are compiled into the test program itself, found as "platform/X.h".
set(tsan_include "${CMAKE_BINARY_DIR}/include/platform_threads")
file(MAKE_DIRECTORY "${tsan_include}")
if(NOT EXISTS "${tsan_include}/platform")
  file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/platform" "${tsan_include}/platform" SYMBOLIC)
endif()
include("${CMAKE_SOURCE_DIR}/cmake/PlatformRecords.cmake")
game_write_platform_records("${CMAKE_BINARY_DIR}/generated/PlatformRecords.cpp")

set(platform "${CMAKE_SOURCE_DIR}/src/platform")
add_executable(platform_threads_test
  "${CMAKE_SOURCE_DIR}/tests/platform/BridgeThreads_test.cpp"
  "${CMAKE_SOURCE_DIR}/tests/platform/BackgroundWorker_test.cpp"
  "${platform}/BackgroundWorker.cpp" "${platform}/NativeMessageHandler.cpp" "${platform}/NativeLibrary.cpp"
  "${platform}/RuntimeSettings.cpp" "${platform}/RuntimeUtil.cpp"
  "${platform}/AndroidPlatform.cpp" "${CMAKE_BINARY_DIR}/generated/PlatformRecords.cpp")
target_include_directories(platform_threads_test PRIVATE
  "${tsan_include}" "${CMAKE_SOURCE_DIR}/tests/platform")
target_link_libraries(platform_threads_test PRIVATE
  engine_core engine_io GTest::gtest GTest::gtest_main ${CMAKE_DL_LIBS})
target_compile_options(platform_threads_test PRIVATE ${GAME_WARNINGS})
add_dependencies(platform_threads_test vexa_desktop)
gtest_discover_tests(platform_threads_test DISCOVERY_MODE PRE_TEST
  PROPERTIES ENVIRONMENT "TSAN_OPTIONS=halt_on_error=1 second_deadlock_stack=1")
