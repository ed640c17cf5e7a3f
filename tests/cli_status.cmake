# Runs the game with the given arguments and checks its exit status and what it printed.
#   cmake -DROOMLOCK=<binary> "-DARGS=<a;b;...>" -DEXPECT_STATUS=<n> "-DEXPECT_OUTPUT=<regex>" [-DASSETS=<dir>] -P cli_status.cmake
if(ASSETS)
  set(ENV{ROOMLOCK_ASSETS} "${ASSETS}")
endif()
execute_process(COMMAND "${ROOMLOCK}" ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL "${EXPECT_STATUS}")
  message(FATAL_ERROR "roomlock exited with ${status}, expected ${EXPECT_STATUS}\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "the output does not match '${EXPECT_OUTPUT}':\n${out}${err}")
endif()
