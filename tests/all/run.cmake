# Every test but the installing: configures this folder's project into build/test-all, runs its
# tests (`ctest -j3`, the three lanes), and writes where the time went to build/test-times.md:
# a row a test, its seconds as CTest timed it and the CPU seconds of all it started, then a row a
# command of the fresh-machine test as it reports them. ZORBEL_TEST_ARGS, in the environment,
# adds ctest arguments: `-LE fresh_machine` leaves that test out.
#   cmake [-D INSTALLING=SECONDS -D INSTALLING_TIMES=FILE] -P tests/all/run.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(source_dir ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
set(tree ${source_dir}/build/test-all)
set(table ${source_dir}/build/test-times.md)
string(TIMESTAMP began %s)

# The CPU seconds of the children of a shell, from a file that its `times` wrote (second line).
function(cpu_seconds file out)
  set(seconds -)
  if(EXISTS ${file})
    file(STRINGS ${file} lines)
    list(LENGTH lines count)
    if(count EQUAL 2)
      list(GET lines 1 children)
      if(children MATCHES "^([0-9]+)m([0-9]+)[.0-9]*s ([0-9]+)m([0-9]+)[.0-9]*s$")
        math(EXPR seconds
          "${CMAKE_MATCH_1} * 60 + ${CMAKE_MATCH_2} + ${CMAKE_MATCH_3} * 60 + ${CMAKE_MATCH_4}")
      endif()
    endif()
  endif()
  set(${out} ${seconds} PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${tree}/times ${tree}/results.xml)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR} -B ${tree}
  OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the tests' project in ${tree} did not configure (above)")
endif()
# The last lines of a test's output are kept: a failing workflow's say what failed, and the
# fresh-machine test's are its commands' figures.
separate_arguments(extra UNIX_COMMAND "$ENV{ZORBEL_TEST_ARGS}")
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${tree} -j3 --output-on-failure
  --output-junit ${tree}/results.xml --test-output-truncation head
  --test-output-size-passed 200000 --test-output-size-failed 200000 ${extra}
  RESULT_VARIABLE tested)

set(rows "| step | seconds | CPU seconds | result |\n|---|---:|---:|---|\n")
set(all_cpu 0)
set(all_seconds 0)
if(DEFINED INSTALLING)
  cpu_seconds(${INSTALLING_TIMES} cpu)
  string(APPEND rows "| installing the packages, npm and the locale | ${INSTALLING} | ${cpu} | |\n")
  set(all_seconds ${INSTALLING})
  if(NOT cpu STREQUAL "-")
    math(EXPR all_cpu "${all_cpu} + ${cpu}")
  endif()
endif()
set(results "")
if(EXISTS ${tree}/results.xml)
  file(READ ${tree}/results.xml results)
endif()
set(outcome_run passed)
set(outcome_fail failed)
set(outcome_notrun "not run")
set(outcome_disabled "not run")
set(testcase "<testcase name=\"[^\"]+\" classname=\"[^\"]+\" time=\"[0-9.e+-]+\"")
string(REGEX MATCHALL "${testcase} status=\"[a-z]+\"" cases "${results}")
foreach(case IN LISTS cases)
  string(REGEX MATCH "name=\"([^\"]+)\".* time=\"([0-9]+)[^\"]*\" status=\"([a-z]+)\"" _ "${case}")
  set(name ${CMAKE_MATCH_1})
  set(seconds ${CMAKE_MATCH_2})
  set(outcome ${outcome_${CMAKE_MATCH_3}})
  cpu_seconds(${tree}/times/${name} cpu)
  if(NOT cpu STREQUAL "-")
    math(EXPR all_cpu "${all_cpu} + ${cpu}")
  endif()
  string(APPEND rows "| `${name}` | ${seconds} | ${cpu} | ${outcome} |\n")
endforeach()
# The fresh-machine test's line for each command: "Debian 13, ./zorbel run: status 0 in 79 s,
# CPU 31 s".
string(REGEX MATCHALL "Debian [0-9]+, [^:\n]+: status [0-9]+ in [0-9]+ s, CPU [0-9]+ s"
  commands "${results}")
foreach(command IN LISTS commands)
  string(REGEX REPLACE "(.*): status ([0-9]+) in ([0-9]+) s, CPU ([0-9]+) s"
    "| - \\1 | \\3 | \\4 | status \\2 |\n" row "${command}")
  string(APPEND rows "${row}")
endforeach()
string(TIMESTAMP ended %s)
math(EXPR all_seconds "${all_seconds} + ${ended} - ${began}")
string(APPEND rows "| **all** | ${all_seconds} | ${all_cpu} | |\n")
file(WRITE ${table} "${rows}")
message(NOTICE "where the time went (${table}):\n${rows}")
if(NOT tested EQUAL 0)
  message(FATAL_ERROR "tests failed (above): ctest ended with ${tested}")
endif()
