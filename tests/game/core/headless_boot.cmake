# Runs the real game binary headless for a few frames on a fresh data folder and fails when it
# does not exit cleanly, does not compose the scene, or logs any warning or error.
#   cmake -DROOMLOCK=<binary> -DDATA_DIR=<folder> -P headless_boot.cmake
file(REMOVE_RECURSE "${DATA_DIR}")
execute_process(
  COMMAND "${ROOMLOCK}" --headless --frames 5 --data-dir "${DATA_DIR}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "roomlock exited with ${status}\n${out}${err}")
endif()
if(NOT EXISTS "${DATA_DIR}/roomlock.log")
  message(FATAL_ERROR "no roomlock.log in ${DATA_DIR}")
endif()
file(READ "${DATA_DIR}/roomlock.log" log)
if(NOT log MATCHES "Engine: scene composed from [1-9][0-9]* templates")
  message(FATAL_ERROR "the scene was not composed:\n${log}")
endif()
if(log MATCHES "\\[(warning|error)\\]")
  message(FATAL_ERROR "the boot logged problems:\n${log}")
endif()
message(STATUS "booted cleanly:\n${log}")
