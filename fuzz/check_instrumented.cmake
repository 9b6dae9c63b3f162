# Fails unless the sound module calls into the sanitizer runtime and every program defines each
# runtime symbol the module needs: the programs dlopen the module, and RTLD_NOW refuses it when one
# is missing, which would leave a sanitizer build silent instead of checking the sound layer.
#   cmake -DMODULE=<module> -DPROGRAMS=<program|program...> -P check_instrumented.cmake
find_program(NM nm REQUIRED)

function(dynamic_symbols file which out)
  execute_process(COMMAND ${NM} -D ${which} --format=just-symbols ${file}
                  OUTPUT_VARIABLE text RESULT_VARIABLE failed ERROR_VARIABLE error)
  if(failed)
    message(FATAL_ERROR "nm ${file}: ${error}")
  endif()
  string(REGEX MATCHALL "__(asan|ubsan|tsan|sanitizer)_[A-Za-z0-9_]+" found "${text}")
  list(REMOVE_DUPLICATES found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

dynamic_symbols(${MODULE} --undefined-only needed)
list(LENGTH needed count)
if(count EQUAL 0)
  message(FATAL_ERROR "${MODULE} calls no sanitizer runtime: it was built without instrumentation")
endif()
string(REPLACE "|" ";" programs "${PROGRAMS}")
foreach(program ${programs})
  dynamic_symbols(${program} --defined-only given)
  set(missing ${needed})
  list(REMOVE_ITEM missing ${given})
  if(missing)
    message(FATAL_ERROR "${program} does not export what the sound module needs: ${missing}")
  endif()
endforeach()
message(STATUS "the sound module needs ${count} sanitizer symbols; every program exports them")
