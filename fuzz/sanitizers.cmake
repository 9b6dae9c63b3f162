# Sanitizer and fuzzing instrumentation for the whole tree; included before any target exists.
if(DRILLS_FUZZ)
  set(DRILLS_SANITIZE ON)
endif()
if(NOT DRILLS_SANITIZE)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "DRILLS_SANITIZE and DRILLS_FUZZ need clang++ (-DCMAKE_CXX_COMPILER=clang++)")
endif()

# Any report stops the program, so a test that trips one fails instead of logging and going on.
set(drill_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_compile_options(${drill_sanitizers})
add_link_options(${drill_sanitizers})
if(DRILLS_FUZZ)
  # Coverage feedback for libFuzzer in every library; the fuzz targets add the driver itself.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
