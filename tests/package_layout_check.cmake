# Installs the game as the Debian package does, to /usr under a staging folder, and checks what Debian asks there: the
# programs in /usr/games, which the desktop entry names, and the fonts linked within /usr by relative paths.
#   cmake -DBUILD=... -DSTAGE=... -P package_layout_check.cmake
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE} ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
                OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the install failed")
endif()

foreach(file games/zovastyle games/zovastyle-server share/man/man6/zovastyle.6.gz share/man/man6/zovastyle-server.6.gz
        share/doc/zovastyle/changelog.gz share/doc/zovastyle/copyright)
  if(NOT EXISTS ${STAGE}/usr/${file})
    message(FATAL_ERROR "the package lacks /usr/${file}")
  endif()
endforeach()
if(EXISTS ${STAGE}/usr/bin)
  message(FATAL_ERROR "the package puts programs into /usr/bin, where Debian keeps no games")
endif()

file(READ ${STAGE}/usr/share/applications/org.zovastyle.zovastyle.desktop entry)
foreach(line "Exec=/usr/games/zovastyle" "Icon=org.zovastyle.zovastyle")
  string(FIND "${entry}" "${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks ${line}:\n${entry}")
  endif()
endforeach()

set(fonts /usr/share/games/zovastyle/fonts)
file(GLOB links LIST_DIRECTORIES false ${STAGE}${fonts}/*)
if(NOT links)
  message(FATAL_ERROR "the package has no fonts")
endif()
foreach(link ${links})
  file(READ_SYMLINK ${link} target)
  get_filename_component(reached ${fonts}/${target} ABSOLUTE)
  if(IS_ABSOLUTE ${target} OR NOT EXISTS ${reached} OR NOT reached MATCHES "^/usr/share/fonts/")
    message(FATAL_ERROR "${link} should lead to a system font by a relative path, but leads to ${target}")
  endif()
endforeach()
file(REMOVE_RECURSE ${STAGE})
