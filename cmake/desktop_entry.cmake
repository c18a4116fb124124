# Run when installing: writes the desktop entry for the prefix being installed to. It names the program by its full path
# in that prefix, so that it launches from any prefix, and so its icon, except under /usr, where the icon's name is found.
set(ZOVASTYLE_PROGRAM ${CMAKE_INSTALL_PREFIX}/${ZOVASTYLE_PROGRAM_FOLDER}/zovastyle)
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(ZOVASTYLE_ICON ${ZOVASTYLE_ID})
else()
  set(ZOVASTYLE_ICON ${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/scalable/apps/${ZOVASTYLE_ID}.svg)
endif()
configure_file(${ZOVASTYLE_SOURCE_DIR}/packaging/${ZOVASTYLE_ID}.desktop.in ${ZOVASTYLE_BINARY_DIR}/${ZOVASTYLE_ID}.desktop
               @ONLY)
file(INSTALL ${ZOVASTYLE_BINARY_DIR}/${ZOVASTYLE_ID}.desktop DESTINATION ${CMAKE_INSTALL_PREFIX}/share/applications)
