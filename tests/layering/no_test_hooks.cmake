# The test seam keeps to its place, read from the libraries' symbols:
#   cmake -DNM=<nm> -DSEAM=<seam library> -DLIBRARIES=<a;b> -P no_test_hooks.cmake
# Everything a seam defines is in namespace toolkit::test_seam, and no library the program links
# defines anything of it. Beyond that namespace a seam may define only a platform's own call
# (namespace toolkit::<widget set>::platform_call) that a shipped library defines too, which the
# seam takes the place of at link time: never any other of the widget set's code.

cmake_policy(SET CMP0057 NEW)  # IN_LIST

# The strong definitions in `library` that are named in namespace toolkit, one a line; with
# `code_only`, its functions alone.
function(toolkit_definitions library result code_only)
  execute_process(COMMAND ${NM} -C --defined-only ${library}
    OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} could not read ${library}")
  endif()
  set(types BDRT)
  if(code_only)
    set(types T)
  endif()
  string(REGEX MATCHALL "[\n][0-9a-fA-F]+ [${types}] toolkit::[^\n]*" found "\n${symbols}")
  list(TRANSFORM found REPLACE "^\n[0-9a-fA-F]+ [${types}] " "")
  set(${result} ${found} PARENT_SCOPE)
endfunction()

set(seam_pattern "^toolkit::test_seam::")
set(platform_call_pattern "^toolkit::[a-z0-9_]+::platform_call::")

# Its code: a constant of the widget set's that it reads comes along with it (on Windows as a
# definition of its own), which is no code in the widget set's place.
toolkit_definitions(${SEAM} seam_definitions TRUE)
set(seam_own)
set(replaced)
set(trespass)
foreach(symbol IN LISTS seam_definitions)
  if(symbol MATCHES "${seam_pattern}")
    list(APPEND seam_own "${symbol}")
  elseif(symbol MATCHES "${platform_call_pattern}")
    list(APPEND replaced "${symbol}")
  else()
    list(APPEND trespass "${symbol}")
  endif()
endforeach()
# Without this the checks below could pass by looking for a namespace no seam uses.
if(NOT seam_own)
  message(FATAL_ERROR "${SEAM} defines nothing in namespace toolkit::test_seam")
endif()
if(trespass)
  list(JOIN trespass "\n  " trespass)
  message(FATAL_ERROR "${SEAM} defines the widget set's own code, beyond the seam's namespace "
    "and the platform's calls:\n  ${trespass}")
endif()

set(shipped_definitions)
foreach(library IN LISTS LIBRARIES)
  toolkit_definitions(${library} definitions FALSE)
  list(APPEND shipped_definitions ${definitions})
  list(FILTER definitions INCLUDE REGEX "${seam_pattern}")
  if(definitions)
    list(JOIN definitions "\n  " definitions)
    message(FATAL_ERROR "${library} carries test hooks:\n  ${definitions}")
  endif()
  message(STATUS "${library}: no test hook")
endforeach()

foreach(symbol IN LISTS replaced)
  if(NOT symbol IN_LIST shipped_definitions)
    message(FATAL_ERROR "${SEAM} defines ${symbol}, which takes the place of nothing shipped")
  endif()
endforeach()
list(LENGTH seam_own own_count)
message(STATUS "${SEAM}: ${own_count} definitions of its own; in place of the platform's: "
  "${replaced}")
