# Runs vantage with ARGS (a ;-list) in a real window on a virtual X display big enough for every
# window size, in a fresh data folder and working folder (its screenshots land there); the run
# must exit 0 with every check holding.
string(REPLACE "|" ";" ARGS "${ARGS}")
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
execute_process(
  COMMAND ${XVFB_RUN} -a -s "-screen 0 3840x2160x24" ${CMAKE_COMMAND} -E env VANTAGE_ASSETS=${ASSETS} LIBGL_ALWAYS_SOFTWARE=1
          ${VANTAGE} --data-dir ${DATA} ${ARGS}
  WORKING_DIRECTORY ${DATA} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 600)
message("${out}${err}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "exit code ${result}")
endif()
string(FIND "${out}${err}" "every check holds" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the run did not finish its checks")
endif()
