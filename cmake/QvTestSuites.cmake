# Run by CTest before the tests (see qv_add_tests): lists the test suites of
# one GoogleTest program and writes its CTest entries. The suites run in a few
# processes, each running a run of neighbouring suites (in the program's own
# order) one after the other: a test program's start, and the toolkit's fonts,
# styles and resource tables it warms up, are paid once per entry instead of
# once per suite. Each entry is named "<program>:<first suite>..<last suite>"
# (or "<program>:<Suite>" when it holds one suite). The suites named in ALONE
# each have an entry of their own: they need a program that ran no other
# suite before. Parameterised and typed suites ("Prefix/Fixture",
# "Fixture/0") are suites of their own. A suite whose name begins with
# "Desktop" (or a parameterised suite "Prefix/Desktop...") tries the program
# on a real desktop: it has an entry of its own,
# run through DESKTOP (scripts/tests/with-desktop: an X server of its own
# with a window manager, the input sent through the server), on a screen of
# the size its name holds, if it holds one ("1024x600").
#
#   cmake -DEXECUTABLE=<program> -DOUTPUT=<file> -DENVIRONMENT=<list>
#         [-DALONE=<suite>,<suite>...] [-DSUITES_PER_ENTRY=<n>]
#         [-DDESKTOP=<runner>] -P QvTestSuites.cmake

cmake_minimum_required(VERSION 3.25)
execute_process(
  COMMAND "${EXECUTABLE}" --gtest_list_tests
  TIMEOUT 120
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${EXECUTABLE} failed (${result}):\n${listing}${errors}")
endif()
if(NOT SUITES_PER_ENTRY)
  set(SUITES_PER_ENTRY 8)
endif()
string(REPLACE "," ";" alone "${ALONE}")

# A suite's line has no indent: "Suite." or "Suite.  # TypeParam = ...";
# its tests' lines are indented.
get_filename_component(program "${EXECUTABLE}" NAME)
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
set(alone_suites)
set(desktop_suites)
set(unknown_alone ${alone})
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( |$)")
    set(suite "${CMAKE_MATCH_1}")
    if(suite MATCHES "^([A-Za-z0-9_]+/)?Desktop")
      list(APPEND desktop_suites "${suite}")
    elseif(suite IN_LIST alone)
      list(APPEND alone_suites "${suite}")
      list(REMOVE_ITEM unknown_alone "${suite}")
    else()
      list(APPEND suites "${suite}")
    endif()
  endif()
endforeach()
if(unknown_alone)
  message(FATAL_ERROR "${program} has no test suite ${unknown_alone}.")
endif()

set(script "")
function(add_entry name filter)
  string(APPEND script
    "add_test([==[${name}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${filter}]==] --gtest_brief=1)\n"
    "set_tests_properties([==[${name}]==] PROPERTIES ENVIRONMENT [==[${ENVIRONMENT}]==])\n")
  set(script "${script}" PARENT_SCOPE)
endfunction()

foreach(suite IN LISTS alone_suites)
  add_entry("${program}:${suite}" "${suite}.*")
endforeach()

# The desktop suites, each on a desktop of its own.
if(desktop_suites AND NOT DESKTOP)
  message(FATAL_ERROR "${program} has desktop suites but no desktop runner was given.")
endif()
foreach(suite IN LISTS desktop_suites)
  set(size "")
  if(suite MATCHES "([0-9]+x[0-9]+)")
    set(size "--size ${CMAKE_MATCH_1} ")
  endif()
  string(APPEND script
    "add_test([==[${program}:${suite}]==] [==[${DESKTOP}]==] ${size}[==[${EXECUTABLE}]==] "
    "[==[--gtest_filter=${suite}.*]==] --gtest_brief=1)\n"
    "set_tests_properties([==[${program}:${suite}]==] PROPERTIES LABELS desktop)\n")
endforeach()

# The other suites in runs of about SUITES_PER_ENTRY.
list(LENGTH suites count)
if(count GREATER 0)
  math(EXPR entries "(${count} + ${SUITES_PER_ENTRY} - 1) / ${SUITES_PER_ENTRY}")
  set(first 0)
  foreach(entry RANGE 1 ${entries})
    # Entry <entry> ends after suite <end> - 1: the suites are spread evenly.
    math(EXPR end "${count} * ${entry} / ${entries}")
    math(EXPR last "${end} - 1")
    set(filter "")
    foreach(i RANGE ${first} ${last})
      list(GET suites ${i} suite)
      string(APPEND filter "${suite}.*:")
    endforeach()
    string(REGEX REPLACE ":$" "" filter "${filter}")
    list(GET suites ${first} first_suite)
    list(GET suites ${last} last_suite)
    if(first EQUAL last)
      add_entry("${program}:${first_suite}" "${filter}")
    else()
      add_entry("${program}:${first_suite}..${last_suite}" "${filter}")
    endif()
    set(first ${end})
  endforeach()
endif()
file(WRITE "${OUTPUT}" "${script}")
