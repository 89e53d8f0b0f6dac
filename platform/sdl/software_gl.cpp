/*
 * Asks the current GL context's driver for its name, then looks for known software rasterisers
 * anywhere in it; an empty name matches none.
 */
#include "platform/sdl/software_gl.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cctype>

namespace pf {

std::string currentGlRendererName() {
  if (!SDL_GL_GetCurrentContext()) return "";
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  // Looked up at run time, so this call needs no linked GL library.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return "";
  const GLubyte* name = getString(GL_RENDERER);
  return name ? reinterpret_cast<const char*>(name) : "";
}

bool isSoftwareGlName(std::string_view glRenderer) {
  std::string name(glRenderer);
  // The names searched for are lower case; unsigned char keeps bytes above 127 from reaching
  // tolower as negative values, which is undefined.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  // Mesa's gallium rasterisers name themselves; its classic swrast is the "Software Rasterizer".
  for (std::string_view software : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
    if (name.find(software) != std::string::npos) return true;
  return false;
}

}  // namespace pf
