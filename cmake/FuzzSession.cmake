# Runs a libFuzzer target over its seed corpus and a short random session:
#   cmake -DFUZZER=<target> -DWORK=<folder> -DCORPUS=<folder> -P FuzzSession.cmake
# The inputs it reads and makes may be as long as the largest seed (and at
# least 4096 bytes), so every seed is read whole, a document's whole tree
# included. New inputs go to the work folder; the seeds are only read.
file(GLOB seeds LIST_DIRECTORIES false "${CORPUS}/*")
set(max_len 4096)
foreach(seed IN LISTS seeds)
  file(SIZE "${seed}" size)
  if(size GREATER max_len)
    set(max_len ${size})
  endif()
endforeach()
message(STATUS "${FUZZER}: inputs of up to ${max_len} bytes")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
          ${FUZZER} -runs=200000 -max_total_time=15 -max_len=${max_len} -rss_limit_mb=1024 -timeout=10
          ${WORK} ${CORPUS}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} ended with ${result}")
endif()
