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

# cpack's ZIP writer records each entry's owner and group, as numbers, in the entry's Info-ZIP
# Unix extra field (0x7875), in its local header and again in the central directory: 0 and 0 for
# a build as root, the builder's own ids for anyone else. Both are set to 0, as the .deb has them,
# so that anyone who builds the commit gets the same bytes; unzip gives the files to whoever
# unpacks them all the same. The rest of the archive is as cpack made it.

# The `count` bytes at `base` + `at` of the archive, read as `hex`, as a little-endian number.
function(zorbel_zip_number hex base at count out)
  set(digits "")
  foreach(i RANGE 1 ${count})
    math(EXPR digit "(${base} + ${at} + ${count} - ${i}) * 2")
    string(SUBSTRING "${${hex}}" ${digit} 2 byte)
    string(APPEND digits "${byte}")
  endforeach()
  math(EXPR value "0x${digits}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()

# Stops unless the record at `offset` starts with `signature`.
function(zorbel_zip_expect zip hex offset signature what)
  zorbel_zip_number(${hex} ${offset} 0 4 found)
  if(NOT found EQUAL ${signature})
    message(FATAL_ERROR "${zip}: no ${what} at offset ${offset}")
  endif()
endfunction()

# Zeroes the owner and group in the extra fields of `length` bytes at `start`.
function(zorbel_zip_zero_owner zip hex start length)
  math(EXPR end "${start} + ${length}")
  set(at ${start})
  while(at LESS end)
    zorbel_zip_number(${hex} ${at} 0 2 id)
    zorbel_zip_number(${hex} ${at} 2 2 size)
    if(id EQUAL 0x7875)
      # Version (1 byte), the owner's size and the owner, the group's size and the group.
      zorbel_zip_number(${hex} ${at} 5 1 owner_size)
      math(EXPR group_size_at "${at} + 6 + ${owner_size}")
      zorbel_zip_number(${hex} ${group_size_at} 0 1 group_size)
      math(EXPR owner_at "${at} + 6")
      math(EXPR group_at "${group_size_at} + 1")
      foreach(field owner group)
        execute_process(COMMAND dd if=/dev/zero of=${zip} bs=1 seek=${${field}_at}
          count=${${field}_size} conv=notrunc status=none COMMAND_ERROR_IS_FATAL ANY)
      endforeach()
    endif()
    math(EXPR at "${at} + 4 + ${size}")
  endwhile()
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.zip$")
    continue()
  endif()
  file(READ "${package}" zip_hex HEX)
  string(LENGTH "${zip_hex}" digits)
  # cpack writes no archive comment, so the end record is the last 22 bytes.
  math(EXPR end_record "${digits} / 2 - 22")
  zorbel_zip_expect("${package}" zip_hex ${end_record} 0x06054b50 "ZIP end record")
  zorbel_zip_number(zip_hex ${end_record} 10 2 entries)
  zorbel_zip_number(zip_hex ${end_record} 16 4 central)
  # Each entry's header in the central directory, and the local header it points to.
  while(entries GREATER 0)
    zorbel_zip_expect("${package}" zip_hex ${central} 0x02014b50 "central directory header")
    zorbel_zip_number(zip_hex ${central} 28 2 name_size)
    zorbel_zip_number(zip_hex ${central} 30 2 extra_size)
    zorbel_zip_number(zip_hex ${central} 32 2 comment_size)
    zorbel_zip_number(zip_hex ${central} 42 4 local)
    math(EXPR extra_at "${central} + 46 + ${name_size}")
    zorbel_zip_zero_owner("${package}" zip_hex ${extra_at} ${extra_size})

    zorbel_zip_expect("${package}" zip_hex ${local} 0x04034b50 "local header")
    zorbel_zip_number(zip_hex ${local} 26 2 local_name_size)
    zorbel_zip_number(zip_hex ${local} 28 2 local_extra_size)
    math(EXPR extra_at "${local} + 30 + ${local_name_size}")
    zorbel_zip_zero_owner("${package}" zip_hex ${extra_at} ${local_extra_size})

    math(EXPR central "${central} + 46 + ${name_size} + ${extra_size} + ${comment_size}")
    math(EXPR entries "${entries} - 1")
  endwhile()
endforeach()
