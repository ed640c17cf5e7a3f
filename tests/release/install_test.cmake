# `cmake --install` into a temporary prefix: every file where a Linux desktop looks for it, the
# validators content, and the installed game running from an unrelated folder.
#   cmake -DBUILD_DIR=<build> -DWORK=<scratch> -DAPP_ID=<id> -P install_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/run_installed.cmake)
set(prefix "${WORK}/prefix")
file(REMOVE_RECURSE "${prefix}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${out}${err}")
endif()

set(expected
    bin/roomlock
    share/roomlock/templates/scene.json
    share/roomlock/templates/managers/game.json
    share/roomlock/sprites/app/roomlock_icon.svg
    share/roomlock/sounds/OpenDoors.wav
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/man/man6/roomlock.6)
foreach(size 48 64 128 256 512)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(GLOB_RECURSE scripts "${prefix}/share/roomlock/*.py" "${prefix}/share/roomlock/*.md")
if(scripts)
  message(FATAL_ERROR "the generators' scripts and notes were installed: ${scripts}")
endif()

# The desktop's own validators.
foreach(check "desktop-file-validate;${prefix}/share/applications/${APP_ID}.desktop"
              "appstreamcli;validate;--no-net;${prefix}/share/metainfo/${APP_ID}.metainfo.xml")
  list(GET check 0 tool)
  find_program(found ${tool})
  if(NOT found)
    message(FATAL_ERROR "${tool} is not installed (scripts/deps.sh installs it)")
  endif()
  unset(found CACHE)
  execute_process(COMMAND ${check} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${tool}: ${out}${err}")
  endif()
endforeach()
execute_process(COMMAND man -l -P cat "${prefix}/share/man/man6/roomlock.6"
                RESULT_VARIABLE status OUTPUT_VARIABLE page ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT page MATCHES "escape-the-room")
  message(FATAL_ERROR "man -l cannot render the manual page: ${err}")
endif()

run_installed("${prefix}/bin/roomlock" "${prefix}/share/roomlock" "${WORK}/run")
message(STATUS "installed into ${prefix} and ran from ${WORK}/run/elsewhere")
