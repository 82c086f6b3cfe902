# Runs one replay scenario in a fresh copy of the runtime folder and compares
# its output (and exit code, on the script's "# exit N" line) with the
# expected file. A file NAME.setup.cmake beside the scenario may prepare the
# folder first (remove an asset, write a RECORD.TXT ...).
include(${CMAKE_CURRENT_LIST_DIR}/prepare_scenario.cmake)
execute_process(COMMAND ${REPLAY} ${SCENARIO} WORKING_DIRECTORY ${WORK}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
file(WRITE ${WORK}/actual.out "${out}")
file(READ ${dir}/${name}.expected expected)
file(STRINGS ${SCENARIO} exit_line REGEX "^# exit [0-9]+")
set(want_code 0)
if(exit_line)
  string(REGEX REPLACE "^# exit ([0-9]+).*" "\\1" want_code "${exit_line}")
endif()
if(NOT "${out}" STREQUAL "${expected}")
  execute_process(COMMAND diff -u ${dir}/${name}.expected ${WORK}/actual.out OUTPUT_VARIABLE diff)
  message(FATAL_ERROR "replay ${name}: output differs\n${diff}\nstderr: ${err}")
endif()
if(NOT "${code}" STREQUAL "${want_code}")
  message(FATAL_ERROR "replay ${name}: exit code ${code}, expected ${want_code}\nstderr: ${err}")
endif()
if(EXISTS ${dir}/${name}.check.cmake)
  include(${dir}/${name}.check.cmake)
endif()
