# One library target per SDK area, or per topic inside a big area; one GoogleTest binary per test area.
#
#   morva_add_module(NAME Root DEPENDS Morva::PAL PRIVATE_DEPENDS cjson)
#   morva_add_module(NAME LibraryFiles FOLDERS Source/File DEPENDS Morva::LibraryCodecs)
#
# Without FOLDERS the sources are every .cpp below the area's folder; with FOLDERS, those of each listed folder and
# of its Internal/ folder (so File and File/Online can be two topics). Headers are included from SDK/ with the
# area first ("Root/Source/String/CString.h").
#
# Each module records its folders and its Morva:: dependencies; scripts/check-layers.sh reads them back to refuse
# an #include that no DEPENDS allows, so a new edge between topics is a visible change to a build file.

set(MORVA_SDK_INCLUDE_DIR "${PROJECT_SOURCE_DIR}/SDK")
set(MORVA_LAYERS_FILE "${CMAKE_BINARY_DIR}/morva-layers.txt")
file(WRITE "${MORVA_LAYERS_FILE}" "")

function(morva_add_module)
  cmake_parse_arguments(ARG "" "NAME" "FOLDERS;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  set(sources "")
  if(ARG_FOLDERS)
    set(folders "")
    foreach(folder IN LISTS ARG_FOLDERS)
      file(GLOB found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp"
           "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/Internal/*.cpp")
      list(APPEND sources ${found})
      list(APPEND folders "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
    endforeach()
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.c")
    set(folders "${CMAKE_CURRENT_SOURCE_DIR}/**")
  endif()

  add_library(${ARG_NAME} STATIC ${sources})
  add_library(Morva::${ARG_NAME} ALIAS ${ARG_NAME})
  target_include_directories(${ARG_NAME} PUBLIC "${MORVA_SDK_INCLUDE_DIR}")
  target_compile_options(${ARG_NAME} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${MORVA_WARNINGS}>)
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})

  # One line per module: name, its folders below SDK/ ("/**" for a whole area), the modules it may include.
  set(relative "")
  foreach(folder IN LISTS folders)
    file(RELATIVE_PATH path "${MORVA_SDK_INCLUDE_DIR}" "${folder}")
    list(APPEND relative "${path}")
  endforeach()
  list(FILTER ARG_DEPENDS INCLUDE REGEX "^Morva::")
  list(TRANSFORM ARG_DEPENDS REPLACE "^Morva::" "")
  list(JOIN relative " " relative)
  list(JOIN ARG_DEPENDS " " depends)
  file(APPEND "${MORVA_LAYERS_FILE}" "${ARG_NAME}|${relative}|${depends}\n")
endfunction()

#   morva_add_test(NAME Root DEPENDS Morva::Root)
# builds Tests/<NAME>/**/*.cpp into <NAME>Tests and registers each of its test suites with CTest, so that suites
# run in parallel.
function(morva_add_test)
  cmake_parse_arguments(ARG "" "NAME" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${ARG_NAME}Tests ${sources})
  target_compile_options(${ARG_NAME}Tests PRIVATE ${MORVA_WARNINGS} ${MORVA_TEST_CODE_FLAGS})
  target_link_libraries(${ARG_NAME}Tests PRIVATE ${ARG_DEPENDS} MorvaTestSupport GTest::gtest_main)
  morva_add_test_suites(${ARG_NAME}Tests "${sources}")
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

# Registers one CTest test per GoogleTest suite of a test binary. The suites are listed by the binary itself when
# ctest starts, so a new suite can never be left out by a stale build file.
function(morva_add_test_suites target)
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}Suites.cmake")
  file(GENERATE OUTPUT "${include_file}"
       CONTENT "set(MORVA_TEST_BINARY \"$<TARGET_FILE:${target}>\")\nset(MORVA_TEST_PREFIX \"${target}\")\ninclude(\"${PROJECT_SOURCE_DIR}/cmake/MorvaTestSuites.cmake\")\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

#   morva_add_umbrella(NAME Library DEPENDS Morva::LibraryFiles ...)
# One name for all the topic targets of an area; recorded like a module without folders of its own.
function(morva_add_umbrella)
  cmake_parse_arguments(ARG "" "NAME" "DEPENDS" ${ARGN})
  add_library(${ARG_NAME} INTERFACE)
  add_library(Morva::${ARG_NAME} ALIAS ${ARG_NAME})
  target_link_libraries(${ARG_NAME} INTERFACE ${ARG_DEPENDS})
  list(TRANSFORM ARG_DEPENDS REPLACE "^Morva::" "")
  list(JOIN ARG_DEPENDS " " depends)
  file(APPEND "${MORVA_LAYERS_FILE}" "${ARG_NAME}||${depends}\n")
endfunction()
