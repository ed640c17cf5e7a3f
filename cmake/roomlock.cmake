# Every component type registers itself from its own source file, and templates may name types that
# no code references. So each layer's archive is always linked whole: link the `<layer>_whole`
# interface target, never the archive itself.
function(roomlock_whole_archive layer)
  add_library(${layer}_whole INTERFACE)
  target_link_libraries(${layer}_whole INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
endfunction()

# Batched (unity) compilation by folder: each source joins the batch of its folder under
# `base_dir` (`folder_depth` levels deep, "ui/screens"), so adding or editing a file recompiles
# only its own folder's batch, never batches that shifted. Sources whose relative path matches
# `own_pattern` (a regular expression, e.g. "^levels/level[0-9]+" for one room's folder) are
# batched by what it matched instead, whatever their depth.
function(roomlock_unity_by_folder target base_dir folder_depth own_pattern)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH relative ${base_dir} ${source})
    get_filename_component(folder ${relative} DIRECTORY)
    if(own_pattern AND relative MATCHES "${own_pattern}")
      set(group "${CMAKE_MATCH_0}")
    else()
      string(REPLACE "/" ";" parts "${folder}")
      list(LENGTH parts depth)
      if(depth GREATER folder_depth)
        list(SUBLIST parts 0 ${folder_depth} parts)
      endif()
      list(JOIN parts "/" group)
    endif()
    if(group STREQUAL "")
      set(group "top")
    endif()
    set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${group}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
