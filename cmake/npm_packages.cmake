# npm's packages at the versions of a committed lock file, each set in a build folder of its own,
# so that a build installs only the set it uses. `npm ci` installs exactly what the lock file
# lists, and refuses a package whose contents do not match the lock file's integrity hash.
find_program(ZORBEL_NPM npm)

# Copies SOURCE_DIR's package.json and package-lock.json to BINARY_DIR, and makes TARGET install
# their packages there; WHAT names them in the build's output.
function(zorbel_npm_packages target source_dir binary_dir what)
  foreach(file package.json package-lock.json)
    configure_file(${source_dir}/${file} ${binary_dir}/${file} COPYONLY)
  endforeach()
  set(installed ${binary_dir}/node_modules/.package-lock.json)
  add_custom_command(OUTPUT ${installed}
    COMMAND ${CMAKE_COMMAND} -E env npm_config_update_notifier=false
      $<IF:$<BOOL:${ZORBEL_NPM}>,${ZORBEL_NPM},npm-is-missing> ci --no-audit --no-fund
    DEPENDS ${source_dir}/package-lock.json
    WORKING_DIRECTORY ${binary_dir}
    COMMENT "Installing ${what} from npm, as the lock file has it"
    VERBATIM)
  add_custom_target(${target} DEPENDS ${installed})
endfunction()
