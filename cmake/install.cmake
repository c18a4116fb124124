# The game finds its content at ../share/games/zovastyle from its own folder, so any prefix works, and the content is
# never in the data folder (~/.local/share/zovastyle), even for an install in ~/.local.
install(TARGETS zovastyle zovastyle-server DESTINATION bin)
install(DIRECTORY ${ZOVASTYLE_BAKED_DIR} DESTINATION share/games PATTERN ".*" EXCLUDE)
install(FILES content/art/ui/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME zovastyle.svg)
install(FILES packaging/zovastyle.metainfo.xml DESTINATION share/metainfo)

# The desktop entry names the program and its icon by their full paths in the prefix being installed to, which is only
# known when installing, so that it launches from any prefix. A package installs to /usr, where the names are enough.
install(CODE "set(ZOVASTYLE_SOURCE_DIR [[${CMAKE_SOURCE_DIR}]])\nset(ZOVASTYLE_BINARY_DIR [[${CMAKE_BINARY_DIR}]])")
install(SCRIPT cmake/desktop_entry.cmake)

# `cpack` in the build folder makes a Debian package. Its dependencies are worked out from the programs, plus the
# drawing drivers and the X11 GL library that SDL opens at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zovastyle)
set(CPACK_PACKAGE_CONTACT "Zovastyle <hello@zovastyle.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Dress up and win fashion shows around the world")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl-mesa0, libgl1-mesa-dri, libgl1")
include(CPack)
