# Shared by the release tests: runs an installed game from a folder that has nothing to do with
# the checkout, and checks it read its data from where it was installed.
#   run_installed(<binary> <expected data folder> <scratch folder>)
function(run_installed binary data_folder scratch)
  file(REMOVE_RECURSE "${scratch}")
  file(MAKE_DIRECTORY "${scratch}/elsewhere")
  # Nothing may point the installed game back at the checkout.
  unset(ENV{ROOMLOCK_ASSETS})
  set(ENV{SDL_VIDEODRIVER} dummy)
  execute_process(COMMAND "${binary}" --version WORKING_DIRECTORY "${scratch}/elsewhere"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT out MATCHES "^roomlock [0-9]+\\.[0-9]+\\.[0-9]+")
    message(FATAL_ERROR "--version: status ${status}: ${out}${err}")
  endif()
  execute_process(COMMAND "${binary}" --check-assets --data-dir "${scratch}/check" WORKING_DIRECTORY "${scratch}/elsewhere"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "--check-assets of the installed game: status ${status}\n${out}${err}")
  endif()
  execute_process(COMMAND "${binary}" --headless --frames 40 --screenshot "${scratch}/installed.png"
                          --data-dir "${scratch}/data"
                  WORKING_DIRECTORY "${scratch}/elsewhere" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT EXISTS "${scratch}/installed.png")
    message(FATAL_ERROR "the installed game did not run headless: status ${status}\n${out}${err}")
  endif()
  file(READ "${scratch}/data/roomlock.log" log)
  string(FIND "${log}" "assets folder ${data_folder}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the installed game did not read ${data_folder}:\n${log}")
  endif()
  file(SIZE "${scratch}/installed.png" bytes)
  if(bytes LESS 20000)
    message(FATAL_ERROR "the installed game's picture is nearly empty (${bytes} bytes)")
  endif()
endfunction()
