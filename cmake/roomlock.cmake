# Every component type registers itself from its own source file, and templates may name types that
# no code references. Executables therefore take the whole of each layer's archive.
function(roomlock_link_layers target)
  foreach(layer IN LISTS ARGN)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
  endforeach()
endfunction()
