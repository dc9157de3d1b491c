# Run by CTest before the tests (see qv_add_tests): lists the test suites of
# one GoogleTest program and writes one CTest entry per suite, which runs the
# suite's tests in one process. Parameterised and typed suites
# ("Prefix/Fixture", "Fixture/0") are suites of their own.
#
#   cmake -DEXECUTABLE=<program> -DOUTPUT=<file> -DENVIRONMENT=<list> -P QvTestSuites.cmake

execute_process(
  COMMAND "${EXECUTABLE}" --gtest_list_tests
  TIMEOUT 120
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${EXECUTABLE} failed (${result}):\n${listing}${errors}")
endif()

# A suite's line has no indent: "Suite." or "Suite.  # TypeParam = ...". The
# entry is named "<program>:<Suite>": programs may have suites of one name.
get_filename_component(program "${EXECUTABLE}" NAME)
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( |$)")
    set(suite "${CMAKE_MATCH_1}")
    set(name "${program}:${suite}")
    string(APPEND script
      "add_test([==[${name}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==] --gtest_brief=1)\n"
      "set_tests_properties([==[${name}]==] PROPERTIES ENVIRONMENT [==[${ENVIRONMENT}]==])\n")
  endif()
endforeach()
file(WRITE "${OUTPUT}" "${script}")
