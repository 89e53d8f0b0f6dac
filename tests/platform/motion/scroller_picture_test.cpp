// What a scroller's window lets the screen show, read from a real drawing of the stage.
#include "motion_fixture.h"
#include "platform/display/bitmap.h"
#include "platform/motion/kinetic_scroller.h"
#include "platform/render/render_environment.h"

namespace pf::testing {

class ScrollerPictureTest : public MotionTest {
 protected:
  RenderEnvironment render{RenderEnvironmentDef{pf::assetFolder(COOKING_ASSETS_DIR)}};

  uint32_t pixelAt(int x, int y) {
    BitmapData shot(stage.stageWidth(), stage.stageHeight(), 0xFFFFFFFF);
    render.drawIntoBitmap(shot, stage, {});  // the fixture's stage draws with nothing of its own
    return shot.pixel(x, y);
  }
};

TEST_F(ScrollerPictureTest, ContentShowsOnlyThroughTheWindowAndWholeAgainAfterDetach) {
  auto holder = std::make_shared<Container>();
  holder->setPosition(100, 200);
  stage.addChild(holder);
  Strip strip(8, 300);  // 1600 px of boxes
  holder->addChild(strip.row);
  KineticScroller scroller(runtime);
  scroller.setScrollsVertically(false);
  scroller.attach(strip.row, holder, Rect{0, 0, 500, 300});
  frame();

  EXPECT_EQ(pixelAt(150, 350), 0xFF336699u);  // inside the window: the first box
  EXPECT_EQ(pixelAt(700, 350), 0xFFFFFFFFu);  // past the window's right edge: cut off
  EXPECT_EQ(pixelAt(150, 550), 0xFFFFFFFFu);  // below it

  scroller.detach();
  frame();
  EXPECT_EQ(pixelAt(700, 350), 0xFF336699u);  // the content shows whole again
}

}  // namespace pf::testing
