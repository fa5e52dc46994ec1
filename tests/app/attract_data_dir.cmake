# Runs the game with no display and its own --data-dir and HOME; the attract
# demo's progress must be in that folder, and nothing under HOME.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home ${WORK}/data)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=XDG_DATA_HOME
                        HOME=${WORK}/home ${GAME} --data-dir ${WORK}/data
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game failed (${rc}): ${out} ${err}")
endif()
file(GLOB stored ${WORK}/data/*.json)
if(NOT stored)
  message(FATAL_ERROR "the demo kept no progress in the folder given with --data-dir: ${out}")
endif()
file(GLOB_RECURSE strays ${WORK}/home/*)
if(strays)
  message(FATAL_ERROR "the demo wrote under HOME: ${strays}")
endif()
