# Plays one walkthrough with the real game binary on a fresh data folder and checks how it ends.
#   cmake -DROOMLOCK=<binary> -DSCRIPT=<file.walk> -DDATA_DIR=<folder> [-DPICTURE_DIR=<folder>]
#         [-DEXPECT_STATUS=<exit status, 0 by default>] [-DEXPECT_OUTPUT=<regular expression>]
#         -P run_walkthrough.cmake
# The data folder is emptied first and kept afterwards (its roomlock.log tells what happened).
# Relative screenshots go to PICTURE_DIR when given, so that test runs leave the sources alone.
if(NOT DEFINED EXPECT_STATUS)
  set(EXPECT_STATUS 0)
endif()
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
if(PICTURE_DIR)
  file(MAKE_DIRECTORY "${PICTURE_DIR}")
  set(ENV{ROOMLOCK_PICTURE_DIR} "${PICTURE_DIR}")
endif()
execute_process(
  COMMAND "${ROOMLOCK}" --headless --data-dir "${DATA_DIR}" --walkthrough "${SCRIPT}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT status STREQUAL "${EXPECT_STATUS}")
  message(FATAL_ERROR "roomlock exited with ${status}, expected ${EXPECT_STATUS}\n${out}${err}")
endif()
if(DEFINED EXPECT_OUTPUT AND NOT "${out}${err}" MATCHES "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "the output does not match '${EXPECT_OUTPUT}':\n${out}${err}")
endif()
# A script that cannot be read or parsed stops before the game starts: not even a log is written.
if(EXPECT_STATUS STREQUAL "2" AND EXISTS "${DATA_DIR}/roomlock.log")
  message(FATAL_ERROR "the game started although the script was rejected")
endif()
message(STATUS "${out}")
