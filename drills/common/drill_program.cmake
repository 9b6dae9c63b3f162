# A drill program: its one-line main over the window layer and its family's library.
# Programs are added once the window layer carries RunDrill (a drill_main source), so the
# tree keeps configuring and linking while that layer is still being filled in.
function(add_family_program name main family_lib)
  if(NOT TARGET drillwindow)
    return()
  endif()
  get_target_property(window_sources drillwindow SOURCES)
  list(FILTER window_sources INCLUDE REGEX "drill_main\\.cpp$")
  if(NOT window_sources)
    message(STATUS "${name}: waiting for RunDrill in drillwindow")
    return()
  endif()
  add_drill_program(${name} ${main})
  target_link_libraries(${name} PRIVATE drillwindow ${family_lib})
endfunction()
