// A phone's device fonts from its system font folder, looked up by script: against a folder laid
// out as Android lays out /system/fonts, and, with Debian's own Noto Sans CJK collection (the file
// Android ships under the same name) and a Latin face in it, drawn by the font library.
#include "platform/render/system_font_folder.h"

#include <gtest/gtest.h>

#include "render_fixture.h"

namespace fs = std::filesystem;
using namespace pf;

namespace {

void makeFiles(const test_support::TempFolder& folder, std::initializer_list<const char*> names) {
  for (const char* name : names) folder.write(name, "font bytes");
}

TEST(SystemFontFolder, EachLanguageGetsItsScriptsFaceAndBoldWhereThereIsOne) {
  test_support::TempFolder folder("system-fonts");
  makeFiles(folder, {"Roboto-Regular.ttf", "Roboto-Bold.ttf", "NotoSansCJK-Regular.ttc",
                     "NotoNaskhArabic-Regular.ttf", "NotoSansThai-Regular.ttf", "DroidSansFallbackFull.ttf"});
  struct Case {
    const char* language;
    bool isBold;
    const char* file;
    int index;
  };
  const Case cases[] = {
      {"en", false, "Roboto-Regular.ttf", 0},         {"ru", false, "Roboto-Regular.ttf", 0},
      {"pt-BR", true, "Roboto-Bold.ttf", 0},          {"ja", false, "NotoSansCJK-Regular.ttc", 0},
      {"ko", false, "NotoSansCJK-Regular.ttc", 1},    {"zh", false, "NotoSansCJK-Regular.ttc", 2},
      {"zh-CN", true, "NotoSansCJK-Regular.ttc", 2},  {"zh-TW", false, "NotoSansCJK-Regular.ttc", 3},
      {"zh_HK", false, "NotoSansCJK-Regular.ttc", 3}, {"ar", true, "NotoNaskhArabic-Regular.ttf", 0},
      {"th", false, "NotoSansThai-Regular.ttf", 0},   {"", false, "Roboto-Regular.ttf", 0},
  };
  SystemFontFolder fonts(folder.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + (c.isBold ? " bold" : ""));
    FontFace face = fonts.faceFor(c.language, c.isBold);
    EXPECT_EQ(face.path, (folder / c.file).string());
    EXPECT_EQ(face.index, c.index);
    EXPECT_FALSE(face.isInstalled);
  }
  // Hebrew has no file here, Devanagari neither: no face rather than a wrong one.
  EXPECT_FALSE(fonts.faceFor("he", false).isValid());
  EXPECT_FALSE(fonts.faceFor("hi", true).isValid());
}

TEST(SystemFontFolder, CharactersAFaceLacksPickTheirOwnScriptsFace) {
  test_support::TempFolder folder("system-fonts-covering");
  makeFiles(folder, {"Roboto-Regular.ttf", "NotoSansCJK-Regular.ttc", "NotoSansHebrew-Regular.ttf"});
  SystemFontFolder fonts(folder.path());
  struct Case {
    const char* language;
    char32_t character;
    const char* file;
    int index;
  };
  const Case cases[] = {
      {"en", U'か', "NotoSansCJK-Regular.ttc", 0},  // kana: Japanese, whatever the language
      {"ja", U'한', "NotoSansCJK-Regular.ttc", 1},  // hangul: Korean
      {"en", U'語', "NotoSansCJK-Regular.ttc", 2},  // Han in a language without its own: Simplified
      {"ja", U'語', "NotoSansCJK-Regular.ttc", 0},  // Han in Japanese text: the Japanese face
      {"zh-TW", U'語', "NotoSansCJK-Regular.ttc", 3}, {"ko", U'、', "NotoSansCJK-Regular.ttc", 1},
      {"ja", U'é', "Roboto-Regular.ttf", 0},          {"en", U'ש', "NotoSansHebrew-Regular.ttf", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " U+" + std::to_string(static_cast<uint32_t>(c.character)));
    FontFace face = fonts.faceCovering(c.language, false, {c.character, U'a'});
    EXPECT_EQ(face.path, (folder / c.file).string());
    EXPECT_EQ(face.index, c.index);
  }
  EXPECT_FALSE(fonts.faceCovering("en", false, {U'ก'}).isValid()) << "no Thai file in this folder";
}

// Older images and other makers' images ship other files: each script's list is tried in order,
// and a folder standing at a file's name is not a font.
TEST(SystemFontFolder, TheFirstFileOfAScriptsListThatIsThereIsTaken) {
  test_support::TempFolder folder("system-fonts-fallbacks");
  makeFiles(folder, {"DroidSans.ttf", "DroidSansFallbackFull.ttf"});
  fs::create_directories(folder / "Roboto-Regular.ttf");
  SystemFontFolder fonts(folder.path());
  EXPECT_EQ(fonts.faceFor("de", false).path, (folder / "DroidSans.ttf").string());
  EXPECT_EQ(fonts.faceFor("de", true).path, (folder / "DroidSans.ttf").string())
      << "no bold file: the regular one";
  EXPECT_EQ(fonts.faceFor("ja", false).path, (folder / "DroidSansFallbackFull.ttf").string());
  EXPECT_EQ(fonts.faceFor("ja", false).index, 0);
  EXPECT_FALSE(SystemFontFolder(folder / "none").faceFor("en", false).isValid());
}

// The collection's indices are those of the real file: text in each CJK language is drawn from
// the face of its own language, every glyph there.
class SystemFontFolderDrawing : public test::RenderTest {};

TEST_F(SystemFontFolderDrawing, TheFontLibraryDrawsEachLanguageFromItsFaceOfTheFolder) {
  const fs::path cjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
  const fs::path latin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  if (!fs::exists(cjk) || !fs::exists(latin))
    GTEST_SKIP() << "fonts-noto-cjk and fonts-dejavu-core are not installed";
  test_support::TempFolder folder("system-fonts-real");
  fs::create_symlink(cjk, folder / "NotoSansCJK-Regular.ttc");
  fs::create_symlink(latin, folder / "Roboto-Regular.ttf");
  FontLibrary library(test::embeddedFontAssets(), "en", std::make_shared<SystemFontFolder>(folder.path()));
  struct Case {
    const char* language;
    const char* text;
    const char* family;
  };
  const Case cases[] = {
      {"ja", "日本語のテキスト", "Noto Sans CJK JP"},
      {"ko", "한국어 텍스트", "Noto Sans CJK KR"},
      {"zh-CN", "简体中文", "Noto Sans CJK SC"},
      {"zh-TW", "繁體中文", "Noto Sans CJK TC"},
      {"en", "Hello", "DejaVu Sans"},
      {"en", "Hello 日本", "Noto Sans CJK SC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    const FontChoice choice{.mode = FontMode::Device, .name = "Body", .language = c.language};
    TTF_Font* font = library.fontFor(choice, 32, c.text);
    ASSERT_NE(font, nullptr);
    EXPECT_STREQ(TTF_FontFaceFamilyName(font), c.family);
    EXPECT_EQ(library.faceFor(choice, c.text).path.find(folder.path().string()), 0u);
  }
}

}  // namespace
