# A driver keeps what it needs of the application driver that made it, the device, which owns
# the event loop and the timers: nothing in the layer reaches one object of the process or of
# the thread instead. Fails on any `thread_local`, and on any mutable static variable, in the
# layer's sources:
#   cmake -DSOURCE_DIR=<project> -P no_current_object.cmake
file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/toolkit/*.cpp ${SOURCE_DIR}/toolkit/*.h)
if(NOT sources)
  message(FATAL_ERROR "no sources found under ${SOURCE_DIR}/toolkit")
endif()

set(found "")
foreach(source IN LISTS sources)
  file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "(thread_local|^[ \t]*static[ \t])")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" statement)
    if(statement MATCHES "^//")
      continue()
    endif()
    # A variable: `static Type name;`, `= ...` or `{...}`; constants and functions are not.
    if(statement MATCHES "thread_local" OR
       (statement MATCHES "^static[ \t]+[A-Za-z_:<>]+[ \t*&]+[a-z_][a-z0-9_]*[ \t]*(=|;|{)" AND
        NOT statement MATCHES "^static[ \t]+(const|constexpr)[ \t]"))
      string(APPEND found "\n  ${source}: ${statement}")
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Objects of the process or of the thread in the layer, where the "
    "application driver should own them:${found}")
endif()
list(LENGTH sources count)
message(STATUS "${count} sources: no thread_local and no mutable static in the layer")
