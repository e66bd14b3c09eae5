# A quoted include is looked for beside the including file before any include root, so
#   #include "../toolkit/core/component_classes.h"
# reaches past the roots that keep the layers apart. Fails on any include, in any source of the
# project, that climbs out of its folder or names an absolute path:
#   cmake -DSOURCE_DIR=<project> -P no_climbing_include.cmake
set(folders app bench toolkit tests tools)
set(sources)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/${folder}/*.c ${SOURCE_DIR}/${folder}/*.cc ${SOURCE_DIR}/${folder}/*.cpp
    ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.hpp ${SOURCE_DIR}/${folder}/*.rc
    ${SOURCE_DIR}/${folder}/*.rc.in)
  list(APPEND sources ${found})
endforeach()
if(NOT sources)
  message(FATAL_ERROR "no sources found under ${SOURCE_DIR}")
endif()

set(climbing)
foreach(source IN LISTS sources)
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS includes)
    if(line MATCHES "include[ \t]*[\"<]([^\">]*)[\">]")
      set(path "${CMAKE_MATCH_1}")
      if(path MATCHES "(^|[/\\\\])\\.\\.([/\\\\]|$)" OR path MATCHES "^([/\\\\]|[A-Za-z]:)")
        list(APPEND climbing "${source}: ${line}")
      endif()
    endif()
  endforeach()
endforeach()
if(climbing)
  list(JOIN climbing "\n  " climbing)
  message(FATAL_ERROR "Includes that climb out of their folder past the include roots:\n"
    "  ${climbing}")
endif()
list(LENGTH sources count)
message(STATUS "${count} sources: every include goes through the include roots")
