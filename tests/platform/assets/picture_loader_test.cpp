/*
 * Loads pictures from a temporary assets folder and checks what the loader shows and reports. A
 * test puts a file in the folder, gets a loader from the fixture, calls load() and then runs
 * loop.settle(), since the outcome arrives through the loop and not inside load(). Outcomes are
 * collected as text in the fixture's `events`, which the loaders of a test share, so loops over
 * several cases clear it before each one.
 */
#include "platform/assets/picture_loader.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "asset_test_support.h"

using namespace assets_test;

namespace {

// A 3 x 2 PNG: opaque red, half-transparent green, fully transparent blue; then three greys.
const uint32_t kPixels[6] = {0xFFFF0000, 0x8000FF00, 0x000000FF, 0xFF101010, 0xFF808080, 0xFFF0F0F0};

// Creates the parent folders itself, so a test may name a path whose folder does not exist yet.
// The ASSERT macros leave just this helper when they fail; the calling test goes on.
void writePng(const std::filesystem::path& file) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(s);
  // Rows are stepped by the surface's pitch in bytes, because a row may be padded beyond its 3 x 4
  // bytes. For x = 1, y = 1 the source index is 1 * 3 + 1 = 4, the middle grey.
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
    // Both subscriptions are made before the caller can start a load, so no outcome is missed.
    connections += loader->onComplete.subscribe(this, [this] { events.push_back("complete"); });
    connections +=
        loader->onError.subscribe(this, [this](const std::string& m) { events.push_back("error: " + m); });
    return loader;
  }

  TempAssetsDir dir;
  LoopFixture loop;
  std::vector<std::string> events;
  // Declared last and so destroyed first, while the `events` that the callbacks write to still
  // exists.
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
  // Index 4 is column 1, row 1. Exact equality is what proves straight alpha: premultiplied, the
  // half-transparent green 0x8000FF00 would read about 0x80008000, and the transparent blue would
  // lose its colour.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(data.pixel(i % 3, i / 3), kPixels[i]) << "pixel " << i;
  // Three pixels at scale 1.1 make 3.3, compared with a tolerance because 1.1 has no exact binary
  // form.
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
    // Searching backwards from position 0 can match just at the start, so this is a prefix test.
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
  // Gives up the test's reference before the loop has run, whereas `replaced` stays alive and is
  // merely unloaded.
  dropped.reset();
  loop.settle();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(replaced->numChildren(), 0);
}

// The bytes of a PNG file, `widthPx` x `heightPx` by its header, whose pixels are those of the 3 x 2
// picture above: what a stranger's file in place of an icon can declare.
std::string pngDeclaring(const TempAssetsDir& dir, uint32_t widthPx, uint32_t heightPx) {
  const auto file = dir.path() / "declared.png";
  writePng(file);
  std::ifstream in(file, std::ios::binary);
  std::string png((std::istreambuf_iterator<char>(in)), {});
  std::filesystem::remove(file);
  // Writes big-endian, as PNG stores its numbers: 30000 is 0x7530 and becomes the bytes 00 00 75
  // 30.
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>(v >> (24 - 8 * i));
  };
  // The 8-byte signature, 4-byte chunk length and 4-byte chunk type put the width at byte 16 and
  // the height at byte 20.
  put32(16, widthPx);
  put32(20, heightPx);
  // The header chunk's check value, over its type and data (CRC-32 as PNG defines it).
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 12; i < 12 + 4 + 13; ++i) {
    crc ^= static_cast<uint8_t>(png[i]);
    // The subtraction gives all ones when the low bit is set and zero otherwise, so the polynomial
    // is mixed in for set bits alone.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  // With a matching check value the header is intact, so a refusal has to come from the declared
  // size and not from a damaged chunk.
  put32(12 + 4 + 13, crc ^ 0xFFFFFFFFu);
  return png;
}

}  // namespace

// What stands in place of a picture and is not one the app may decode: refused before it is
// decoded (a FIFO is never waited on), with one message naming the file and the fault.
TEST_F(PictureLoaderTest, AHostilePictureIsRefusedBeforeItIsDecoded) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    const char* fault;
  };
  const Case cases[] = {
      {"a FIFO", [](const auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "is a FIFO, not a file"},
      {"a folder", [](const auto& f) { std::filesystem::create_directories(f); }, "is a folder, not a file"},
      {"a picture declaring 30000 x 30000 pixels",
       [this](const auto& f) {
         dir.write(f.lexically_relative(dir.path()), pngDeclaring(dir, 30000, 30000));
       },
       "declares 30000 x 30000 pixels, more than the 4096 x 4096 allowed"},
      {"a picture one pixel too wide",
       [this](const auto& f) { dir.write(f.lexically_relative(dir.path()), pngDeclaring(dir, 4097, 2)); },
       "declares 4097 x 2 pixels, more than the 4096 x 4096 allowed"},
      {"a file larger than a picture may be",
       [](const auto& f) {
         std::ofstream(f).close();
         // Sets the length to 64 MiB without writing that much data.
         std::filesystem::resize_file(f, 64u << 20);
       },
       "bytes, more than the"},
      {"a picture of another format",
       [this](const auto& f) { dir.write(f.lexically_relative(dir.path()), "GIF89a"); },
       "is not a PNG picture"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    events.clear();
    std::filesystem::create_directories(dir.path() / "moreApp");
    const auto file = dir.path() / "moreApp" / "icon.png";
    // The previous case left a FIFO, folder or file under this same name, and mkfifo fails on a
    // name that exists.
    std::filesystem::remove_all(file);
    c.make(file);
    auto loader = makeLoader();
    loader->load("moreApp/icon.png");
    loop.settle();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("error: moreApp/icon.png: ", 0), 0u) << events[0];
    EXPECT_NE(events[0].find(c.fault), std::string::npos) << events[0];
    EXPECT_EQ(events[0].find('\n'), std::string::npos) << events[0];
    EXPECT_FALSE(loader->bitmap());
  }
  // A picture within the caps, declaring its true size, still shows.
  events.clear();
  // Goes through the same header rewriting as the refused pictures, which shows that the rewriting
  // itself is not what got them refused.
  dir.write("moreApp/icon.png", pngDeclaring(dir, 3, 2));
  auto loader = makeLoader();
  loader->load("moreApp/icon.png");
  loop.settle();
  EXPECT_EQ(events, std::vector<std::string>{"complete"});
}
