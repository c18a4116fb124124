# Run when installing: the manual pages and the changelog, compressed as Debian keeps them, with no time stamp in them.
foreach(document "zovastyle.6;share/man/man6" "zovastyle-server.6;share/man/man6" "changelog;share/doc/zovastyle")
  list(GET document 0 name)
  list(GET document 1 folder)
  execute_process(COMMAND gzip -9nc ${ZOVASTYLE_SOURCE_DIR}/packaging/${name}
                  OUTPUT_FILE ${ZOVASTYLE_BINARY_DIR}/${name}.gz COMMAND_ERROR_IS_FATAL ANY)
  file(INSTALL ${ZOVASTYLE_BINARY_DIR}/${name}.gz DESTINATION ${CMAKE_INSTALL_PREFIX}/${folder})
endforeach()
