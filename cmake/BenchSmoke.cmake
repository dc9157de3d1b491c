# Runs a benchmark program once through, each benchmark with the fewest
# iterations: the test of a benchmark program that it still runs to its end.
# Its times are not looked at. It fails when the program does not end with
# 0 (a crash, a sanitizer's report) or a benchmark reports an error.
#   cmake -DBENCH=<program> -P BenchSmoke.cmake
# The program runs offscreen with a settings folder of its own, removed
# afterwards.
if(NOT BENCH)
  message(FATAL_ERROR "BENCH names no benchmark program")
endif()
get_filename_component(name "${BENCH}" NAME)
if(DEFINED ENV{TMPDIR} AND IS_DIRECTORY "$ENV{TMPDIR}")
  set(tmp "$ENV{TMPDIR}")
else()
  set(tmp "/tmp")
endif()
string(RANDOM LENGTH 10 suffix)
set(home "${tmp}/${name}-smoke-${suffix}")
file(MAKE_DIRECTORY "${home}")
set(ENV{XDG_CONFIG_HOME} "${home}")
set(ENV{TMPDIR} "${home}")
set(ENV{QT_QPA_PLATFORM} offscreen)
# Benchmarks that repeat a command to see it stay flat repeat it less.
set(ENV{QV_BENCH_SMOKE} 1)
# A minimum time of 0 seconds ends every benchmark after its first iteration
# (benchmarks that fix their own iteration count keep it).
execute_process(
  COMMAND "${BENCH}" --benchmark_min_time=0
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
file(REMOVE_RECURSE "${home}")
message("${output}${errors}")
if(NOT result STREQUAL "0")
  message(FATAL_ERROR "${name} did not run to its end: ${result}")
endif()
if(output MATCHES "ERROR OCCURRED")
  message(FATAL_ERROR "a benchmark of ${name} reported an error")
endif()
