# Run by ctest (see morva_add_test_suites): one test per suite that MORVA_TEST_BINARY lists, each run in random
# order. A binary that cannot list its tests becomes one failing test, never a silently empty run.

execute_process(COMMAND "${MORVA_TEST_BINARY}" --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE result
                ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  add_test("${MORVA_TEST_PREFIX}.listing" "${MORVA_TEST_BINARY}" --gtest_list_tests)
  return()
endif()

# The leak check's options before any the run is given (MORVA_LSAN_OPTIONS, cmake/MorvaToolchain.cmake).
set(tls_hook "LSAN_OPTIONS=path_list_prepend:${MORVA_LSAN_OPTIONS}")

string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # Suite lines start in the first column: "Suite." or "Prefix/Suite/0.  # TypeParam = int".
  if(line MATCHES "^([^ #][^ ]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    add_test("${MORVA_TEST_PREFIX}.${suite}" "${MORVA_TEST_BINARY}" "--gtest_filter=${suite}.*" --gtest_shuffle)
    set(timeout 300)
    list(FIND MORVA_TEST_LONG_SUITES "${suite}" long)  # ctest reads this file without the IN_LIST policy
    if(long GREATER -1)
      set(timeout 600)
    endif()
    set_tests_properties("${MORVA_TEST_PREFIX}.${suite}" PROPERTIES TIMEOUT ${timeout}
                         ENVIRONMENT_MODIFICATION "${tls_hook}")
    foreach(variant IN LISTS MORVA_TEST_VARIANTS)
      string(REPLACE "|" ";" parts "${variant}")
      list(GET parts 0 variant_prefix)
      list(GET parts 1 variant_name)
      list(GET parts 2 variant_environment)
      string(FIND "${suite}" "${variant_prefix}" at)
      if(at EQUAL 0)
        set(name "${MORVA_TEST_PREFIX}.${suite}.${variant_name}")
        add_test("${name}" "${MORVA_TEST_BINARY}" "--gtest_filter=${suite}.*" --gtest_shuffle)
        set_tests_properties("${name}" PROPERTIES TIMEOUT ${timeout} ENVIRONMENT "${variant_environment}"
                             ENVIRONMENT_MODIFICATION "${tls_hook}")
      endif()
    endforeach()
  endif()
endforeach()
