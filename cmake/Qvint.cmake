# Build helpers shared by every folder of the project.

# Libraries and test programs compile their files in batches (unity builds),
# which spares parsing the same headers again for every file. With
# QV_UNITY=OFF every file is compiled alone, which shows a file that builds
# only on the includes of the files batched before it.
option(QV_UNITY "Compile the libraries and test programs in batches of files" ON)
set(QV_UNITY_BATCH 32 CACHE STRING "Files per batch of a library's unity build")

# ccache in depend mode: it learns a file's headers from the dependency list
# the compiler writes anyway instead of running the preprocessor once more
# for every file it has not seen, which costs a fresh build a tenth more.
find_program(QV_CCACHE ccache)
find_program(QV_ENV env)
if(QV_CCACHE AND QV_ENV)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${QV_ENV}" CCACHE_DEPEND=1 "${QV_CCACHE}")
elseif(QV_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${QV_CCACHE}")
endif()

# Where the LLVM linker is at hand it links the programs, in a fraction of the
# time the default linker takes for the large sanitized test programs.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld QV_HAVE_LLD)
if(QV_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

set(QV_WARNINGS -Wall -Wextra -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND QV_WARNINGS -Wno-stringop-overflow)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # Frames, dialogs and bars are made only through their own Create, which
  # hides the window's general one on purpose.
  list(APPEND QV_WARNINGS -Wno-overloaded-virtual)
endif()

# The sanitizers instrument the libraries (the product code); tests and
# benchmarks are compiled plainly, unoptimised, and linked with the sanitizer
# runtime, which keeps the test build fast on small machines. Line tables are
# all the reports need.
set(QV_LIBRARY_OPTIONS)
set(QV_TEST_OPTIONS)
if(QV_SANITIZE)
  set(QV_LIBRARY_OPTIONS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
                         -O1)
  set(QV_TEST_OPTIONS -O0)
  add_link_options(-fsanitize=address,undefined)
  # The sanitized build is the tests' build, whose programs start hundreds of
  # times a run: linked at a fixed address, a start no longer has the loader
  # relocate a million pointers (and copy the pages they lie on) first.
  add_link_options(-no-pie)
  set(CMAKE_CXX_FLAGS_DEBUG "-g1")
endif()

if(NOT QV_FUZZ)
  find_package(GTest REQUIRED)
  find_package(benchmark REQUIRED)
  include(GoogleTest)
endif()

# qv_folder_sources(<var> <dir>)
# The .cpp files of a library folder and its rooms, leaving out the folders of
# tests, benchmarks and fuzz targets (and the rooms of a library nested inside,
# which have their own CMakeLists.txt).
function(qv_folder_sources var dir)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS RELATIVE "${dir}" "${dir}/*.cpp")
  set(result)
  foreach(file IN LISTS all)
    if(file MATCHES "(^|/)(tests|bench|fuzz)/")
      continue()
    endif()
    get_filename_component(sub "${file}" DIRECTORY)
    set(nested FALSE)
    while(sub)
      if(EXISTS "${dir}/${sub}/CMakeLists.txt")
        set(nested TRUE)
        break()
      endif()
      get_filename_component(sub "${sub}" DIRECTORY)
    endwhile()
    if(NOT nested)
      list(APPEND result "${dir}/${file}")
    endif()
  endforeach()
  set(${var} ${result} PARENT_SCOPE)
endfunction()

# qv_add_library(<target> [DEPENDS <targets>...] [PRIVATE_DEPENDS <targets>...])
# One static library from the .cpp files of the calling folder and its rooms
# (sub-folders), not its tests, bench or fuzz folders. Every header is included
# by its path from the project's root: #include "platform/base/Archive.h".
function(qv_add_library target)
  cmake_parse_arguments(ARG "" "" "DEPENDS;PRIVATE_DEPENDS;SOURCES" ${ARGN})
  if(ARG_SOURCES)
    set(sources ${ARG_SOURCES})
  else()
    qv_folder_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  if(NOT sources)
    return()  # a folder that has no code yet
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_compile_options(${target} PRIVATE ${QV_WARNINGS} ${QV_LIBRARY_OPTIONS})
  target_link_libraries(${target} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
  if(QV_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QV_UNITY_BATCH})
    # A class of a batched file that holds a type of the file's anonymous
    # namespace is fine: the batch is still one file's worth of names.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()

# qv_compile_alone(<files>...)
# Files of the calling folder that the library's unity build compiles alone:
# they give a file-local name (a helper in an anonymous namespace, a static
# function or variable) to something another file of the library names alike.
function(qv_compile_alone)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# qv_add_tests(<library> [LIBS <targets>...] [ALONE <suites>...])
# One GoogleTest program from <folder>/tests/**/*.cpp (the tests mirror the
# library's rooms), registered with CTest (qv_add_test_suites; the suites
# named in ALONE run in a process of their own).
function(qv_add_tests library)
  if(QV_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LIBS;ALONE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp")
  if(NOT sources OR NOT TARGET ${library})
    return()
  endif()
  set(target ${library}_tests)
  add_executable(${target} ${sources})
  target_compile_options(${target} PRIVATE ${QV_WARNINGS} ${QV_TEST_OPTIONS})
  # Test files share the heavy test-framework headers: compile them in batches,
  # as large as the libraries'. A name a test file keeps to itself (in its
  # anonymous namespace) must therefore differ from those of the other test
  # files of its program.
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${QV_UNITY} UNITY_BUILD_BATCH_SIZE ${QV_UNITY_BATCH})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  target_link_libraries(${target} PRIVATE ${library} ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  # The tests' input on a real desktop (platform/gui/testsupport), for every
  # test program from the windowing platform's on.
  if(TARGET qv_desktop_input)
    target_link_libraries(${target} PRIVATE qv_desktop_input)
  endif()
  # The folder of the tests' data files (reference pictures, sample files):
  # QV_TEST_DATA_DIR "/path/to/<folder>/tests/data".
  target_compile_definitions(${target} PRIVATE QV_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
  qv_add_test_suites(${target} ALONE ${ARG_ALONE})
endfunction()

# qv_add_test_suites(<target> [ALONE <suites>...])
# The CTest entries of a GoogleTest program: runs of about eight neighbouring
# test suites, each run in one process (--gtest_filter=<Suite>.*:<Suite>.*...),
# which spares a start of the program, and the warming up of the toolkit, per
# suite; a suite named in ALONE has an entry of its own. The suites are listed
# when CTest starts, after the program is built or changed
# (cmake/QvTestSuites.cmake).
function(qv_add_test_suites target)
  cmake_parse_arguments(ARG "" "" "ALONE" ${ARGN})
  string(REPLACE ";" "," alone "${ARG_ALONE}")
  set(suites "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(include "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  set(lister "${PROJECT_SOURCE_DIR}/cmake/QvTestSuites.cmake")
  file(GENERATE OUTPUT "${include}" CONTENT
"if(EXISTS \"$<TARGET_FILE:${target}>\")
  if(NOT EXISTS \"${suites}\" OR
     NOT \"${suites}\" IS_NEWER_THAN \"$<TARGET_FILE:${target}>\" OR
     NOT \"${suites}\" IS_NEWER_THAN \"${lister}\" OR
     NOT \"${suites}\" IS_NEWER_THAN \"${include}\")
    execute_process(COMMAND \"${CMAKE_COMMAND}\" -DEXECUTABLE=$<TARGET_FILE:${target}> \"-DOUTPUT=${suites}\"
                            -DENVIRONMENT=QT_QPA_PLATFORM=offscreen \"-DALONE=${alone}\"
                            \"-DDESKTOP=${PROJECT_SOURCE_DIR}/scripts/tests/with-desktop\" -P \"${lister}\"
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR \"The tests of ${target} could not be listed.\")
    endif()
  endif()
  include(\"${suites}\")
else()
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include}")
endfunction()

# qv_add_benchmarks(<library> [LIBS <targets>...])
# One Google Benchmark program from <folder>/bench/*.cpp. Built with the rest,
# run by hand; benchmarks report and are never timed tests. The test
# <library>_bench_smoke runs the program once through with the fewest
# iterations (cmake/BenchSmoke.cmake), so that every benchmark keeps running
# to its end; label "bench".
function(qv_add_benchmarks library)
  if(QV_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/bench/*.cpp")
  if(NOT sources OR NOT TARGET ${library})
    return()
  endif()
  set(target ${library}_bench)
  add_executable(${target} ${sources})
  target_compile_options(${target} PRIVATE ${QV_WARNINGS} ${QV_TEST_OPTIONS})
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${QV_UNITY} UNITY_BUILD_BATCH_SIZE ${QV_UNITY_BATCH})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  target_link_libraries(${target} PRIVATE ${library} ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  add_test(NAME ${target}_smoke
    COMMAND ${CMAKE_COMMAND} -DBENCH=$<TARGET_FILE:${target}> -P "${PROJECT_SOURCE_DIR}/cmake/BenchSmoke.cmake")
  set_tests_properties(${target}_smoke PROPERTIES LABELS bench TIMEOUT 900)
endfunction()

# qv_add_fuzzer(<name> SOURCES <files> LIBS <targets> CORPUS <dir>)
# A libFuzzer target in the fuzz configuration; its CTest entry runs the seed
# corpus, every seed whole, and a short random session. In the other configurations the same
# entry point is linked with a replay driver, and the test <name>_seeds runs
# every seed through it once, with that build's sanitizers.
function(qv_add_fuzzer name)
  if(NOT QV_FUZZ)
    cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS" ${ARGN})
    set(target ${name}_replay)
    # The replay driver is compiled once for every target.
    if(NOT TARGET qv_fuzz_replay_main)
      add_library(qv_fuzz_replay_main OBJECT "${PROJECT_SOURCE_DIR}/cmake/FuzzReplayMain.cpp")
      target_compile_options(qv_fuzz_replay_main PRIVATE ${QV_WARNINGS} ${QV_TEST_OPTIONS})
    endif()
    add_executable(${target} ${ARG_SOURCES} $<TARGET_OBJECTS:qv_fuzz_replay_main>)
    target_compile_options(${target} PRIVATE ${QV_WARNINGS} ${QV_TEST_OPTIONS})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS})
    add_test(NAME ${name}_seeds COMMAND $<TARGET_FILE:${target}> ${ARG_CORPUS})
    set_tests_properties(${name}_seeds PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    return()
  endif()
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  add_dependencies(qv_fuzzers ${name})
  target_compile_options(${name} PRIVATE ${QV_WARNINGS} -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(work "${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus")
  # The session reads every seed whole (cmake/FuzzSession.cmake).
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DFUZZER=$<TARGET_FILE:${name}> -DWORK=${work} -DCORPUS=${ARG_CORPUS}
            -P "${PROJECT_SOURCE_DIR}/cmake/FuzzSession.cmake")
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${name}_dir)
  add_test(NAME ${name}_mkdir COMMAND ${CMAKE_COMMAND} -E make_directory ${work})
  set_tests_properties(${name}_mkdir PROPERTIES FIXTURES_SETUP ${name}_dir)
endfunction()

# Instrument everything for the fuzzers (coverage and address sanitizer).
# Only the fuzz targets and what they link are built (target qv_fuzzers).
if(QV_FUZZ)
  # Undefined behaviour stops a fuzz run, as it stops the tests.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer -O1)
  add_link_options(-fsanitize=address,undefined)
  set(CMAKE_CXX_FLAGS_DEBUG "-gline-tables-only")
  if(NOT TARGET qv_fuzzers)
    add_custom_target(qv_fuzzers)
  endif()
endif()

# qv_embed_text(<output.cpp> <symbol> <input>)
# Turns a text file into a C++ source holding its bytes, so resources are part
# of the programs and need no files beside them at run time.
function(qv_embed_text output symbol input)
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output} -DSYMBOL=${symbol}
            -P "${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake"
    DEPENDS "${input}" "${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake"
    COMMENT "Embedding ${input}"
    VERBATIM)
endfunction()
