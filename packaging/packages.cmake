# The packages `cpack` makes in <build tree>/packages: a Debian package of the Linux build; a ZIP
# and an installer of the Windows build; a ZIP of the browser build's static site.
set(CPACK_PACKAGE_NAME zorbel)
# The values reach cpack as they are written here, NSIS commands included.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_VENDOR "The zorbel developers")
# A role, not a person: the project has no address to give.
set(CPACK_PACKAGE_CONTACT "The zorbel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Trial Program for Zorbel: an animated greeting")
set(CPACK_PACKAGE_DESCRIPTION [[
A small program with one window and two buttons. GO runs a short animation:
a red Hello glides down to the right and ends in Hello from Zorbel. The other
button chooses the background colour, refusing pure red.]])
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_INSTALL_DIRECTORY zorbel)
# One key for every version, so that a newer release replaces the older one's entry.
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY zorbel)
# Between installing into its staging folder and packing it, cpack gives every file the source's
# time and a mode that does not depend on the umask (reproducible_staging.cmake).
set(CPACK_ZORBEL_SOURCE_DATE_EPOCH ${ZORBEL_SOURCE_DATE_EPOCH})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/reproducible_staging.cmake)
# After packing, the .deb's ar members get the modes dpkg-deb gives them, and the ZIP's entries
# owner and group 0 whoever built them (reproducible_packages.cmake).
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/reproducible_packages.cmake)
# Start-menu entry: the executable and its caption.
set(CPACK_PACKAGE_EXECUTABLES zorbel_project "Trial Program for Zorbel")

if(EMSCRIPTEN)
  # The site, for any static web server that sends .wasm files as application/wasm.
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-web)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
  # How to serve it, with the policy the page declares.
  configure_file(${CMAKE_CURRENT_LIST_DIR}/web_site_README.txt.in
    ${CMAKE_CURRENT_BINARY_DIR}/README.txt @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt DESTINATION .)
  set(ZORBEL_WEB_ARCHIVE ${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.zip PARENT_SCOPE)
elseif(WIN32)
  set(CPACK_GENERATOR "ZIP;NSIS")
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-win64)
  # A 64-bit installer for the 64-bit program: it installs under "Program Files" and registers
  # its uninstaller in the registry's 64-bit view. FileFunc's GetSize measures the installed
  # folder for the list of programs. SetDateSave off: the installer stores no file's time, which
  # would be the build's for the files cpack writes itself. The uninstaller takes away the
  # publisher's key once its own, which the uninstall takes away, has left it empty.
  set(uninstall_key "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\")
  string(APPEND uninstall_key ${CPACK_PACKAGE_INSTALL_REGISTRY_KEY})
  set(CPACK_NSIS_DEFINES "Target amd64-unicode
!include FileFunc.nsh
SetDateSave off
Function un.onUninstSuccess
  DeleteRegKey /ifempty SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\"
FunctionEnd")
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
  set(CPACK_NSIS_EXECUTABLES_DIRECTORY ".")
  set(CPACK_NSIS_PACKAGE_NAME "Trial Program for Zorbel")
  set(CPACK_NSIS_DISPLAY_NAME "Trial Program for Zorbel")
  set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/app/resources/zorbel.ico)
  set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/app/resources/zorbel.ico)
  set(CPACK_NSIS_INSTALLED_ICON_NAME zorbel_project.exe)
  # An older version is uninstalled first (silently with /S), so one entry stays in the list.
  set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
  # The installer runs elevated, so its finish page offers no "Run" box: the program would run as
  # administrator (CPACK_NSIS_MUI_FINISHPAGE_RUN stays unset). The Start-menu entry starts it as
  # the user.
  # The installed size, which the list of programs shows.
  set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  \${GetSize} \"$INSTDIR\" \"/S=0K\" $0 $1 $2
  WriteRegDWORD SHCTX \"${uninstall_key}\" \"EstimatedSize\" $0")
  # The ZIP and the installed folder carry the licence beside the program.
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
  set(ZORBEL_WINDOWS_INSTALLER ${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.exe
    PARENT_SCOPE)
  set(ZORBEL_WINDOWS_ARCHIVE ${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.zip PARENT_SCOPE)
else()
  set(CPACK_GENERATOR DEB)
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE architecture
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${architecture})
  set(CPACK_DEBIAN_FILE_NAME ${CPACK_PACKAGE_NAME}_${PROJECT_VERSION}_${architecture}.deb)
  set(ZORBEL_DEB ${CPACK_PACKAGE_DIRECTORY}/${CPACK_DEBIAN_FILE_NAME} PARENT_SCOPE)
  set(ZORBEL_DEB_ARCHITECTURE ${architecture} PARENT_SCOPE)
  set(CPACK_DEBIAN_PACKAGE_SECTION misc)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # The Qt libraries and the rest, as dpkg-shlibdeps finds them in the executable.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # The chooser in the user's language, and the window on a Wayland desktop.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
  # Debian wants the changelog and the manual page compressed, with no time stamp in them; both
  # say the project's version.
  foreach(file changelog zorbel_project.1)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/${file}.in ${CMAKE_CURRENT_BINARY_DIR}/${file} @ONLY)
    execute_process(COMMAND gzip -9nc ${CMAKE_CURRENT_BINARY_DIR}/${file}
      OUTPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/${file}.gz COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zorbel_project.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  # What lintian is told to accept, and why, travels with the package as Debian has it.
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${CPACK_PACKAGE_NAME})
endif()

include(CPack)
