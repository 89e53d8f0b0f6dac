/*
 * Runs the package loader on real files in a temporary folder and records what it reports. Calling
 * load only starts the work; the reports arrive while the loop settles, so the tests load, settle,
 * and then look at the recorder, the loader and the symbol registry they share. Covered are a
 * complete load, failures that give one error and leave nothing behind, loads dropped or replaced
 * before they could report, and the release of everything a package brought in.
 */
#include "platform/assets/package_loader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "asset_test_support.h"
#include "platform/assets/package_reader.h"
#include "platform/assets/symbol_registry.h"
#include "platform/display/clip.h"

using namespace assets_test;

namespace {

// Everything a loader reported, in order: "progress a/b", "complete", "error: ...".
struct Recorder {
  // Holds all three kinds of report in one list, so their order can be checked; progress keeps the
  // same numbers unformatted for arithmetic.
  std::vector<std::string> events;
  std::vector<pf::LoadProgress> progress;

  // The handlers capture this, so the recorder must stay in place while it is connected.
  // Connections add up, so one recorder can follow several loaders in turn.
  void attach(pf::PackageLoader& loader) {
    connections += loader.onProgress.subscribe(this, [this](const pf::LoadProgress& p) {
      progress.push_back(p);
      events.push_back("progress " + std::to_string(p.bytesLoaded) + "/" + std::to_string(p.bytesTotal));
    });
    connections += loader.onComplete.subscribe(this, [this] { events.push_back("complete"); });
    connections +=
        loader.onError.subscribe(this, [this](const std::string& m) { events.push_back("error: " + m); });
  }
  // Declared last and so destroyed first, before the lists that the handlers write to.
  pf::Connections connections;
};

class PackageLoaderTest : public testing::Test {
 protected:
  // The loader gets plain pointers to the fixture's loop runtime and registry, which must outlive
  // it. Loaders local to a test body meet this, since they are destroyed before the fixture's
  // members. A smaller chunkBytes gives more progress reports for the same file.
  pf::PackageLoaderOptions options(size_t chunkBytes = 256 * 1024) {
    pf::PackageLoaderOptions o;
    o.runtime = &loop.runtime;
    o.registry = &registry;
    o.assets = pf::assetFolder(dir.path());
    o.chunkBytes = chunkBytes;
    return o;
  }

  TempAssetsDir dir;
  LoopFixture loop;
  pf::SymbolRegistry registry;
  Recorder recorder;
};

TEST_F(PackageLoaderTest, ReportsProgressPerChunkThenCompletesOnce) {
  dir.writePackage("DATA/pancake Final", dishPackage());
  const uint64_t size = std::filesystem::file_size(dir.path() / "DATA/pancake Final.pkg.json");
  constexpr size_t kChunk = 256;
  pf::PackageLoader loader(options(kChunk));
  recorder.attach(loader);
  loader.load("DATA/pancake Final");
  EXPECT_EQ(loader.state(), pf::PackageLoader::State::Loading);
  EXPECT_TRUE(recorder.events.empty()) << "reports arrive on a later frame, never inside load()";

  loop.settle();

  // Rounds up so that a last, partly filled chunk counts: 600 bytes in chunks of 256 would give
  // (600 + 255) / 256 = 3. The one extra event is "complete".
  const size_t chunks = static_cast<size_t>((size + kChunk - 1) / kChunk);
  ASSERT_EQ(recorder.events.size(), chunks + 1);
  EXPECT_EQ(recorder.events.back(), "complete");
  // Starting at 0 and asking for strict growth rules out empty or repeated reports, and the last
  // value must equal the file's size.
  uint64_t previous = 0;
  for (const pf::LoadProgress& p : recorder.progress) {
    EXPECT_EQ(p.bytesTotal, size);
    EXPECT_GT(p.bytesLoaded, previous);
    previous = p.bytesLoaded;
  }
  EXPECT_EQ(previous, size);

  EXPECT_EQ(loader.state(), pf::PackageLoader::State::Loaded);
  ASSERT_TRUE(loader.content());
  EXPECT_TRUE(loader.content()->as<pf::Clip>());
  EXPECT_EQ(loader.content()->name(), "root");
  // Loading also registers the package's symbols, so the registry can create one by name without
  // going through the loader.
  EXPECT_TRUE(registry.has("bottomBtn"));
  auto button = registry.create<pf::Container>("bottomBtn");
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->childByName("nameTF"));
}

struct FailureCase {
  const char* what;
  // Written without the .pkg.json ending, which the loader adds: "DATA/missing" is reported as
  // DATA/missing.pkg.json.
  std::string path;
  std::string expected;  // a phrase of the message
};
// Found by gtest through argument-dependent lookup. Without it a failing case would be printed as
// raw bytes instead of its name.
void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.what;
}

// Uses WithParamInterface because the fixture already derives from testing::Test; TestWithParam
// would bring in that base a second time.
class PackageLoaderFailure : public PackageLoaderTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(PackageLoaderFailure, ReportsOneErrorAndLoadsNothing) {
  // A sound package just outside the installed files: a path that escapes must not reach it.
  std::ofstream(dir.path().parent_path() / "outside.pkg.json") << dishPackage().dump();
  // Cut after 300 bytes, the position that the expected message names.
  dir.write("DATA/damaged.pkg.json", dishPackage().dump().substr(0, 300));
  // Where a package should be: things that are not one, or not one this reader will take.
  std::filesystem::create_directories(dir.path() / "DATA/folder.pkg.json");
  // An ordinary blocking open of a FIFO waits for a writer, and none comes here, so the loader has
  // to recognise the kind of file without waiting for data.
  ASSERT_EQ(::mkfifo((dir.path() / "DATA/fifo.pkg.json").c_str(), 0600), 0);
  dir.write("DATA/huge.pkg.json", "");
  // Sets the length to one byte past the limit without writing any content, so the size alone must
  // cause the refusal. Where the file system supports sparse files this takes almost no disk
  // space.
  std::filesystem::resize_file(dir.path() / "DATA/huge.pkg.json", pf::kMaxPackageBytes + 1);
  dir.write("DATA/overflow.pkg.json",
            R"({"format": "cooking-artwork", "version": 1, "root": {"type": "clip", "x": 1e400}})");
  dir.write("DATA/deep.pkg.json", nestedContainers(10000));
  const FailureCase& c = GetParam();
  pf::PackageLoader loader(options());
  recorder.attach(loader);
  loader.load(c.path);
  loop.settle();
  // Progress may come first (the damaged file is read before it is parsed); then one error.
  ASSERT_FALSE(recorder.events.empty()) << c.what;
  // One event is left over once progress is taken away, and the next check shows it is the error.
  // So there can be neither a "complete" nor a second error.
  EXPECT_EQ(recorder.events.size(), recorder.progress.size() + 1);
  EXPECT_EQ(recorder.events.back().rfind("error: ", 0), 0u) << recorder.events.back();
  EXPECT_NE(loader.errorMessage().find(c.expected), std::string::npos) << loader.errorMessage();
  EXPECT_EQ(loader.errorMessage().find('\n'), std::string::npos);
  EXPECT_EQ(loader.state(), pf::PackageLoader::State::Failed);
  EXPECT_FALSE(loader.content());
  EXPECT_FALSE(loader.package());
  // No symbol of a refused package may stay registered.
  EXPECT_TRUE(registry.names().empty());
}

// The two climbing paths both lead to outside.pkg.json, which exists and is sound, so only the
// rule on paths can explain their errors: "DATA/../../outside" goes down one folder and up two,
// ending where "../outside" does. The limit of 67108864 bytes is 64 * 1024 * 1024.
INSTANTIATE_TEST_SUITE_P(
    Paths, PackageLoaderFailure,
    testing::Values(FailureCase{"missing file", "DATA/missing", "DATA/missing.pkg.json: cannot open"},
                    FailureCase{"damaged file", "DATA/damaged",
                                "DATA/damaged.pkg.json: the file ends at byte 300"},
                    FailureCase{"climbs out", "../outside", "leaves the installed files"},
                    FailureCase{"climbs out midway", "DATA/../../outside", "leaves the installed files"},
                    FailureCase{"absolute", "/etc/passwd", "is absolute"},
                    FailureCase{"empty", "", "empty asset path"},
                    FailureCase{"a folder", "DATA/folder", "folder.pkg.json is a folder, not a file"},
                    FailureCase{"a FIFO", "DATA/fifo", "fifo.pkg.json is a FIFO, not a file"},
                    FailureCase{"over the size limit", "DATA/huge", "bytes, more than the 67108864 allowed"},
                    FailureCase{"a number past double range", "DATA/overflow", "number overflow"},
                    FailureCase{"nested ten thousand deep", "DATA/deep", "nested deeper than"}),
    [](const testing::TestParamInfo<FailureCase>& param) { return testName(param.param.what); });

TEST_F(PackageLoaderTest, AnAbandonedLoadNeverReports) {
  dir.writePackage("DATA/dish", dishPackage());
  {
    // Chunks of 64 bytes give this load several progress reports to make, so one slipping through
    // after the unload would show up in the recorder.
    pf::PackageLoader unloaded(options(64));
    recorder.attach(unloaded);
    unloaded.load("DATA/dish");
    // Called before the loop has settled, so whatever the load still has to report must be
    // discarded when the loop runs.
    unloaded.unloadAndStop();
    loop.settle();
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(unloaded.state(), pf::PackageLoader::State::Idle);
  }
  {
    auto destroyed = std::make_unique<pf::PackageLoader>(options(64));
    recorder.attach(*destroyed);
    destroyed->load("DATA/dish");
    destroyed.reset();
    loop.settle();  // the late reports find no loader: nothing happens, nothing crashes
    EXPECT_TRUE(recorder.events.empty());
  }
  EXPECT_TRUE(registry.names().empty());
}

TEST_F(PackageLoaderTest, ANewLoadReplacesTheOneInFlight) {
  // The two packages differ in their symbol name, which shows afterwards whose symbols were
  // registered.
  dir.writePackage("DATA/first", dishPackage("firstSymbol"));
  dir.writePackage("DATA/second", dishPackage("secondSymbol"));
  pf::PackageLoader loader(options());
  recorder.attach(loader);
  loader.load("DATA/first");
  // Starts while the first load is still waiting for the loop, so the first must neither complete
  // nor register its symbol.
  loader.load("DATA/second");
  loop.settle();
  EXPECT_EQ(std::count(recorder.events.begin(), recorder.events.end(), "complete"), 1);
  EXPECT_EQ(loader.packagePath(), "DATA/second");
  EXPECT_FALSE(registry.has("firstSymbol"));
  EXPECT_TRUE(registry.has("secondSymbol"));
}

TEST_F(PackageLoaderTest, UnloadFreesEverythingOfThePackageAtOnce) {
  dir.writePackage("DATA/dish", dishPackage());
  pf::PackageLoader loader(options());
  loader.load("DATA/dish");
  loop.settle();
  ASSERT_TRUE(loader.isLoaded());

  pf::Ref<> content = loader.content();
  loop.stage.addChild(content);
  auto blinker = content->as<pf::Container>()->childByName<pf::Clip>("blinker");
  ASSERT_TRUE(blinker && blinker->isPlaying());
  // What the app adds: an instance of a symbol, and a handler that holds the display.
  content->as<pf::Container>()->addChild(registry.create("bottomBtn"));
  pf::Connection holding =
      blinker->onTap.subscribe(this, [keep = content](pf::PointerEvent&) { (void)keep; });

  // Weak references let the test see when the content, a drawing and the package description are
  // freed without keeping them alive itself.
  std::weak_ptr<pf::DisplayObject> watchContent = content;
  std::weak_ptr<const pf::SvgDrawing> watchDrawing = loader.package()->drawings.at("square");
  std::weak_ptr<const pf::PackageDescription> watchPackage = loader.package();
  content.reset();

  // The content is now held by the loader, by the stage and by the tap handler's capture.
  // Unloading has to release all three, or the watches below would not expire.
  loader.unloadAndStop();

  EXPECT_FALSE(blinker->isPlaying());
  EXPECT_EQ(loop.stage.numChildren(), 0);
  EXPECT_FALSE(registry.has("bottomBtn"));
  // Asking for a symbol that is no longer registered gives null.
  EXPECT_FALSE(registry.create("bottomBtn"));
  EXPECT_FALSE(loader.content());
  // Kept until now so the clip's stopped state could be checked; it has to go before the watches
  // are read.
  blinker.reset();
  EXPECT_TRUE(watchContent.expired());
  EXPECT_TRUE(watchPackage.expired());
  // The renderer's textures are keyed by weak reference to the drawing: they go with it.
  EXPECT_TRUE(watchDrawing.expired());
}

TEST_F(PackageLoaderTest, DestroyingTheLoaderUnloads) {
  dir.writePackage("DATA/dish", dishPackage());
  auto loader = std::make_unique<pf::PackageLoader>(options());
  loader->load("DATA/dish");
  loop.settle();
  loop.stage.addChild(loader->content());
  // The content is still on the stage at this point, so destroying the loader must take it off,
  // just as unloadAndStop does.
  loader.reset();
  EXPECT_EQ(loop.stage.numChildren(), 0);
  EXPECT_TRUE(registry.names().empty());
}

}  // namespace
