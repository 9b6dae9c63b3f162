# Benchmarks over the project's own libraries, built with the project into build/benches/;
# scripts/bench runs them. Figures only: none of them passes or fails.
set(bench_dir ${CMAKE_CURRENT_LIST_DIR})

function(add_drill_bench name)
  add_executable(${name} ${bench_dir}/${name}.cpp)
  target_link_libraries(${name} PRIVATE drilltesting ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/benches)
endfunction()

# How long a cue takes its caller.
add_drill_bench(sound_bench drillsound_sdl_impl soundmaking)
target_compile_definitions(sound_bench PRIVATE SOUND_MODULE="$<TARGET_FILE:drillsound_sdl>")
add_dependencies(sound_bench drillsound_sdl)

# The click on "こたえ" to the repainted mark.
add_drill_bench(answer_click_bench drillwindow drills_one_digit_add_sub Qt6::Test)

# A long paste with line breaks into an answer box.
add_drill_bench(one_line_paste_bench drillwindow drills_one_digit_add_sub)
