# Every component type registers itself from its own source file, and templates may name types that
# no code references. So each layer's archive is always linked whole: link the `<layer>_whole`
# interface target, never the archive itself.
function(roomlock_whole_archive layer)
  add_library(${layer}_whole INTERFACE)
  target_link_libraries(${layer}_whole INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
endfunction()
