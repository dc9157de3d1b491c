# Checks that a built program finds its standard profile table: the table is
# the file the program opens at its start (../share/qvint/pelmora.tpr from
# the program's folder), it is there, and a build of the program alone
# builds it (with the Ninja generator: the command that writes the table is
# among the commands that build the program, as in a fresh build tree).
#   cmake -DPROGRAM=<built program> -DTABLE=<built table> [-DNINJA=<ninja>
#         -DBUILD_DIR=<build tree>] -P CheckPlacedTable.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(program_dir "${PROGRAM}" DIRECTORY)
get_filename_component(expected "${program_dir}/../share/qvint/pelmora.tpr" ABSOLUTE)
get_filename_component(table "${TABLE}" ABSOLUTE)
if(NOT table STREQUAL expected)
  message(FATAL_ERROR "The standard table is built to ${table}; the program looks for ${expected}.")
endif()
if(NOT EXISTS "${table}")
  message(FATAL_ERROR "The standard table ${table} is not there.")
endif()
file(SIZE "${table}" size)
if(size EQUAL 0)
  message(FATAL_ERROR "The standard table ${table} is empty.")
endif()

if(NINJA)
  file(RELATIVE_PATH program_in_tree "${BUILD_DIR}" "${PROGRAM}")
  execute_process(COMMAND "${NINJA}" -C "${BUILD_DIR}" -t commands "${program_in_tree}"
                  OUTPUT_VARIABLE commands RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The build graph of ${program_in_tree} could not be read.")
  endif()
  # Among the commands that build the program is the one that writes the
  # table.
  string(FIND "${commands}" " ${table}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "A build of ${program_in_tree} alone does not build ${table}.")
  endif()
endif()
message(STATUS "${PROGRAM} opens ${table}, which its build places there.")
