find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(box2d REQUIRED)
# Only the tests need these: ./play builds the game without them.
find_package(GTest)
if(GTest_FOUND)
  set(ZOVASTYLE_TESTS ON CACHE INTERNAL "")
else()
  set(ZOVASTYLE_TESTS OFF CACHE INTERNAL "")
endif()

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer glesv2)
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
pkg_check_modules(TEXT REQUIRED IMPORTED_TARGET freetype2 harfbuzz fribidi icu-uc icu-i18n)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(SECRET REQUIRED IMPORTED_TARGET libsecret-1)
pkg_check_modules(OPENSSL REQUIRED IMPORTED_TARGET openssl)

# These libraries ask for feature macros that they don't need here and that would void the precompiled headers.
set_target_properties(PkgConfig::SDL PkgConfig::TEXT PkgConfig::SECRET PROPERTIES INTERFACE_COMPILE_OPTIONS "")
