# The game finds its content at ../share/zovastyle from its own folder, so any prefix works.
install(TARGETS zovastyle zovastyle-server DESTINATION bin)
install(DIRECTORY ${ZOVASTYLE_BAKED_DIR} DESTINATION share PATTERN ".*" EXCLUDE)
install(FILES packaging/zovastyle.desktop DESTINATION share/applications)
install(FILES content/art/ui/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME zovastyle.svg)
