/*
 * Asks SDL for the per-user folder, copies the string into a path before freeing it, or passes on
 * SDL's error.
 */
#include "platform/sdl/desktop_data_dir.h"

#include <SDL.h>

namespace pf {

std::filesystem::path defaultDesktopDataDir(std::string& error) {
  char* path = SDL_GetPrefPath("", "cooking");
  if (!path) {
    error =
        std::string("no folder for the app's data (") + SDL_GetError() + "); give one with --data-dir DIR";
    return {};
  }
  std::filesystem::path dir(path);
  SDL_free(path);
  return dir;
}

}  // namespace pf
