# --level N from the command line: the right room, the player's own progress never touched, and a
# level that is not in the level list refused before the game starts.
#   cmake -DROOMLOCK=<binary> -DWALKS=<tests/walkthroughs> -DDATA_DIR=<scratch folder> -P level_start_test.cmake
function(run expect_status)
  execute_process(COMMAND "${ROOMLOCK}" ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status STREQUAL "${expect_status}")
    message(FATAL_ERROR "roomlock ${ARGN}: exit ${status}, expected ${expect_status}\n${out}${err}")
  endif()
  set(output "${out}${err}" PARENT_SCOPE)
endfunction()

# Levels that do not exist: a one-line error, exit 2, and no run.
foreach(bad 0 -3 x 3.5 999)
  file(REMOVE_RECURSE "${DATA_DIR}")
  file(MAKE_DIRECTORY "${DATA_DIR}")
  run(2 --headless --level ${bad} --data-dir "${DATA_DIR}")
  if(NOT output MATCHES "--level")
    message(FATAL_ERROR "--level ${bad}: the error does not name the option:\n${output}")
  endif()
  if(EXISTS "${DATA_DIR}/level-scratch")
    message(FATAL_ERROR "--level ${bad} was refused but the game started")
  endif()
endforeach()
if(NOT output MATCHES "no such level; the level list has [0-9]+ levels")
  message(FATAL_ERROR "--level 999 does not say how many levels there are:\n${output}")
endif()

# A player who has only reached level 2. Trying room 3 (its own walkthrough solves it and walks on to
# room 4) leaves their file byte for byte as it was.
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
set(player [=[{
  "format": "roomlock-prefs",
  "version": 1,
  "entries": [
    {"key": "Level001.State", "type": "int", "value": 2},
    {"key": "Level002.State", "type": "int", "value": 1},
    {"key": "PrivacyPolicy.UserAgree", "type": "int", "value": 1},
    {"key": "Game.Language", "type": "int", "value": 2}
  ]
}
]=])
file(WRITE "${DATA_DIR}/prefs.json" "${player}")
set(ENV{ROOMLOCK_PICTURE_DIR} "${DATA_DIR}/pictures")
file(MAKE_DIRECTORY "${DATA_DIR}/pictures")
run(0 --headless --level 3 --walkthrough "${WALKS}/level003.walk" --data-dir "${DATA_DIR}")
file(READ "${DATA_DIR}/prefs.json" after)
if(NOT after STREQUAL player)
  message(FATAL_ERROR "--level changed the player's progress:\n${after}")
endif()
run(0 --dump-prefs --data-dir "${DATA_DIR}/level-scratch")
if(NOT output MATCHES "Level003.State=2" OR NOT output MATCHES "Level004.State=1")
  message(FATAL_ERROR "room 3 was not the room played on the scratch progress:\n${output}")
endif()

# Without a walkthrough's progress the scratch copy starts from the player's: room 2 opens straight
# away (no menu), with the player's own keys beside it.
set(script "${DATA_DIR}/room_two.walk")
file(WRITE "${script}" "open level 2\nexpect screen Game\nexpect active Level002(Clone)\nexpect dialog none\n")
run(0 --headless --level 2 --walkthrough "${script}" --data-dir "${DATA_DIR}")
if(NOT output MATCHES "4 steps passed in ([0-9]+) frames")
  message(FATAL_ERROR "room 2 did not open:\n${output}")
endif()
run(0 --dump-prefs --data-dir "${DATA_DIR}/level-scratch")
if(NOT output MATCHES "Game.Language=2" OR NOT output MATCHES "Level002.State=1")
  message(FATAL_ERROR "the scratch copy does not hold the player's progress:\n${output}")
endif()
file(READ "${DATA_DIR}/prefs.json" after)
if(NOT after STREQUAL player)
  message(FATAL_ERROR "--level changed the player's progress:\n${after}")
endif()
