# Runs the seeded monkey on a fresh data folder and checks that it ends well and says what it reached.
#   cmake -DROOMLOCK=<binary> -DSEED=<n> -DEVENTS=<n> -DDATA_DIR=<folder> -P run_monkey.cmake
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
execute_process(
  COMMAND "${ROOMLOCK}" --monkey ${EVENTS} --seed ${SEED} --data-dir "${DATA_DIR}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "the monkey (seed ${SEED}) ended with ${status}\n${out}${err}")
endif()
if(NOT out MATCHES "monkey: seed ${SEED}, ${EVENTS} events in [0-9]+ frames")
  message(FATAL_ERROR "the monkey's summary is missing:\n${out}${err}")
endif()
message("${out}")
