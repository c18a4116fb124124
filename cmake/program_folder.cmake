# Run when installing. Debian keeps games in /usr/games; under any other prefix they go to bin, which is on the PATH.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(ZOVASTYLE_PROGRAM_FOLDER games)
else()
  set(ZOVASTYLE_PROGRAM_FOLDER bin)
endif()
