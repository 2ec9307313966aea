# Installs the build into a fresh prefix, then runs that prefix's program from another folder
# with no hint where its content is: it must find share/vantage from its own location.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(f bin/vantage share/vantage/scenes/MainMenu.json share/applications/vantage.desktop
          share/icons/hicolor/256x256/apps/vantage.png share/icons/hicolor/scalable/apps/vantage.svg)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "the install has no ${f}")
  endif()
endforeach()
file(MAKE_DIRECTORY ${PREFIX}/elsewhere)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=VANTAGE_ASSETS ${PREFIX}/bin/vantage --headless --frames 10 --data-dir ${PREFIX}/data
  WORKING_DIRECTORY ${PREFIX}/elsewhere RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
message("${out}${err}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed program exited with ${result}")
endif()
file(READ ${PREFIX}/data/vantage.log log)
string(FIND "${log}" "${PREFIX}/share/vantage" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the installed program did not read its content from ${PREFIX}/share/vantage")
endif()
