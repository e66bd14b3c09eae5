# The test seam keeps to its place, read from the libraries' symbols:
#   cmake -DNM=<nm> -DOBJDUMP=<objdump> -DSEAM=<seam library> -DLIBRARIES=<a;b> \
#     -P no_test_hooks.cmake
# Everything a seam defines is in namespace toolkit::test_seam, and no library the program links
# defines anything of it. Beyond that namespace a seam may define only a platform's own call
# (namespace toolkit::<widget set>::platform_call) that a shipped library defines too, which the
# seam takes the place of at link time: never any other of the widget set's code.

cmake_policy(SET CMP0057 NEW)  # IN_LIST

# Runs `tool` with `arguments` on `library`; its output, one list item a line.
function(read_library tool arguments library result)
  execute_process(COMMAND ${tool} ${arguments} ${library}
    OUTPUT_VARIABLE output RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${tool} could not read ${library}")
  endif()
  string(REPLACE ";" "\\;" output "${output}")
  string(REPLACE "\n" ";" output "${output}")
  set(${result} "${output}" PARENT_SCOPE)
endfunction()

# The definitions in `library` named in namespace toolkit that are its own, one a line: strong,
# and not one copy among many of an inline function or constant. ELF marks those copies weak;
# a Windows object gives each a section of its own, chosen once at link time ("comdat" in the
# section's entry of the symbol table).
function(toolkit_definitions library result)
  read_library(${OBJDUMP} -t ${library} table)
  set(copies)
  set(section)
  foreach(line IN LISTS table)
    if(line MATCHES "^AUX .* comdat [1-9]" AND section)
      list(APPEND copies ${section})
    endif()
    set(section)
    if(line MATCHES " \\.[a-z]+\\$([^ ]+)$")
      set(section ${CMAKE_MATCH_1})
    endif()
  endforeach()
  read_library(${NM} --defined-only ${library} mangled)
  read_library(${NM} "-C;--defined-only" ${library} demangled)
  set(found)
  foreach(name IN ZIP_LISTS mangled demangled)
    if(name_1 MATCHES "^[0-9a-fA-F]+ [BDRT] (toolkit::.*)$")
      set(symbol ${CMAKE_MATCH_1})
      string(REGEX REPLACE "^[0-9a-fA-F]+ [BDRT] " "" name_0 "${name_0}")
      if(NOT name_0 IN_LIST copies)
        list(APPEND found "${symbol}")
      endif()
    endif()
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

set(seam_pattern "^toolkit::test_seam::")
set(platform_call_pattern "^toolkit::[a-z0-9_]+::platform_call::")

toolkit_definitions(${SEAM} seam_definitions)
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
  toolkit_definitions(${library} definitions)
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
