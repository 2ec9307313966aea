# Runs vantage with ARGS (a ;-list) in a fresh data folder; checks the exit code, that the output
# holds TEXT, and (when NOKEY is set) that the store did not get that key.
string(REPLACE "|" ";" ARGS "${ARGS}")
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env VANTAGE_ASSETS=${ASSETS} ${VANTAGE} --headless --data-dir ${DATA} ${ARGS}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 600)
message("${out}${err}")
if(NOT result EQUAL CODE)
  message(FATAL_ERROR "exit code ${result}, expected ${CODE}")
endif()
string(FIND "${out}${err}" "${TEXT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the output does not say \"${TEXT}\"")
endif()
if(NOKEY)
  find_program(SQLITE sqlite3)
  if(SQLITE AND EXISTS ${DATA}/settings.db)
    execute_process(COMMAND ${SQLITE} ${DATA}/settings.db "SELECT count(*) FROM settings WHERE key='${NOKEY}'"
                    OUTPUT_VARIABLE n OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(n AND NOT n STREQUAL "0")
      message(FATAL_ERROR "the store holds ${NOKEY}")
    endif()
  endif()
endif()
