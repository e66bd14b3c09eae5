# Fails when a library the program links defines a symbol of the test seam.
#   cmake -DNM=<nm> -DLIBRARIES=<a;b> -P no_test_hooks.cmake
set(hooks RefuseNextTimer FormWindow ButtonWidget ButtonWindow ProcessEvents WaitForEvents)
list(JOIN hooks "|" pattern)
foreach(library IN LISTS LIBRARIES)
  execute_process(COMMAND ${NM} -C --defined-only ${library}
    OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} could not read ${library}")
  endif()
  string(REGEX MATCHALL "[^\n]*::(${pattern})\\([^\n]*" found "${symbols}")
  if(found)
    list(JOIN found "\n  " found)
    message(FATAL_ERROR "${library} carries test hooks:\n  ${found}")
  endif()
  message(STATUS "${library}: no test hook")
endforeach()
