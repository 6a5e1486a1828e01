# One library target per SDK area, or per topic inside a big area; one per tool library and per test-support
# library; one GoogleTest binary per test area.
#
#   morva_add_module(NAME Root DEPENDS Morva::PAL PRIVATE_DEPENDS cjson)
#   morva_add_module(NAME LibraryFiles FOLDERS Source/File DEPENDS Morva::LibraryCodecs)
#   morva_add_module(NAME MapBuilder EXCLUDE main.cpp DEPENDS Morva::MapWriter Morva::MapReader)
#
# Without FOLDERS the sources are every .cpp and .c below the calling folder (but the EXCLUDEd files and folders);
# with FOLDERS, the .cpp files of each listed folder and of its Internal/ folder (so File and File/Online can be two
# topics). Objective-C files (.m, .mm: cmake/MorvaObjC.cmake) are sources as .cpp ones are. A module without sources
# is a header-only (INTERFACE) target. Headers are included from the top folder of the tree that holds the module, area first:
# "Root/Source/String/CString.h" (SDK/), "MapWriter/Bytes.h" (Tools/), "Support/Environment/TempFolder.h" (Tests/);
# the public interface's tree has two such folders, its sources and the platform stand-ins under them:
# "Core/Values/Color.h" (Interface/Source/), "UIKit/UIColor.h" (Interface/Platform/). Every module is
# Morva::<NAME>; the target itself is <NAME> in SDK/ and Morva<NAME> elsewhere (MorvaMapWriter), apart from the
# host program's and the tools' executables.
#
# Each module records its folders and its Morva:: dependencies; scripts/check-layers.sh reads them back to refuse
# an #include that no DEPENDS allows, so a new edge between modules is a visible change to a build file.

set(MORVA_LAYERS_FILE "${CMAKE_BINARY_DIR}/morva-layers.txt")
file(WRITE "${MORVA_LAYERS_FILE}" "")

# The folders given (absolute) as one field of the layers file: below the project, space-separated.
function(morva_layer_folders out_var)
  set(relative "")
  foreach(folder IN LISTS ARGN)
    file(RELATIVE_PATH path "${PROJECT_SOURCE_DIR}" "${folder}")
    list(APPEND relative "${path}")
  endforeach()
  list(JOIN relative " " relative)
  set(${out_var} "${relative}" PARENT_SCOPE)
endfunction()

# Records a module for scripts/check-layers.sh, one line each in the order the modules are declared: name, the
# build file that declares it, its folders ("/**" for a whole tree), the modules it may include, and the folders of
# the headers it borrows without their module (a benchmark's HEADERS, given after the dependencies).
function(morva_record_layer name folders depends)
  morva_layer_folders(own ${folders})
  morva_layer_folders(borrowed ${ARGN})
  file(RELATIVE_PATH declared_in "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_LIST_FILE}")
  list(FILTER depends INCLUDE REGEX "^Morva::")
  list(TRANSFORM depends REPLACE "^Morva::" "")
  list(JOIN depends " " depends)
  file(APPEND "${MORVA_LAYERS_FILE}" "${name}|${declared_in}|${own}|${depends}|${borrowed}\n")
endfunction()

#   morva_linked_targets(found MorvaHost Morva::Routing)
# The targets of our own (not imported) that the given ones are or link, directly or through others.
function(morva_linked_targets out_var)
  set(pending ${ARGN})
  set(seen "")
  while(pending)
    list(POP_FRONT pending name)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" name "${name}")
    if(NOT TARGET "${name}")
      continue()
    endif()
    get_target_property(aliased "${name}" ALIASED_TARGET)
    if(aliased)
      set(name "${aliased}")
    endif()
    get_target_property(imported "${name}" IMPORTED)
    if(imported OR name IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${name}")
    get_target_property(type "${name}" TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links "${name}" LINK_LIBRARIES)
    endif()
    get_target_property(interface_links "${name}" INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links interface_links)
      if(link)
        list(APPEND pending "${link}")
      endif()
    endforeach()
  endwhile()
  set(${out_var} "${seen}" PARENT_SCOPE)
endfunction()

# The folder that the headers of the calling folder's tree are included from (see above).
function(morva_include_root out_var)
  file(RELATIVE_PATH below_project "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  if(below_project MATCHES "^Interface/([^/]+)")
    set(${out_var} "${PROJECT_SOURCE_DIR}/Interface/${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    string(REGEX REPLACE "/.*" "" tree "${below_project}")
    set(${out_var} "${PROJECT_SOURCE_DIR}/${tree}" PARENT_SCOPE)
  endif()
endfunction()

# The sources of a module or a program (see morva_add_module), and the folders it records for the layer check.
function(morva_module_sources out_sources out_folders folders excluded)
  set(sources "")
  set(recorded "")
  if(folders)
    foreach(folder IN LISTS folders)
      foreach(below "" "/Internal")
        file(GLOB found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}${below}/*.cpp"
             "${CMAKE_CURRENT_SOURCE_DIR}/${folder}${below}/*.m" "${CMAKE_CURRENT_SOURCE_DIR}/${folder}${below}/*.mm")
        list(APPEND sources ${found})
      endforeach()
      list(APPEND recorded "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
    endforeach()
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.c"
         "${CMAKE_CURRENT_SOURCE_DIR}/*.m" "${CMAKE_CURRENT_SOURCE_DIR}/*.mm")
    set(recorded "${CMAKE_CURRENT_SOURCE_DIR}/**")
  endif()
  foreach(file IN LISTS excluded)
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
      foreach(source IN LISTS sources)
        string(FIND "${source}" "${CMAKE_CURRENT_SOURCE_DIR}/${file}/" at)
        if(at EQUAL 0)
          list(REMOVE_ITEM sources "${source}")
        endif()
      endforeach()
    else()
      list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
    endif()
  endforeach()
  set(${out_sources} "${sources}" PARENT_SCOPE)
  set(${out_folders} "${recorded}" PARENT_SCOPE)
endfunction()

function(morva_add_module)
  cmake_parse_arguments(ARG "OBJECT" "NAME" "FOLDERS;EXCLUDE;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  file(RELATIVE_PATH below_project "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REGEX REPLACE "/.*" "" tree "${below_project}")
  morva_include_root(include_dir)
  if(tree STREQUAL "SDK")
    set(target ${ARG_NAME})
  else()
    set(target Morva${ARG_NAME})
  endif()
  morva_module_sources(sources folders "${ARG_FOLDERS}" "${ARG_EXCLUDE}")

  if(NOT sources)
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${include_dir}")
    target_link_libraries(${target} INTERFACE ${ARG_DEPENDS} ${ARG_PRIVATE_DEPENDS})
  else()
    if(ARG_OBJECT)
      add_library(${target} OBJECT ${sources})
    else()
      add_library(${target} STATIC ${sources})
    endif()
    target_include_directories(${target} PUBLIC "${include_dir}")
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${MORVA_WARNINGS}>)
    string(REGEX REPLACE "^SDK/([^/]+).*" "\\1" area "${below_project}")
    if(tree STREQUAL "SDK" AND area IN_LIST MORVA_UNOPTIMIZED_AREAS)
      target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${MORVA_TEST_CODE_FLAGS}>)
      morva_mark_unoptimized(${target})
    endif()
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
    morva_objc_sources(${target})
    morva_unity_build(${target})
    morva_use_shared_headers(${target})
  endif()
  add_library(Morva::${ARG_NAME} ALIAS ${target})
  morva_record_layer(${ARG_NAME} "${folders}" "${ARG_DEPENDS}")
endfunction()

#   morva_add_program(NAME MorvaApiDemo FOLDERS Cpp DEPENDS Morva::CoreValues Morva::Dispatch)
# A program of the files of the folders given (as a module's FOLDERS are read), recorded for the layer check as a
# module of its own name: its files include only what DEPENDS allows.
function(morva_add_program)
  cmake_parse_arguments(ARG "" "NAME" "FOLDERS;DEPENDS" ${ARGN})
  morva_include_root(include_dir)
  morva_module_sources(sources folders "${ARG_FOLDERS}" "")
  add_executable(${ARG_NAME} ${sources})
  target_include_directories(${ARG_NAME} PRIVATE "${include_dir}")
  target_compile_options(${ARG_NAME} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${MORVA_WARNINGS}>)
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPENDS})
  morva_objc_sources(${ARG_NAME})
  morva_record_layer(${ARG_NAME} "${folders}" "${ARG_DEPENDS}")
  set_property(GLOBAL APPEND PROPERTY MORVA_PROGRAMS ${ARG_NAME})
endfunction()

#   morva_add_test_support(NAME Servers FOLDERS Servers DEPENDS Morva::TestEnvironment PRIVATE_DEPENDS OpenSSL::SSL)
# A test-support library of Tests/Support: the module Morva::Test<NAME>, built like the tests' own code (OPTIMIZED:
# like the engine, for the references that tests compute at length). It never links into the engine.
function(morva_add_test_support)
  cmake_parse_arguments(ARG "OBJECT;OPTIMIZED" "NAME" "FOLDERS;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  set(object "")
  if(ARG_OBJECT)
    set(object OBJECT)
  endif()
  morva_add_module(NAME Test${ARG_NAME} ${object} FOLDERS ${ARG_FOLDERS} DEPENDS ${ARG_DEPENDS}
                   PRIVATE_DEPENDS ${ARG_PRIVATE_DEPENDS})
  get_target_property(type MorvaTest${ARG_NAME} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT ARG_OPTIMIZED)
    target_compile_options(MorvaTest${ARG_NAME} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${MORVA_TEST_CODE_FLAGS}>)
    morva_mark_unoptimized(MorvaTest${ARG_NAME})
  endif()
endfunction()

#   morva_add_test(NAME Root DEPENDS Morva::Root Morva::TestLog)
# builds Tests/<NAME>/**/*.cpp (and .m, .mm) into <NAME>Tests, the quick tests, and IntegrationTests/<NAME>/**/*.cpp into
# <NAME>IntegrationTests, the tests that read the maps the build makes of the OpenStreetMap extracts or the extracts
# themselves, or check the engine against a peer tool; and registers each of its test suites with CTest, so that
# suites run in parallel, labelled "quick" or "integration" by the tree. DEPENDS names the engine modules under test
# and the test-support libraries the tests use. SOURCES names further files of the quick tree (below Tests/) that an
# integration program compiles too: helpers its tests share with the quick ones. OPTIMIZED names files (below the
# calling folder, or given whole) compiled like the engine rather than as test code: references that tests compute
# at length, as OPTIMIZED does for a test-support library. Each is compiled alone, without the binary's precompiled
# header, which is built as test code. LONG_SUITES names suites given twice the time limit of the others: those that
# share one long computation between their tests. SPLIT_SUITES names suites run as one entry per test: long suites
# of tests that share nothing. LOCKED_SUITES gives suites a resource that no two entries holding it use at once
# ("SUITE|RESOURCE": an entry outside the binary takes it with set_tests_properties(... RESOURCE_LOCK RESOURCE)).
function(morva_add_test)
  cmake_parse_arguments(ARG "" "NAME" "DEPENDS;SOURCES;OPTIMIZED;LONG_SUITES;SPLIT_SUITES;VARIANTS;LOCKED_SUITES"
                        ${ARGN})
  file(RELATIVE_PATH below_project "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  # Quick tests include from Tests/ alone; integration tests from both trees.
  set(include_dirs "${PROJECT_SOURCE_DIR}/Tests")
  if(below_project MATCHES "^IntegrationTests/")
    set(target ${ARG_NAME}IntegrationTests)
    set(label integration)
    list(APPEND include_dirs "${PROJECT_SOURCE_DIR}/IntegrationTests")
  else()
    set(target ${ARG_NAME}Tests)
    set(label quick)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.m"
       "${CMAKE_CURRENT_SOURCE_DIR}/*.mm")
  list(TRANSFORM ARG_SOURCES PREPEND "${PROJECT_SOURCE_DIR}/")
  if(MORVA_TEST_CODE_FLAGS AND ARG_OPTIMIZED)
    set_source_files_properties(${ARG_OPTIMIZED} PROPERTIES COMPILE_OPTIONS -O1 SKIP_PRECOMPILE_HEADERS ON)
  endif()
  add_executable(${target} ${sources} ${ARG_SOURCES})
  target_include_directories(${target} PRIVATE ${include_dirs})
  target_compile_options(${target} PRIVATE ${MORVA_WARNINGS} ${MORVA_TEST_CODE_FLAGS})
  target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} GTest::gtest_main)
  morva_objc_sources(${target})
  morva_precompile_test_headers(${target})
  morva_unity_build(${target} BATCH_SIZE ${MORVA_UNITY_TEST_BATCH_SIZE})
  morva_record_layer(${target} "${CMAKE_CURRENT_SOURCE_DIR}/**" "${ARG_DEPENDS}")
  morva_add_test_suites(${target} "${ARG_LONG_SUITES}" "${ARG_SPLIT_SUITES}" ${label} "${ARG_VARIANTS}"
                        "${ARG_LOCKED_SUITES}")
  set_property(GLOBAL APPEND PROPERTY MORVA_TEST_PROGRAMS ${target})
endfunction()

# An empty file, the one source of the targets that only compile a precompiled header.
function(morva_empty_source out_var)
  set(path "${CMAKE_BINARY_DIR}/MorvaEmpty.cpp")
  if(NOT EXISTS "${path}")
    file(WRITE "${path}" "")
  endif()
  set(${out_var} "${path}" PARENT_SCOPE)
endfunction()

# GoogleTest, the units library and the standard headers that most test files include, parsed once for all the
# test binaries instead of once per file: they are most of what a test file costs to compile. The binaries are
# compiled alike, so that one header serves them all; every one takes the units library's definitions, which
# select its units (the speeds of the map records bring it into most test files). Clang leaves the time stamp out
# of the header so that ccache can reuse what was compiled with it.
set(MORVA_TEST_PRECOMPILED_HEADERS <gtest/gtest.h> <algorithm> <atomic> <chrono> <cmath> <filesystem> <functional>
    <map> <memory> <mutex> <optional> <sstream> <stdexcept> <string> <thread> <unordered_map> <vector> <units.h>)

# The target that compiles them, made once before the test areas; compiled as the test binaries' files are, and
# position independent as programs are.
function(morva_add_test_headers)
  morva_empty_source(empty_source)
  add_library(MorvaTestHeaders OBJECT "${empty_source}")
  set_property(TARGET MorvaTestHeaders PROPERTY POSITION_INDEPENDENT_CODE OFF)
  target_compile_options(MorvaTestHeaders PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIE} ${MORVA_WARNINGS}
                         ${MORVA_TEST_CODE_FLAGS})
  target_link_libraries(MorvaTestHeaders PRIVATE GTest::gtest units::units)
  target_precompile_headers(MorvaTestHeaders PRIVATE ${MORVA_TEST_PRECOMPILED_HEADERS})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(MorvaTestHeaders PRIVATE -Xclang -fno-pch-timestamp)
  endif()
endfunction()

# Gives a test binary the headers and the units library's definitions they were compiled with.
function(morva_precompile_test_headers target)
  target_link_libraries(${target} PRIVATE units::units)
  target_precompile_headers(${target} REUSE_FROM MorvaTestHeaders)
endfunction()

# The standard headers that most files include, parsed once in the sanitizer tree for the libraries without a
# precompiled header of their own (the engine's, the tools', the test-support and fuzz-support ones, the host's
# commands) instead of once per unit: those targets are many and small, so that a header of each would save little.
# A precompiled header needs the flags of the files that use it, so each set of flags (optimised or not, with the
# fuzzers' coverage instrumentation or not) has one, made when every library and its coverage are known
# (morva_precompile_shared_headers at the end of the top CMakeLists.txt). Executables (the fuzz targets, one file
# each) are compiled position independent in another way (-fPIE), and so have headers of their own kind.
set(MORVA_SHARED_PRECOMPILED_HEADERS <algorithm> <atomic> <chrono> <cmath> <functional> <map> <memory> <mutex>
    <optional> <sstream> <string> <unordered_map> <vector> <units.h>)
function(morva_use_shared_headers target)
  if(MORVA_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set_property(GLOBAL APPEND PROPERTY MORVA_SHARED_HEADER_TARGETS ${target})
  endif()
endfunction()

function(morva_precompile_shared_headers)
  get_property(targets GLOBAL PROPERTY MORVA_SHARED_HEADER_TARGETS)
  morva_empty_source(empty_source)
  set(kinds "")
  foreach(target IN LISTS targets)
    get_target_property(options ${target} COMPILE_OPTIONS)
    get_target_property(covered ${target} MORVA_FUZZ_COVERAGE)
    get_target_property(type ${target} TYPE)
    set(program OFF)
    if(type STREQUAL "EXECUTABLE")
      set(program ON)
    endif()
    string(REPLACE ";" " " kind "${options} ${covered} ${program}")
    # The header is C++, so an option for C++ files only is an option for it too.
    string(REGEX REPLACE "\\$<\\$<COMPILE_LANGUAGE:CXX>:([^<>]*)>" "\\1" kind "${kind}")
    list(FIND kinds "${kind}" number)
    if(number EQUAL -1)
      list(LENGTH kinds number)
      list(APPEND kinds "${kind}")
      add_library(MorvaSharedHeaders${number} OBJECT "${empty_source}")
      if(program)
        set_property(TARGET MorvaSharedHeaders${number} PROPERTY POSITION_INDEPENDENT_CODE OFF)
        target_compile_options(MorvaSharedHeaders${number} PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
      endif()
      target_compile_options(MorvaSharedHeaders${number} PRIVATE ${options} -Xclang -fno-pch-timestamp)
      target_link_libraries(MorvaSharedHeaders${number} PRIVATE units::units)
      target_precompile_headers(MorvaSharedHeaders${number} PRIVATE ${MORVA_SHARED_PRECOMPILED_HEADERS})
      set_property(TARGET MorvaSharedHeaders${number} PROPERTY MORVA_FUZZ_COVERAGE ${covered})
    endif()
    # The header is C++: the few C files go without.
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.c$")
    if(sources)
      set_property(SOURCE ${sources} TARGET_DIRECTORY ${target} PROPERTY SKIP_PRECOMPILE_HEADERS ON)
    endif()
    target_precompile_headers(${target} REUSE_FROM MorvaSharedHeaders${number})
  endforeach()
endfunction()

#   morva_add_benchmark(NAME Routing DEPENDS Morva::Routing Morva::TestRoots PRIVATE_DEPENDS Boost::headers
#                       HEADERS Tests/Routing/Support)
# builds Benchmarks/<NAME>/**/*.cpp into <NAME>Benchmarks, recorded for scripts/check-layers.sh as the module
# <NAME>Benchmarks. DEPENDS names the modules its files include; PRIVATE_DEPENDS the outside libraries its baselines
# call; HEADERS the folders (below Tests/ or Benchmarks/) of the header-only code it borrows from a test area or
# another benchmark. Headers are included from the top of their tree ("Routing/LoadedRoadMaps.h"). A tree without
# benchmarks records them only, so that the layer check reads their includes there too. The sanitizer tree builds
# them only to keep them building, so they are compiled there as the tests' own code is: unoptimised, in units.
function(morva_add_benchmark)
  cmake_parse_arguments(ARG "" "NAME" "DEPENDS;PRIVATE_DEPENDS;HEADERS" ${ARGN})
  set(borrowed "")
  set(trees "${PROJECT_SOURCE_DIR}/Benchmarks")
  foreach(folder IN LISTS ARG_HEADERS)
    if(NOT folder MATCHES "^(Tests|Benchmarks)/" OR NOT IS_DIRECTORY "${PROJECT_SOURCE_DIR}/${folder}")
      message(FATAL_ERROR "${ARG_NAME}Benchmarks: HEADERS ${folder} is no folder below Tests/ or Benchmarks/")
    endif()
    list(APPEND borrowed "${PROJECT_SOURCE_DIR}/${folder}")
    string(REGEX REPLACE "/.*" "" tree "${folder}")
    list(APPEND trees "${PROJECT_SOURCE_DIR}/${tree}")
  endforeach()
  morva_record_layer(${ARG_NAME}Benchmarks "${CMAKE_CURRENT_SOURCE_DIR}/**" "${ARG_DEPENDS}" ${borrowed})
  if(NOT MORVA_BUILD_BENCHMARKS)
    return()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${ARG_NAME}Benchmarks ${sources})
  target_include_directories(${ARG_NAME}Benchmarks PRIVATE ${trees})
  target_compile_options(${ARG_NAME}Benchmarks PRIVATE ${MORVA_WARNINGS} ${MORVA_TEST_CODE_FLAGS})
  target_link_libraries(${ARG_NAME}Benchmarks PRIVATE ${ARG_DEPENDS} ${ARG_PRIVATE_DEPENDS} benchmark::benchmark_main)
  if(MORVA_SANITIZE)
    morva_unity_build(${ARG_NAME}Benchmarks BATCH_SIZE ${MORVA_UNITY_TEST_BATCH_SIZE})
  endif()
endfunction()

# Registers the CTest entries of the GoogleTest suites of a test binary (cmake/MorvaTestSuites.cmake). The suites
# are listed by the binary itself when ctest starts, so a new suite can never be left out by a stale build file.
# label: "quick" or "integration", the label of every entry. variants: entries "PREFIX|NAME|VARIABLE=VALUE": every
# suite whose name starts with PREFIX runs once more as <suite>.NAME with the variable set (the renderer's suites
# again on an OpenGL ES 2 context). locked: entries "SUITE|RESOURCE", the resource locked by each entry of the suite.
function(morva_add_test_suites target long_suites split_suites label variants locked)
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}Suites.cmake")
  file(GENERATE OUTPUT "${include_file}"
       CONTENT "set(MORVA_TEST_BINARY \"$<TARGET_FILE:${target}>\")\nset(MORVA_TEST_PREFIX \"${target}\")\nset(MORVA_TEST_LONG_SUITES \"${long_suites}\")\nset(MORVA_TEST_SPLIT_SUITES \"${split_suites}\")\nset(MORVA_TEST_LABEL \"${label}\")\nset(MORVA_TEST_VARIANTS \"${variants}\")\nset(MORVA_TEST_LOCKED_SUITES \"${locked}\")\nset(MORVA_LSAN_OPTIONS \"${MORVA_LSAN_OPTIONS}\")\nset(MORVA_TEST_WITHOUT_PROXIES \"${MORVA_TEST_WITHOUT_PROXIES}\")\ninclude(\"${PROJECT_SOURCE_DIR}/cmake/MorvaTestSuites.cmake\")\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

#   morva_add_umbrella(NAME Library DEPENDS Morva::LibraryFiles ...)
# One name for all the topic targets of an area; recorded like a module without folders of its own.
function(morva_add_umbrella)
  cmake_parse_arguments(ARG "" "NAME" "DEPENDS" ${ARGN})
  add_library(${ARG_NAME} INTERFACE)
  add_library(Morva::${ARG_NAME} ALIAS ${ARG_NAME})
  target_link_libraries(${ARG_NAME} INTERFACE ${ARG_DEPENDS})
  morva_record_layer(${ARG_NAME} "" "${ARG_DEPENDS}")
endfunction()
