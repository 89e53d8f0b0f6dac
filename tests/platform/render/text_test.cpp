// Text fields: line counts with the real fonts, what is measured is what shows, and font modes.
#include <gtest/gtest.h>

#include "platform/render/fontconfig_fonts.h"
#include "render_fixture.h"

namespace pf::test {
namespace {

class TextTest : public RenderTest {
 protected:
  Ref<TextField> makeField(const std::string& text, double width, bool wrap,
                           FontMode mode = FontMode::Embedded) {
    auto f = std::make_shared<TextField>();
    f->setDefaultFormat(TextFormat{.font = std::string("Body"),
                                   .size = 20.0,
                                   .color = 0xFFFFFFu,
                                   .align = TextAlign::Left,
                                   .bold = false});
    f->setText(text);
    f->setFieldSize(width, 400);
    f->setWordWrap(wrap);
    f->setMultiline(true);
    f->setFontMode(mode);
    return f;
  }
  // Measured and drawn by the test's environment: the fields are on no stage.
  TextLayoutInfo layoutOf(const TextField& field) { return field.layout(env_.get()); }
  int linesOf(const TextField& field) { return layoutOf(field).numLines; }
  double widthOf(const std::string& word) { return layoutOf(*makeField(word, 1000, false)).textWidth; }

  // The field drawn alone into a transparent bitmap.
  BitmapData drawField(const TextField& field) {
    BitmapData out(int(field.fieldWidth()), int(field.fieldHeight()));
    drawInto(out, field);
    return out;
  }
  // Runs of rows with ink, top to bottom: one per drawn line.
  static int inkBands(const BitmapData& b) {
    int bands = 0;
    bool wasInk = false;
    for (int y = 0; y < b.height(); ++y) {
      bool isInk = false;
      for (int x = 0; x < b.width() && !isInk; ++x) isInk = alphaOf(b.pixel(x, y)) > 0;
      if (isInk && !wasInk) ++bands;
      wasInk = isInk;
    }
    return bands;
  }
};

TEST_F(TextTest, LineCountsOfSingleLineAndWrappedText) {
  double word = widthOf("mmmm");
  double space = widthOf("mmmm mmmm") - 2 * word;
  ASSERT_GT(word, 20);
  const double oneWord = word + 4 + word / 2, twoWords = 2 * word + space + 4 + 2;
  struct Case {
    const char* text;
    double width;
    bool wrap;
    int lines;
  } cases[] = {
      {"mmmm", oneWord, true, 1},
      {"mmmm mmmm mmmm", 10000, true, 1},
      {"mmmm mmmm mmmm", oneWord, false, 1},  // no wrap: one line however narrow
      {"mmmm mmmm mmmm", oneWord, true, 3},
      {"mmmm mmmm mmmm", twoWords, true, 2},
      {"mmmm\nmmmm", 10000, false, 2},     // newlines always break
      {"mmmmmmmmmmmm", oneWord, true, 3},  // a word longer than the line breaks inside
      {"", 100, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
    auto field = makeField(c.text, c.width, c.wrap);
    EXPECT_EQ(linesOf(*field), c.lines);
    if (*c.text) {
      EXPECT_EQ(inkBands(drawField(*field)), c.lines);
    }
  }
}

// A field centred vertically draws its line in the middle of its box, at any size; one that is not
// starts at the top.
TEST_F(TextTest, ACentredFieldKeepsItsLineInTheMiddleOfTheBox) {
  auto inkRows = [](const BitmapData& b, int& top, int& bottom) {
    top = -1;
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x)
        if (alphaOf(b.pixel(x, y)) > 0) {
          if (top < 0) top = y;
          bottom = y;
        }
  };
  for (double size : {20.0, 60.0}) {
    SCOPED_TRACE(size);
    auto field = makeField("Ma", 300, false);
    TextFormat sized;
    sized.size = size;
    field->setTextFormat(sized);
    field->setFieldSize(300, 200);
    int top = 0, bottom = 0;
    inkRows(drawField(*field), top, bottom);
    EXPECT_LT(top, 20);
    field->setCentredVertically(true);
    inkRows(drawField(*field), top, bottom);
    EXPECT_NEAR((top + bottom) / 2.0, 100, 0.2 * size) << top << " to " << bottom;
  }
}

TEST_F(TextTest, IdeographsWrapBetweenCharactersInDeviceFonts) {
  auto field = makeField("日本語のテキストです", 70, true, FontMode::Device);
  field->setLanguage("ja");
  EXPECT_GE(linesOf(*field), 3);
  EXPECT_EQ(inkBands(drawField(*field)), linesOf(*field));
}

TEST_F(TextTest, DeviceFamilyFollowsTheLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"ja", "Noto Sans CJK JP"},    {"ko", "Noto Sans CJK KR"},    {"zh", "Noto Sans CJK SC"},
      {"zh-CN", "Noto Sans CJK SC"}, {"zh-TW", "Noto Sans CJK TC"}, {"ru", "DejaVu Sans"},
      {"en", "DejaVu Sans"},         {"pt-BR", "DejaVu Sans"},
  };
  for (auto [language, family] : cases) {
    SCOPED_TRACE(language);
    EXPECT_EQ(deviceFamilyFor(language), family);
    FontFace face = fonts().faceFor(
        FontChoice{.mode = FontMode::Device, .name = "Body", .language = language, .isBold = false}, "abc");
    EXPECT_EQ(face.family, family);  // the system has each of them (fonts-noto-cjk, fonts-dejavu-core)
  }
}

// A device-font field without a language of its own takes its environment's: two environments
// side by side, each with its device's language, measure and draw it as that language does.
TEST_F(TextTest, DeviceFontsFollowTheLanguageOfTheirOwnEnvironment) {
  auto japanese = std::make_unique<RenderEnvironment>(RenderEnvironmentDef{embeddedFontAssets(), "ja"});
  ASSERT_TRUE(japanese->isReady()) << japanese->error();
  auto field = makeField("Hello world", 1000, false, FontMode::Device);
  auto inJapanese = makeField("Hello world", 1000, false, FontMode::Device);
  inJapanese->setLanguage("ja");
  EXPECT_EQ(japanese->deviceLanguage(), "ja");
  EXPECT_EQ(env_->deviceLanguage(), "en");

  const double englishWidth = layoutOf(*field).textWidth;
  const double japaneseWidth = japanese->measureText(*field).textWidth;
  EXPECT_NE(japaneseWidth, englishWidth) << "the Japanese face is not the English one";
  EXPECT_EQ(japaneseWidth, layoutOf(*inJapanese).textWidth);
  BitmapData drawnInJapanese(1000, 60), expected(1000, 60);
  japanese->drawIntoBitmap(drawnInJapanese, *field, {});
  drawInto(expected, *inJapanese);
  EXPECT_EQ(drawnInJapanese.pixels(), expected.pixels());

  // Either can go first: the other keeps its fonts.
  japanese.reset();
  EXPECT_EQ(layoutOf(*field).textWidth, englishWidth);
  EXPECT_GT(inkPixels(drawField(*field)), 0);
}

TEST_F(TextTest, EmbeddedFontsShowMissingBoxesWhereDeviceFontsShowGlyphs) {
  auto drawText = [&](const std::string& text, FontMode mode) {
    auto field = makeField(text, 300, false, mode);
    field->setLanguage("ja");
    return drawField(*field).pixels();
  };
  auto embeddedA = drawText("日本語", FontMode::Embedded);
  auto embeddedB = drawText("語本日", FontMode::Embedded);
  auto deviceA = drawText("日本語", FontMode::Device);
  auto deviceB = drawText("語本日", FontMode::Device);
  auto ink = [](const std::vector<uint32_t>& p) {
    return std::count_if(p.begin(), p.end(), [](uint32_t v) { return v >> 24; });
  };
  EXPECT_GT(ink(embeddedA), 0);     // boxes show
  EXPECT_EQ(embeddedA, embeddedB);  // and every missing character is the same box
  EXPECT_GT(ink(deviceA), 0);
  EXPECT_NE(deviceA, deviceB);  // real glyphs, each its own
  EXPECT_NE(embeddedA, deviceA);
}

// What the font a field is drawn with lacks, by its own coverage: the embedded fonts have Latin
// but not Cyrillic or kana, the device's faces have them all (through a face that covers what the
// language's own lacks); line breaks are no glyphs.
TEST_F(TextTest, MissingGlyphsAreThoseTheChosenFontLacks) {
  struct Case {
    const char* text;
    FontMode mode;
    const char* language;
    std::vector<char32_t> missing;
  };
  const Case cases[] = {
      {"Hello, Gr\xC3\xBC\xC3\x9F \xC4\xB0zin\n", FontMode::Embedded, "tr", {}},
      {"\xD0\x94\xD0\xB0 ok", FontMode::Embedded, "ru", {U'\u0414', U'\u0430'}},
      {"\xD0\x94\xD0\xB0 ok", FontMode::Device, "ru", {}},
      {"\xE3\x81\xAF\xE3\x81\x84", FontMode::Embedded, "ja", {U'\u306F', U'\u3044'}},
      {"\xE3\x81\xAF\xE3\x81\x84", FontMode::Device, "ja", {}},
      {"\xE3\x81\xAF\xE3\x81\x84 \xD0\x94", FontMode::Device, "ko", {}},
      {"", FontMode::Embedded, "en", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto field = makeField(c.text, 300, false, c.mode);
    field->setLanguage(c.language);
    EXPECT_EQ(env_->missingGlyphs(*field), c.missing);
  }
}

TEST_F(TextTest, SwitchingModeRedrawsTheFieldInTheOtherFont) {
  Stage& stage = makeStage(300, 60);
  auto field = makeField("Hello", 300, false);
  stage.addChild(field);
  auto embedded = drawStage().pixels();
  field->setFontMode(FontMode::Device);
  auto device = drawStage().pixels();
  field->setFontMode(FontMode::Embedded);
  EXPECT_NE(embedded, device);
  EXPECT_EQ(drawStage().pixels(), embedded);
}

TEST_F(TextTest, UnknownEmbeddedFontFallsBackToBody) {
  auto body = makeField("Hello", 200, false);
  auto unknown = makeField("Hello", 200, false);
  TextFormat otherFont;
  otherFont.font = "NoSuchFont";
  unknown->setTextFormat(otherFont);
  EXPECT_EQ(drawField(*unknown).pixels(), drawField(*body).pixels());
}

TEST_F(TextTest, TurnedFieldDrawsItsLineUpright) {
  Stage& stage = makeStage(200, 300);
  auto field = makeField("mmmmmm", 160, false);
  field->setFieldSize(160, 30);
  field->setPosition(150, 20);
  field->setRotation(90);
  stage.addChild(field);
  BitmapData out = drawStage();
  int left = 200, right = -1, top = 300, bottom = -1;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 200; ++x)
      if (out.pixel(x, y) != 0xFF000000u) {
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
        bottom = std::max(bottom, y);
      }
  ASSERT_GE(right, 0);
  EXPECT_GT(bottom - top, 3 * (right - left));  // the line runs down the screen
  EXPECT_LE(right, 150);                        // turned clockwise about its corner
  EXPECT_GE(top, 20);
}

TEST_F(TextTest, AlignmentPlacesTheLineInTheBox) {
  auto leftmostInk = [](const BitmapData& b) {
    for (int x = 0; x < b.width(); ++x)
      for (int y = 0; y < b.height(); ++y)
        if (alphaOf(b.pixel(x, y))) return x;
    return -1;
  };
  auto field = makeField("mm", 300, false);
  int left = leftmostInk(drawField(*field));
  TextFormat aligned;
  aligned.align = TextAlign::Center;
  field->setTextFormat(aligned);
  int centre = leftmostInk(drawField(*field));
  aligned.align = TextAlign::Right;
  field->setTextFormat(aligned);
  int right = leftmostInk(drawField(*field));
  double w = widthOf("mm");
  EXPECT_NEAR(left, 2, 3);
  EXPECT_NEAR(centre, (300 - w) / 2, 3);
  EXPECT_NEAR(right, 300 - 2 - w, 3);
}

}  // namespace
}  // namespace pf::test
