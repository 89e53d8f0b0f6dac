/*
 * Checks how the app's document, a package with scenes in place of a root, is read, registered and
 * reported when it is damaged. The tests write small JSON packages into temporary folders and read
 * them in one of two ways: loadAppDocument reads and registers in one call, while
 * readAppDocumentAhead returns a future whose result registers its symbols once it is passed to
 * registerAppDocument. A failed read is expected to come back as a one-line error, not as an
 * exception, and to leave the registry as it was.
 */
#include "platform/assets/app_document.h"

#include <gtest/gtest.h>

#include "asset_test_support.h"
#include "platform/assets/symbol_registry.h"
#include "platform/display/text_field.h"
#include "platform/runtime/document.h"

using namespace assets_test;

namespace {

// Starts from the dish fixture, whose "square" and "dot" drawings the scene parts refer to, and
// swaps the root for two scenes. The symbol clearAllBtn stays, so there is something to register.
Json appDocument() {
  Json doc = dishPackage("clearAllBtn");
  doc.erase("root");
  doc["scenes"] = {
      {{"name", "Scene 1"}, {"parts", {shape("mainBgImg", "square"), shape("logo", "dot", 5, 5)}}},
      {{"name", "Scene 2"}, {"parts", {shape("homeButton", "dot")}}},
  };
  return doc;
}

TEST(AppDocument, GivesScenesOfFreshPartsAndRegistersTheAppsSymbols) {
  TempAssetsDir dir;
  dir.writePackage("document", appDocument());
  pf::SymbolRegistry registry;
  pf::AppDocument doc = pf::loadAppDocument(pf::assetFolder(dir.path()), registry);
  ASSERT_TRUE(doc.isLoaded()) << doc.error;
  ASSERT_EQ(doc.scenes.size(), 2u);
  EXPECT_EQ(doc.scenes[0].name, "Scene 1");
  EXPECT_EQ(doc.scenes[1].name, "Scene 2");
  EXPECT_TRUE(registry.has("clearAllBtn"));

  auto first = doc.scenes[0].makeParts();
  // A second call has to build new objects: the same part handed out twice would share its state
  // between two showings of the scene.
  auto again = doc.scenes[0].makeParts();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0]->name(), "mainBgImg");
  EXPECT_EQ(first[1]->name(), "logo");
  EXPECT_NE(first[0], again[0]);

  // The scenes drive the runtime's document as they are.
  pf::Container root;
  pf::Document document(root);
  for (auto& scene : doc.scenes) document.addScene(scene);
  // Moving to the second scene has to place its parts and leave none of the first scene's.
  ASSERT_TRUE(document.moveToScene("Scene 2"));
  EXPECT_TRUE(document.placedPart("homeButton"));
  EXPECT_FALSE(document.placedPart("mainBgImg"));
}

TEST(AppDocument, ADamagedDocumentGivesAMessageAndNothingElse) {
  TempAssetsDir dir;
  Json damaged = appDocument();
  // Damages a single part deep in the first scene, so the message has to give the whole way to it:
  // scenes, scene name, part name.
  damaged["scenes"][0]["parts"][0]["type"] = "picture";
  dir.writePackage("document", damaged);
  pf::SymbolRegistry registry;
  pf::AppDocument doc = pf::loadAppDocument(pf::assetFolder(dir.path()), registry);
  EXPECT_FALSE(doc.isLoaded());
  EXPECT_TRUE(doc.scenes.empty());
  EXPECT_EQ(doc.error,
            "document.pkg.json: scenes/Scene 1/mainBgImg: unknown node type \"picture\" (container, clip, "
            "shape or text)");
  // The symbol in this document is intact, yet it must not be registered when a scene fails.
  EXPECT_TRUE(registry.names().empty());

  TempAssetsDir empty;
  EXPECT_NE(pf::loadAppDocument(pf::assetFolder(empty.path()), registry)
                .error.find("document.pkg.json: cannot open"),
            std::string::npos);
}

// Read ahead on a worker, the document registers nothing until it is handed over, and a damaged
// one still arrives as its one line.
TEST(AppDocument, ReadAheadArrivesWholeAndRegistersOnlyWhenHandedOver) {
  TempAssetsDir dir, damagedDir;
  dir.writePackage("document", appDocument());
  Json damaged = appDocument();
  damaged["scenes"] = 3;
  damagedDir.writePackage("document", damaged);
  // Both reads start before the registry exists, so reading ahead cannot depend on one.
  std::future<pf::AppDocument> read = pf::readAppDocumentAhead(pf::assetFolder(dir.path()));
  std::future<pf::AppDocument> readDamaged = pf::readAppDocumentAhead(pf::assetFolder(damagedDir.path()));
  pf::SymbolRegistry registry;
  pf::AppDocument doc = read.get();
  ASSERT_TRUE(doc.isLoaded()) << doc.error;
  EXPECT_EQ(doc.scenes.size(), 2u);
  EXPECT_FALSE(registry.has("clearAllBtn"));
  pf::registerAppDocument(doc, registry);
  EXPECT_TRUE(registry.has("clearAllBtn"));

  pf::AppDocument bad = readDamaged.get();
  EXPECT_FALSE(bad.isLoaded());
  // rfind(text, 0) can match at position 0 and nowhere else, so this asks whether the error starts
  // with the file's name.
  EXPECT_EQ(bad.error.rfind("document.pkg.json: ", 0), 0u) << bad.error;
  // Handing over a failed document is allowed and adds nothing: the count stays at the one symbol
  // registered above.
  pf::registerAppDocument(bad, registry);
  EXPECT_EQ(registry.names().size(), 1u);
}

// Documents that once stopped the session with an exception nobody caught, or overflowed the stack.
TEST(AppDocument, ANumberPastDoubleRangeOrDeepNestingGivesItsOneLine) {
  std::string overflow = appDocument().dump();
  // Edits the dumped text, because a JSON number held as a double cannot carry 1e400; the largest
  // double is about 1.8e308. The 11 is the length of "version":1 with its quotes, and dump()
  // writes no space after the colon.
  overflow.replace(overflow.find("\"version\":1"), 11, "\"version\":1e400");
  const std::pair<std::string, std::string> cases[] = {
      {overflow, "document.pkg.json: not valid JSON: number overflow"},
      {nestedContainers(5000), "document.pkg.json: the document is nested deeper than"},
  };
  for (const auto& [bytes, message] : cases) {
    SCOPED_TRACE(message);
    TempAssetsDir dir;
    dir.write("document.pkg.json", bytes);
    pf::SymbolRegistry registry;
    pf::AppDocument doc = pf::loadAppDocument(pf::assetFolder(dir.path()), registry);
    EXPECT_FALSE(doc.isLoaded());
    EXPECT_EQ(doc.error.rfind(message, 0), 0u) << doc.error;
    // The message has to stay on one line, even where it passes on what the JSON parser said.
    EXPECT_EQ(doc.error.find('\n'), std::string::npos);
  }
}

}  // namespace
