#include "platform/assets/picture_loader.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "asset_test_support.h"

using namespace assets_test;

namespace {

// A 3 x 2 PNG: opaque red, half-transparent green, fully transparent blue; then three greys.
const uint32_t kPixels[6] = {0xFFFF0000, 0x8000FF00, 0x000000FF, 0xFF101010, 0xFF808080, 0xFFF0F0F0};

void writePng(const std::filesystem::path& file) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(s);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] = kPixels[y * 3 + x];
  std::filesystem::create_directories(file.parent_path());
  ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

class PictureLoaderTest : public testing::Test {
 protected:
  std::shared_ptr<pf::PictureLoader> makeLoader() {
    pf::PictureLoaderOptions o;
    o.runtime = &loop.runtime;
    o.assets = pf::assetFolder(dir.path());
    auto loader = std::make_shared<pf::PictureLoader>(o);
    connections += loader->onComplete.subscribe(this, [this] { events.push_back("complete"); });
    connections +=
        loader->onError.subscribe(this, [this](const std::string& m) { events.push_back("error: " + m); });
    return loader;
  }

  TempAssetsDir dir;
  LoopFixture loop;
  std::vector<std::string> events;
  pf::Connections connections;
};

TEST_F(PictureLoaderTest, ShowsThePictureWithStraightAlphaOnCompletion) {
  writePng(dir.path() / "moreApp/icon one.png");
  auto loader = makeLoader();
  loader->setScale(1.1);
  loader->load("moreApp/icon one.png");
  EXPECT_FALSE(loader->bitmap());
  loop.settle();
  ASSERT_EQ(events, std::vector<std::string>{"complete"});
  ASSERT_TRUE(loader->bitmap());
  EXPECT_EQ(loader->numChildren(), 1);
  const auto& data = *loader->bitmap()->data();
  ASSERT_EQ(data.width(), 3);
  ASSERT_EQ(data.height(), 2);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(data.pixel(i % 3, i / 3), kPixels[i]) << "pixel " << i;
  EXPECT_NEAR(loader->width(), 3.3, 1e-9);
}

TEST_F(PictureLoaderTest, ABrokenOrMissingPictureReportsAnError) {
  dir.write("moreApp/broken.png", "not a png at all");
  for (const char* path : {"moreApp/broken.png", "moreApp/missing.png", "../escape.png"}) {
    events.clear();
    auto loader = makeLoader();
    loader->load(path);
    loop.settle();
    ASSERT_EQ(events.size(), 1u) << path;
    EXPECT_EQ(events[0].rfind(std::string("error: ") + path + ": ", 0), 0u) << events[0];
    EXPECT_EQ(loader->state(), pf::PictureLoader::State::Failed);
    EXPECT_FALSE(loader->bitmap());
  }
}

TEST_F(PictureLoaderTest, AnAbandonedLoadNeverReports) {
  writePng(dir.path() / "moreApp/a.png");
  auto replaced = makeLoader();
  replaced->load("moreApp/a.png");
  replaced->unload();
  auto dropped = makeLoader();
  dropped->load("moreApp/a.png");
  dropped.reset();
  loop.settle();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(replaced->numChildren(), 0);
}

}  // namespace
