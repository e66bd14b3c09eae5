# The packages `cpack` makes in <build tree>/packages: a Debian package of the Linux build; a ZIP
# and an installer of the Windows build.
set(CPACK_PACKAGE_NAME zorbel)
set(CPACK_PACKAGE_VENDOR "The zorbel developers")
set(CPACK_PACKAGE_CONTACT "The zorbel developers <zorbel@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${ZORBEL_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Trial Program for Zorbel: an animated greeting")
set(CPACK_PACKAGE_DESCRIPTION [[
A small program with one window and two buttons. GO runs a short animation:
a red Hello glides down to the right and ends in Hello from Zorbel. The other
button chooses the background colour, refusing pure red.]])
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_LIST_DIR}/copyright)
set(CPACK_PACKAGE_INSTALL_DIRECTORY zorbel)
# Start-menu entry: the executable and its caption.
set(CPACK_PACKAGE_EXECUTABLES zorbel_project "Trial Program for Zorbel")

if(WIN32)
  set(CPACK_GENERATOR "ZIP;NSIS")
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-win64)
  # A 64-bit installer for the 64-bit program: it installs under "Program Files" and registers
  # its uninstaller in the registry's 64-bit view.
  set(CPACK_NSIS_DEFINES "Target amd64-unicode")
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
  set(CPACK_NSIS_EXECUTABLES_DIRECTORY ".")
  set(CPACK_NSIS_PACKAGE_NAME "Trial Program for Zorbel")
  set(CPACK_NSIS_DISPLAY_NAME "Trial Program for Zorbel")
  set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/app/resources/zorbel.ico)
  set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/app/resources/zorbel.ico)
  set(CPACK_NSIS_INSTALLED_ICON_NAME zorbel_project.exe)
  set(CPACK_NSIS_URL_INFO_ABOUT ${ZORBEL_HOMEPAGE})
  set(CPACK_NSIS_MUI_FINISHPAGE_RUN zorbel_project.exe)
  set(ZORBEL_WINDOWS_INSTALLER ${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.exe PARENT_SCOPE)
  set(ZORBEL_WINDOWS_ARCHIVE ${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.zip PARENT_SCOPE)
else()
  set(CPACK_GENERATOR DEB)
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE architecture
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${architecture})
  set(CPACK_DEBIAN_FILE_NAME ${CPACK_PACKAGE_NAME}_${PROJECT_VERSION}_${architecture}.deb)
  set(ZORBEL_DEB ${CPACK_PACKAGE_DIRECTORY}/${CPACK_DEBIAN_FILE_NAME} PARENT_SCOPE)
  set(CPACK_DEBIAN_PACKAGE_SECTION misc)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # The Qt libraries and the rest, as dpkg-shlibdeps finds them in the executable.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # The chooser in the user's language, and the window on a Wayland desktop.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
  # Debian wants the changelog and the manual page compressed, with no time stamp in them.
  foreach(file changelog zorbel_project.1)
    execute_process(COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/${file}
      OUTPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/${file}.gz COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zorbel_project.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

include(CPack)
