# The game finds its content at ../share/games/zovastyle from its own folder, so any prefix works, and the content is
# never in the data folder (~/.local/share/zovastyle), even for an install in ~/.local.
set(ZOVASTYLE_ID org.zovastyle.zovastyle)
file(STRINGS packaging/changelog changelog LIMIT_COUNT 1)
if(NOT changelog MATCHES "^zovastyle \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog does not open with version ${PROJECT_VERSION}: ${changelog}")
endif()

# What depends on the prefix is only known when installing: where the programs go, and the desktop entry that names them.
install(CODE "set(ZOVASTYLE_SOURCE_DIR [[${CMAKE_SOURCE_DIR}]])\nset(ZOVASTYLE_BINARY_DIR [[${CMAKE_BINARY_DIR}]])
set(ZOVASTYLE_ID ${ZOVASTYLE_ID})")
install(SCRIPT cmake/program_folder.cmake)
install(TARGETS zovastyle zovastyle-server DESTINATION \${ZOVASTYLE_PROGRAM_FOLDER})
install(SCRIPT cmake/desktop_entry.cmake)

install(DIRECTORY ${ZOVASTYLE_BAKED_DIR} DESTINATION share/games PATTERN ".*" EXCLUDE)
install(FILES content/art/ui/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME ${ZOVASTYLE_ID}.svg)
install(FILES packaging/${ZOVASTYLE_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES packaging/copyright DESTINATION share/doc/zovastyle)
install(SCRIPT cmake/compressed_docs.cmake)
install(SCRIPT cmake/font_links.cmake)

# `cpack` in the build folder makes a Debian package. Its dependencies are worked out from the programs, plus the
# drawing drivers and the X11 GL library that SDL opens at run time, and the fonts that the content links to.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zovastyle)
set(CPACK_PACKAGE_CONTACT "Zovastyle <hello@zovastyle.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Dress up and win fashion shows around the world")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Dress your heroine from more than 600 pieces, enter fashion shows in nine
cities and win up to three stars in each. Earn coins and gems, open boxes,
finish daily tasks and fill your closet.
.
Played in portrait with the mouse or a touch screen, in ten languages. It
needs no account and no network.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libegl-mesa0, libgl1-mesa-dri, libgl1, fonts-quicksand, fonts-comfortaa, fonts-nanum, fonts-lemonada")
set(CPACK_STRIP_FILES ON)
include(CPack)
