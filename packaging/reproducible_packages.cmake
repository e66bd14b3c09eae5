# Run by cpack after it has made the packages (see packages.cmake).
#
# cpack copies a package from its staging folder only when it differs from the one already in
# place, which would keep that one's time although it was made again; the one in place goes, so
# that the package shows as newer than what it was made from.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name "${package}" NAME)
  file(REMOVE "${CPACK_PACKAGE_DIRECTORY}/${name}")
endforeach()

# cpack's Debian writer gives
# the three members of the .deb's ar archive (debian-binary, control.tar.*, data.tar.*) the modes
# of the files it wrote them from, which follow the umask of the build; each member header's
# mode field is set to 100644, as dpkg-deb writes it (deb(5), ar(5)). The rest of the archive
# is as cpack made it.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  file(READ "${package}" magic LIMIT 8)
  if(NOT magic STREQUAL "!<arch>\n")
    message(FATAL_ERROR "${package} is not an ar archive")
  endif()
  set(mode_file "${CPACK_TOPLEVEL_DIRECTORY}/ar-member-mode")
  file(WRITE "${mode_file}" "100644  ")
  file(SIZE "${package}" size)
  set(offset 8)
  while(offset LESS size)
    # A member's header: name 16 bytes, time 12, owner 6, group 6, mode 8, size 10, "`\n".
    file(READ "${package}" header OFFSET ${offset} LIMIT 60)
    string(SUBSTRING "${header}" 58 2 end)
    if(NOT end STREQUAL "`\n")
      message(FATAL_ERROR "${package}: no ar member header at offset ${offset}")
    endif()
    string(SUBSTRING "${header}" 48 10 member_size)
    string(STRIP "${member_size}" member_size)
    math(EXPR mode_at "${offset} + 40")
    execute_process(COMMAND dd of=${package} bs=1 seek=${mode_at} conv=notrunc status=none
      INPUT_FILE "${mode_file}" COMMAND_ERROR_IS_FATAL ANY)
    # Members start at even offsets.
    math(EXPR offset "${offset} + 60 + ${member_size} + ${member_size} % 2")
  endwhile()
endforeach()
