# What the test suites need from the build machine. The presets the test command builds (the
# release builds with their tests, and the sanitizer build) require all of it, so that a missing
# tool or build fails the configure (or the test that needs it) instead of leaving tests out
# without a word; elsewhere a suite that cannot run is left out and says so.
option(ZORBEL_REQUIRE_TEST_TOOLS
  "Fail where a tool or build that a test suite needs is missing, instead of leaving it out" OFF)

# Reports that `what` is missing, so that `left_out` cannot run; `remedy` names the Debian packages
# or the preset that provide it.
function(zorbel_test_needs what left_out remedy)
  if(ZORBEL_REQUIRE_TEST_TOOLS)
    message(FATAL_ERROR "${left_out}: ${what} is missing (${remedy})")
  endif()
  message(STATUS "${left_out}: left out, as ${what} is missing (${remedy})")
endfunction()
