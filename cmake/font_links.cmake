# Run when installing. The content links to the system's fonts by absolute paths, which a build folder and any prefix
# need; under /usr, which holds both ends, Debian wants the links relative.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(fonts $ENV{DESTDIR}/usr/share/games/zovastyle/fonts)
  file(GLOB links LIST_DIRECTORIES false ${fonts}/*)
  foreach(link ${links})
    file(READ_SYMLINK ${link} target)
    if(IS_ABSOLUTE ${target})
      file(RELATIVE_PATH target /usr/share/games/zovastyle/fonts ${target})
      file(REMOVE ${link})
      file(CREATE_LINK ${target} ${link} SYMBOLIC)
    endif()
  endforeach()
endif()
