# Sanitizer and fuzzing instrumentation for the whole tree; included before any target exists.
option(DRILLS_TSAN "Instrument everything with ThreadSanitizer instead (clang; not with DRILLS_SANITIZE)" OFF)
if(DRILLS_FUZZ)
  set(DRILLS_SANITIZE ON)
endif()
if(NOT DRILLS_SANITIZE AND NOT DRILLS_TSAN)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "DRILLS_SANITIZE, DRILLS_TSAN and DRILLS_FUZZ need clang++ (-DCMAKE_CXX_COMPILER=clang++)")
endif()
if(DRILLS_SANITIZE AND DRILLS_TSAN)
  message(FATAL_ERROR "ThreadSanitizer does not combine with AddressSanitizer: use another build folder")
endif()

# Any report stops the program, so a test that trips one fails instead of logging and going on.
# The sound module is instrumented too: the programs export the sanitizer runtime it calls into
# when they load it.
if(DRILLS_TSAN)
  set(drill_sanitizers -fsanitize=thread -fno-omit-frame-pointer)
else()
  set(drill_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
endif()
add_compile_options(${drill_sanitizers})
add_link_options(${drill_sanitizers})
if(DRILLS_FUZZ)
  # Coverage feedback for libFuzzer in every library; the fuzz targets add the driver itself.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
