# One commit builds to the same bytes wherever and whenever it is built, as the reproducible
# builds conventions ask: every time that lands in an output is SOURCE_DATE_EPOCH, the commit's
# time unless the environment gives one, and no output names the folder it was built in.
# tests/package/reproducible_test.sh builds a commit twice and compares.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ZORBEL_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND git log -1 --format=%ct
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE ZORBEL_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 0)
    set(ZORBEL_SOURCE_DATE_EPOCH "")
  endif()
endif()
if(NOT ZORBEL_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(WARNING "Neither SOURCE_DATE_EPOCH nor the git history gives a time for this source: "
    "the packages carry the build's times and differ from build to build")
  set(ZORBEL_SOURCE_DATE_EPOCH "")
endif()

# Qt's resource compiler records each file's time unless SOURCE_DATE_EPOCH says otherwise; every
# custom command runs with it.
if(ZORBEL_SOURCE_DATE_EPOCH)
  set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
    "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${ZORBEL_SOURCE_DATE_EPOCH}")
endif()

# The build folders out of the file names the compiler writes into a release (the names of
# sources in messages and debug information); the build folder is checked first, as it may lie
# inside the source folder. Development builds keep them, for their debuggers.
add_compile_options("$<$<CONFIG:Release>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=>"
  "$<$<CONFIG:Release>:-ffile-prefix-map=${PROJECT_BINARY_DIR}/=>")

if(WIN32)
  # The PE header's time stamp would be the link's time; 0 says there is none.
  add_link_options(-Wl,--no-insert-timestamp)
endif()
