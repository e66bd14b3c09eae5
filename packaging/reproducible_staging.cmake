# Run by cpack after it has installed into its staging folder and before it packs it (see
# packages.cmake). The packages must be the same bytes from one build of a commit to the next:
#  - every file and folder gets the source's time, SOURCE_DATE_EPOCH: the install keeps the times
#    of the checkout and of the build, and the ZIP and the installer record them;
#  - folders get rwxr-xr-x, whatever the umask of the build that made them;
#  - SOURCE_DATE_EPOCH is set for what cpack runs next: its Debian writer takes its times from it.
if(NOT CPACK_ZORBEL_SOURCE_DATE_EPOCH)
  message(WARNING "No SOURCE_DATE_EPOCH: the packages carry this build's times")
  return()
endif()
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_ZORBEL_SOURCE_DATE_EPOCH})
# The ZIP format keeps local times: those of UTC, whatever the build's time zone.
set(ENV{TZ} UTC0)

if(NOT IS_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}")
  message(FATAL_ERROR "cpack named no staging folder (CPACK_TEMPORARY_DIRECTORY)")
endif()
file(GLOB_RECURSE folders LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
list(FILTER folders EXCLUDE REGEX "^$")
set(entries "${CPACK_TEMPORARY_DIRECTORY}")
foreach(entry IN LISTS folders)
  list(APPEND entries "${entry}")
  if(IS_DIRECTORY "${entry}" AND NOT IS_SYMLINK "${entry}")
    file(CHMOD "${entry}" DIRECTORY_PERMISSIONS
      OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
file(CHMOD "${CPACK_TEMPORARY_DIRECTORY}" DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# CMake sets a file's time only to now; touch sets it to a given one (-h: a link itself).
execute_process(COMMAND touch -h -d @${CPACK_ZORBEL_SOURCE_DATE_EPOCH} ${entries}
  COMMAND_ERROR_IS_FATAL ANY)
