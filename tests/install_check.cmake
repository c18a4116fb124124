# Installs the game into a fresh prefix and checks what a desktop finds there: the desktop entry names the installed
# program and icon by their paths in that prefix, the fonts it links to are there, the content lies apart from where
# the saves go, and the desktop description passes a software centre's check.
#   cmake -DBUILD=... -DPREFIX=... -P install_check.cmake
set(id org.zovastyle.zovastyle)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the install failed")
endif()

file(READ ${PREFIX}/share/applications/${id}.desktop entry)
foreach(line "Exec=${PREFIX}/bin/zovastyle" "Icon=${PREFIX}/share/icons/hicolor/scalable/apps/${id}.svg")
  string(FIND "${entry}" "${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks ${line}:\n${entry}")
  endif()
endforeach()
foreach(file bin/zovastyle bin/zovastyle-server share/games/zovastyle/languages/English.json
        share/games/zovastyle/fonts/main.ttf share/games/zovastyle/fonts/arabic.otf share/metainfo/${id}.metainfo.xml
        share/icons/hicolor/scalable/apps/${id}.svg share/man/man6/zovastyle.6.gz share/doc/zovastyle/copyright)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "the install lacks ${file}, or it leads nowhere")
  endif()
endforeach()
# For an install in ~/.local, that is where the saves are.
if(EXISTS ${PREFIX}/share/zovastyle)
  message(FATAL_ERROR "the install put something into share/zovastyle, the saves' folder for a prefix of ~/.local")
endif()

find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --explain ${PREFIX}/share/metainfo/${id}.metainfo.xml
                  OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "appstreamcli validate exits with ${failed}:\n${said}")
  endif()
endif()
file(REMOVE_RECURSE ${PREFIX})
