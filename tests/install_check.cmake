# Installs the game into a fresh prefix and checks what a desktop finds there: the desktop entry names the installed
# program and icon by their paths in that prefix, and the content lies apart from where the saves go.
#   cmake -DBUILD=... -DPREFIX=... -P install_check.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the install failed")
endif()

file(READ ${PREFIX}/share/applications/zovastyle.desktop entry)
foreach(line "Exec=${PREFIX}/bin/zovastyle" "Icon=${PREFIX}/share/icons/hicolor/scalable/apps/zovastyle.svg")
  string(FIND "${entry}" "${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks ${line}:\n${entry}")
  endif()
endforeach()
foreach(file bin/zovastyle bin/zovastyle-server share/games/zovastyle/languages/English.json
        share/metainfo/zovastyle.metainfo.xml share/icons/hicolor/scalable/apps/zovastyle.svg)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()
# For an install in ~/.local, that is where the saves are.
if(EXISTS ${PREFIX}/share/zovastyle)
  message(FATAL_ERROR "the install put something into share/zovastyle, the saves' folder for a prefix of ~/.local")
endif()

find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --pedantic --explain
                          ${PREFIX}/share/metainfo/zovastyle.metainfo.xml
                  OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE failed)
  string(REGEX MATCHALL "\nE: [^\n]*" errors "\n${said}")
  if(errors)
    message(FATAL_ERROR "the desktop description has errors:${errors}")
  endif()
endif()
file(REMOVE_RECURSE ${PREFIX})
