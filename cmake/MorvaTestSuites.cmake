# Run by ctest (see morva_add_test_suites): one entry per suite that MORVA_TEST_BINARY lists (per test of a split
# suite), each run in random order. A binary that cannot list
# its tests becomes one failing entry, never a silently empty run. Every entry carries the binary's label
# (MORVA_TEST_LABEL: "quick" or "integration").

# The leak check's options before any the run is given (MORVA_LSAN_OPTIONS, cmake/MorvaToolchain.cmake), the listing's
# run included, and no proxy from the machine's environment.
set(entry_environment "LSAN_OPTIONS=path_list_prepend:${MORVA_LSAN_OPTIONS}" ${MORVA_TEST_WITHOUT_PROXIES})
set(given_options "$ENV{LSAN_OPTIONS}")
set(ENV{LSAN_OPTIONS} "${MORVA_LSAN_OPTIONS}:${given_options}")
execute_process(COMMAND "${MORVA_TEST_BINARY}" --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE result
                ERROR_VARIABLE errors)
set(ENV{LSAN_OPTIONS} "${given_options}")
if(NOT result EQUAL 0)
  add_test("${MORVA_TEST_PREFIX}.listing" "${MORVA_TEST_BINARY}" --gtest_list_tests)
  set_tests_properties("${MORVA_TEST_PREFIX}.listing" PROPERTIES LABELS "${MORVA_TEST_LABEL}"
                       ENVIRONMENT_MODIFICATION "${entry_environment}")
  return()
endif()

# One entry: its filter run in random order, with its time limit, the binary's label and the environment of a
# variant. An integration entry is started before every quick one, a long suite's before the others (COST, which
# orders a run that has no times of its own from a run before, and stays above those times): on few cores an entry
# of minutes begun among the last would hold the end of the run, which the many short quick entries fill instead.
function(morva_add_suite_entry name filter timeout environment)
  add_test("${name}" "${MORVA_TEST_BINARY}" "--gtest_filter=${filter}" --gtest_shuffle)
  set_tests_properties("${name}" PROPERTIES TIMEOUT ${timeout} ENVIRONMENT_MODIFICATION "${entry_environment}"
                       LABELS "${MORVA_TEST_LABEL}")
  if(MORVA_TEST_LABEL STREQUAL "integration")
    set_tests_properties("${name}" PROPERTIES COST ${timeout})
  endif()
  if(environment)
    set_tests_properties("${name}" PROPERTIES ENVIRONMENT "${environment}")
  endif()
endfunction()

# A suite's entries, and again for each variant whose prefix its name starts with; each holds the resources
# MORVA_TEST_LOCKED_SUITES gives the suite.
function(morva_add_suite_entries name filter suite timeout)
  set(entries "${name}")
  morva_add_suite_entry("${name}" "${filter}" ${timeout} "")
  foreach(variant IN LISTS MORVA_TEST_VARIANTS)
    string(REPLACE "|" ";" parts "${variant}")
    list(GET parts 0 variant_prefix)
    list(GET parts 1 variant_name)
    list(GET parts 2 variant_environment)
    string(FIND "${suite}" "${variant_prefix}" at)
    if(at EQUAL 0)
      morva_add_suite_entry("${name}.${variant_name}" "${filter}" ${timeout} "${variant_environment}")
      list(APPEND entries "${name}.${variant_name}")
    endif()
  endforeach()
  foreach(locked IN LISTS MORVA_TEST_LOCKED_SUITES)
    string(REPLACE "|" ";" parts "${locked}")
    list(GET parts 0 locked_suite)
    list(GET parts 1 resource)
    if(locked_suite STREQUAL suite)
      set_tests_properties(${entries} PROPERTIES RESOURCE_LOCK "${resource}")
    endif()
  endforeach()
endfunction()

# Suite lines start in the first column ("Suite." or "Prefix/Suite/0.  # TypeParam = int"), their tests' lines with
# two spaces ("  Test" or "  Test/0  # GetParam() = ..."). A suite runs as one entry; a suite that
# MORVA_TEST_SPLIT_SUITES names as one entry per test, so that no entry of a long suite of drives comes near its
# time limit on a loaded machine.
string(REPLACE "\n" ";" lines "${listing}")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    list(FIND MORVA_TEST_SPLIT_SUITES "${suite}" split)  # ctest reads this file without the IN_LIST policy
    set(timeout 300)
    list(FIND MORVA_TEST_LONG_SUITES "${suite}" long)
    if(long GREATER -1)
      set(timeout 600)
    endif()
    if(split EQUAL -1)
      morva_add_suite_entries("${MORVA_TEST_PREFIX}.${suite}" "${suite}.*" "${suite}" ${timeout})
    endif()
  elseif(NOT suite STREQUAL "" AND NOT split EQUAL -1 AND line MATCHES "^  ([^ ]+)")
    set(test "${CMAKE_MATCH_1}")
    morva_add_suite_entries("${MORVA_TEST_PREFIX}.${suite}.${test}" "${suite}.${test}" "${suite}" ${timeout})
  endif()
endforeach()
