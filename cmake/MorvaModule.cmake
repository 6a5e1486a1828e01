# One library target per SDK area, one GoogleTest binary per test area.
#
#   morva_add_module(NAME Root DEPENDS Morva::PAL PRIVATE_DEPENDS cjson)
#
# Sources are every .cpp below the area's folder; headers are included from SDK/ with the area first
# ("Root/Source/String/CString.h").

set(MORVA_SDK_INCLUDE_DIR "${PROJECT_SOURCE_DIR}/SDK")

function(morva_add_module)
  cmake_parse_arguments(ARG "" "NAME" "DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.c")
  add_library(${ARG_NAME} STATIC ${sources})
  add_library(Morva::${ARG_NAME} ALIAS ${ARG_NAME})
  target_include_directories(${ARG_NAME} PUBLIC "${MORVA_SDK_INCLUDE_DIR}")
  target_compile_options(${ARG_NAME} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${MORVA_WARNINGS}>)
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
endfunction()

#   morva_add_test(NAME Root DEPENDS Morva::Root)
# builds Tests/<NAME>/*.cpp into <NAME>Tests and registers it with CTest.
function(morva_add_test)
  cmake_parse_arguments(ARG "" "NAME" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${ARG_NAME}Tests ${sources})
  target_compile_options(${ARG_NAME}Tests PRIVATE ${MORVA_WARNINGS})
  target_link_libraries(${ARG_NAME}Tests PRIVATE ${ARG_DEPENDS} MorvaTestSupport GTest::gtest_main)
  add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME}Tests)
  set_tests_properties(${ARG_NAME} PROPERTIES TIMEOUT 600)
endfunction()

#   morva_add_benchmark(NAME Root DEPENDS Morva::Root)
# builds Benchmarks/<NAME>/*.cpp into <NAME>Benchmarks.
function(morva_add_benchmark)
  cmake_parse_arguments(ARG "" "NAME" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${ARG_NAME}Benchmarks ${sources})
  target_compile_options(${ARG_NAME}Benchmarks PRIVATE ${MORVA_WARNINGS})
  target_link_libraries(${ARG_NAME}Benchmarks PRIVATE ${ARG_DEPENDS} benchmark::benchmark_main)
endfunction()
