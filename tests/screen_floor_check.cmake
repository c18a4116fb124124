# A screen that stands apart compiles against what screens share, and the build refuses it the headers of the game
# and of every other screen. Run as: cmake -DCXX=... -DINCLUDES=a;b;... -DOWN=screens/x -P screen_floor_check.cmake, or
# with -DOWN=dressing for the dressing screen's folder.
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

try_header(screens/shared/screen_hub.h TRUE)
foreach(header game/game_controller.h game/tutorial/tutorial.h dressing/game_screen.h screens/menu/menu_screen.h screens/boxes/shop_menu.h
               screens/arena/arena_menu_screen.h screens/closet/menu_inventory_ui.h screens/currency/shop_popup.h
               screens/settings/settings_screen.h screens/tasks/daily_tasks_screen.h)
  if(NOT header MATCHES "^${OWN}/")
    try_header(${header} FALSE)
  endif()
endforeach()
