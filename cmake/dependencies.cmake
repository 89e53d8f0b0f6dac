find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
# The sound generator encodes with libvorbis; its test decodes with vorbisfile.
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile vorbis ogg)
pkg_check_modules(EXPAT REQUIRED IMPORTED_TARGET expat)
# The audio backends check each sound file's Ogg pages before anything plays it.
pkg_check_modules(OGG REQUIRED IMPORTED_TARGET ogg)
# The installed files can come from one zip archive, as a phone's package holds them; the build
# writes that archive with the same library.
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
if(COOKING_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(COOKING_BUILD_BENCH)
  find_package(benchmark QUIET)
  # Only the compositor benchmark measures against pixman.
  pkg_check_modules(PIXMAN QUIET IMPORTED_TARGET pixman-1)
endif()

# A pkg-config target brings the include folders of everything its library is built on (SDL_ttf's
# lists freetype, harfbuzz, glib and libpng; fontconfig's freetype and libpng), though the headers
# the code includes need only their own folder. Keeping just that folder means that using SDL_ttf
# does not also let code include libpng.
function(cooking_keep_own_include_folder target header)
  get_target_property(folders ${target} INTERFACE_INCLUDE_DIRECTORIES)
  set(kept)
  foreach(folder IN LISTS folders)
    if(EXISTS ${folder}/${header})
      list(APPEND kept ${folder})
    endif()
  endforeach()
  set_property(TARGET ${target} PROPERTY INTERFACE_INCLUDE_DIRECTORIES "${kept}")
endfunction()
cooking_keep_own_include_folder(PkgConfig::SDL2 SDL.h)
cooking_keep_own_include_folder(PkgConfig::SDL2_IMAGE SDL_image.h)
cooking_keep_own_include_folder(PkgConfig::SDL2_TTF SDL_ttf.h)
cooking_keep_own_include_folder(PkgConfig::FONTCONFIG fontconfig/fontconfig.h)
cooking_keep_own_include_folder(PkgConfig::PNG png.h)
