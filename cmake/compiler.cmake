set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

# The build folder has the shape of an installed prefix, so the game finds its content the same way in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(ZOVASTYLE_BAKED_DIR ${CMAKE_BINARY_DIR}/share/games/zovastyle)

# Ratings must come out the same on every processor, so no fused multiply-add. GCC 12 raises restrict and
# maybe-uninitialized falsely inside the standard library; designated initialisers leave fields out on purpose.
add_compile_options(-pthread -Wall -Wextra -Werror -Wno-error=invalid-pch -ffp-contract=off -Wno-missing-field-initializers
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)

set(ZOVASTYLE_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(ZOVASTYLE_SANITIZE)
  add_compile_options(-fsanitize=${ZOVASTYLE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${ZOVASTYLE_SANITIZE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# With these settings, checkouts in different folders share one compiler cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
