// Which GL drivers draw in software, by the names they give themselves.
#include "platform/sdl/software_gl.h"

#include <gtest/gtest.h>

namespace pf {
namespace {

TEST(SoftwareGl, IsKnownByItsDriversOwnName) {
  struct Case {
    const char* name;
    bool isSoftware;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Gallium 0.4 on SWRAST", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"Adreno (TM) 640", false},
      {"Mali-G76", false},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isSoftwareGlName(c.name), c.isSoftware) << c.name;
}

}  // namespace
}  // namespace pf
