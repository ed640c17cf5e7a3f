# The engine is the platform layer and knows nothing of the game: no source below ENGINE_DIR may
# include a header of game/ (as "game/...", <game/...> or through "../game/..."). Lists every such
# include with its file and fails when there is one.
#
#   cmake -DENGINE_DIR=<repo>/engine -P engine_never_includes_game.cmake
if(NOT ENGINE_DIR OR NOT IS_DIRECTORY "${ENGINE_DIR}")
  message(FATAL_ERROR "ENGINE_DIR '${ENGINE_DIR}' is not a folder")
endif()

file(GLOB_RECURSE sources LIST_DIRECTORIES false
     "${ENGINE_DIR}/*.hpp" "${ENGINE_DIR}/*.h" "${ENGINE_DIR}/*.hh" "${ENGINE_DIR}/*.inl" "${ENGINE_DIR}/*.ipp"
     "${ENGINE_DIR}/*.cpp" "${ENGINE_DIR}/*.cc" "${ENGINE_DIR}/*.cxx" "${ENGINE_DIR}/*.c" "${ENGINE_DIR}/*.mm")
list(SORT sources)
set(found 0)
foreach(source IN LISTS sources)
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](\\.\\./)*game/")
  foreach(line IN LISTS includes)
    file(RELATIVE_PATH shown "${ENGINE_DIR}" "${source}")
    string(STRIP "${line}" line)
    message("engine/${shown}: ${line}")
    math(EXPR found "${found} + 1")
  endforeach()
endforeach()
list(LENGTH sources count)
if(found GREATER 0)
  message(FATAL_ERROR "${found} include(s) of game/ headers below engine/; the engine must not depend on the game")
endif()
if(count EQUAL 0)
  message(FATAL_ERROR "no sources below ${ENGINE_DIR}")
endif()
message("${count} engine sources, none includes game/")
