# A drill program: its one-line main over the window layer and its family's library. Core-only
# builds (no window layer) leave the programs out and keep the sets and their tests.
function(add_family_program name main family_lib)
  if(NOT TARGET drillwindow)
    return()
  endif()
  add_drill_program(${name} ${main})
  target_link_libraries(${name} PRIVATE drillwindow ${family_lib})
endfunction()
