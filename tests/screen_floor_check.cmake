# A screen that stands apart compiles against what screens share, and the build refuses it every header of the game and
# of every other screen. Run as: cmake -DCXX=... -DINCLUDES=a;b;... -DSOURCE=<src> -DOWN=screens/x -P
# screen_floor_check.cmake, or with -DOWN=dressing for the dressing screen's folder.
set(work ${CMAKE_CURRENT_BINARY_DIR}/screen_floor_check/${OWN})
file(MAKE_DIRECTORY ${work})
set(flags -std=c++20 -fsyntax-only)
foreach(dir ${INCLUDES})
  list(APPEND flags -I${dir})
endforeach()

function(try_header header expect_seen)
  string(MAKE_C_IDENTIFIER ${header} id)
  file(WRITE ${work}/${id}.cpp "#include \"${header}\"\n")
  execute_process(COMMAND ${CXX} ${flags} ${work}/${id}.cpp RESULT_VARIABLE failed ERROR_VARIABLE errors)
  if(expect_seen AND failed)
    message(FATAL_ERROR "${OWN} cannot include ${header}:\n${errors}")
  elseif(NOT expect_seen AND NOT failed)
    message(FATAL_ERROR "${OWN} can include ${header}, which belongs to another floor")
  elseif(NOT expect_seen AND NOT errors MATCHES "No such file")
    message(FATAL_ERROR "${header} failed for another reason than being out of sight:\n${errors}")
  endif()
endfunction()

# Every header of the screens, the dressing screen and the game: its own folder's and the shared ones must compile,
# and every other must be out of sight.
file(GLOB_RECURSE headers RELATIVE ${SOURCE} ${SOURCE}/screens/*.h ${SOURCE}/dressing/*.h ${SOURCE}/game/*.h)
list(LENGTH headers count)
if(count LESS 50)
  message(FATAL_ERROR "Found only ${count} headers under ${SOURCE}")
endif()
foreach(header ${headers})
  if(header MATCHES "^${OWN}/" OR header MATCHES "^screens/shared/")
    try_header(${header} TRUE)
  else()
    try_header(${header} FALSE)
  endif()
endforeach()
