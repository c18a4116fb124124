# One static library for a floor of src/, made of every source in its folders. A floor sees the headers of the floors
# it stands on and no others: each gets an include folder that holds nothing but links to its own folders.
function(add_floor name)
  cmake_parse_arguments(FLOOR "" "" "FOLDERS;ON;USES" ${ARGN})
  set(headers ${CMAKE_BINARY_DIR}/floor/${name})
  file(MAKE_DIRECTORY ${headers})
  set(sources)
  foreach(folder ${FLOOR_FOLDERS})
    # A folder of a folder needs a real folder above its link, not a link left from an earlier layout.
    get_filename_component(parent ${headers}/${folder} DIRECTORY)
    if(IS_SYMLINK ${parent})
      file(REMOVE ${parent})
    endif()
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${headers}/${folder} SYMBOLIC)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${headers})
  target_link_libraries(${name} PUBLIC ${FLOOR_ON} PRIVATE ${FLOOR_USES})
  use_common_headers(${name})
endfunction()

# The standard headers that nearly every source needs, compiled once.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/common_headers.cpp CONTENT "")
add_library(common_headers OBJECT ${CMAKE_BINARY_DIR}/common_headers.cpp)
set(COMMON_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <utility> <vector> <fmt/core.h>)
target_link_libraries(common_headers PUBLIC fmt::fmt)
target_precompile_headers(common_headers PRIVATE ${COMMON_HEADERS})

function(use_common_headers target)
  target_precompile_headers(${target} REUSE_FROM common_headers)
endfunction()
