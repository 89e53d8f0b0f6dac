// The cross-promotion table: its links, exactly as the store reads them, and its icons among the
// installed files.
#include "promo/promo_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/assets/picture_loader.h"

namespace app {
namespace {

TEST(PromoTable, OneEntrysLinkWithItsReferrerEncoded) {
  PromoTable table = makePromoTable("com.example.cooking");
  EXPECT_EQ(table.titles[2], "Cookie Bakery");
  EXPECT_EQ(table.storeLinks[2],
            "https://play.google.com/store/apps/details?id=com.example.cookiebakery&referrer="
            "utm_source%3Dcom.example.cooking%26utm_medium%3DMoreapps_AppIcons"
            "%26utm_content%3DCookie_Bakery_Icon%26utm_campaign%3DCookie_Bakery_Icon");
}

TEST(PromoTable, EveryLinkNamesItsOwnAppAndCampaign) {
  // A different own id from the other tests, so a referrer with a fixed id would fail here.
  PromoTable table = makePromoTable("org.example.kitchen");
  const std::string prefix = "https://play.google.com/store/apps/details?id=";
  std::set<std::string> links;
  for (size_t i = 0; i < kPromoEntryCount; ++i) {
    const std::string& link = table.storeLinks[i];
    links.insert(link);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It is fatal because the slicing below relies on the link's shape.
    ASSERT_EQ(link.rfind(prefix, 0), 0u) << link;
    size_t referrer = link.find("&referrer=");
    ASSERT_NE(referrer, std::string::npos) << link;
    // Only the two query keys: the referrer's own '=' and '&' are encoded.
    std::string value = link.substr(referrer + 10);
    EXPECT_EQ(value.find_first_of("=&"), std::string::npos) << link;
    EXPECT_EQ(
        value.rfind("utm_source%3Dorg.example.kitchen%26utm_medium%3DMoreapps_AppIcons%26utm_content%3D", 0),
        0u)
        << link;
    // Content and campaign carry the same tag, ending in "_Icon".
    size_t content = value.find("utm_content%3D") + 14, campaign = value.find("%26utm_campaign%3D");
    // The offsets are marker lengths: 10 for "&referrer=", 14 for "utm_content%3D" and 18 for
    // "%26utm_campaign%3D". The tag is what lies between the content marker and the campaign
    // marker, such as Cookie_Bakery_Icon.
    std::string tag = value.substr(content, campaign - content);
    EXPECT_EQ(value.substr(campaign + 18), tag) << link;
    // The length is tested first: it keeps size() - 5 from wrapping below zero and rejects a tag
    // that is nothing but the suffix.
    EXPECT_TRUE(tag.size() > 5 && tag.substr(tag.size() - 5) == "_Icon") << tag;
  }
  // The set drops duplicates, so the sizes agree only if no two entries share a link.
  EXPECT_EQ(links.size(), kPromoEntryCount);
}

TEST(PromoTable, QueryValuesKeepOnlyUnreservedCharacters) {
  // Escaping works on UTF-8 bytes, so é becomes two escapes, C3 and A9. A space becomes %20, not a
  // plus sign.
  EXPECT_EQ(encodeQueryValue("a=b&c d/é~._-"), "a%3Db%26c%20d%2F%C3%A9~._-");
  EXPECT_EQ(storeLink("x.y", "T_Icon", "own.app"),
            "https://play.google.com/store/apps/details?id=x.y&referrer=utm_source%3Down.app"
            "%26utm_medium%3DMoreapps_AppIcons%26utm_content%3DT_Icon%26utm_campaign%3DT_Icon");
}

TEST(PromoTable, EveryIconIsAnInstalledPicture) {
  PromoTable table = makePromoTable("com.example.cooking");
  std::set<std::string> files(table.iconFiles.begin(), table.iconFiles.end());
  EXPECT_EQ(files.size(), kPromoEntryCount);
  for (const std::string& file : table.iconFiles) {
    std::string error;
    auto picture = pf::decodePictureFile(std::filesystem::path(COOKING_ASSETS_DIR) / "moreApp" / file, error);
    // Decoding catches a damaged picture as well as a missing one. It must be fatal, since the
    // size checks dereference the result.
    ASSERT_TRUE(picture) << file << ": " << error;
    EXPECT_EQ(picture->width(), 256) << file;
    EXPECT_EQ(picture->height(), 256) << file;
  }
}

}  // namespace
}  // namespace app
