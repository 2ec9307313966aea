# Runs one script headless in a fresh data folder and checks the exit code and the output.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env VANTAGE_ASSETS=${ASSETS}
          ${VANTAGE} --headless --data-dir ${DATA} --seed 1 --frame-time 0.0166667 --script ${SCRIPT}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 600)
message("${out}")
message("${err}")
if(NOT result EQUAL CODE)
  message(FATAL_ERROR "exit code ${result}, expected ${CODE}")
endif()
string(FIND "${out}${err}" "${TEXT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the output does not say \"${TEXT}\"")
endif()
