#pragma once
// The program's main() as SDL's entry point. On Android SDL's Java activity loads the app's shared
// library and calls SDL_main, which SDL_main.h makes of the main() of the file that includes this;
// on the desktop main() stays the process's own, and nothing changes.
#include <SDL_main.h>
