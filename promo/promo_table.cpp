/*
 * Turns a fixed list of apps into the three parallel columns of the promo table. makePromoTable
 * walks the rows once and writes each to the same index in all three, with storeLink building the
 * link from the row and the caller's package id. encodeQueryValue lets the link carry a whole
 * second query as one of its values.
 */
#include "promo/promo_table.h"

namespace app {

namespace {

struct PromoEntry {
  std::string_view iconFile;
  std::string_view title;
  std::string_view packageId;
  std::string_view campaignTag;  // words joined by underscores, ending in "_Icon"
};

// The icons are drawn by the artwork generator in this order.
constexpr std::array<PromoEntry, kPromoEntryCount> kEntries = {{
    {"candy_shop.png", "Candy Shop", "com.example.candyshop", "Candy_Shop_Icon"},
    {"lemonade_stand.png", "Lemonade Stand", "com.example.lemonadestand", "Lemonade_Stand_Icon"},
    {"cookie_bakery.png", "Cookie Bakery", "com.example.cookiebakery", "Cookie_Bakery_Icon"},
    {"smoothie_bar.png", "Smoothie Bar", "com.example.smoothiebar", "Smoothie_Bar_Icon"},
    {"pasta_chef.png", "Pasta Chef", "com.example.pastachef", "Pasta_Chef_Icon"},
    {"chocolate_factory.png", "Chocolate Factory", "com.example.chocolatefactory", "Chocolate_Factory_Icon"},
    {"fruit_salad.png", "Fruit Salad", "com.example.fruitsalad", "Fruit_Salad_Icon"},
}};

bool isUnreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string encodeQueryValue(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (isUnreserved(c)) {
      out += c;
    } else {
      // A plain char may be signed, and a byte from 0x80 up would then give a negative index into
      // kHex. With the cast, '=' (0x3D) becomes %3D and the byte 0xC3 becomes %C3.
      auto byte = static_cast<unsigned char>(c);
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
  return out;
}

std::string storeLink(std::string_view advertisedPackageId, std::string_view campaignTag,
                      std::string_view ownPackageId) {
  // Joined with raw & and = and encoded whole at the end, so each inner & reaches the link as %26
  // and does not split the outer query. The package id and tag go in as they are, so neither may
  // contain & or =.
  std::string referrer =
      "utm_source=" + std::string(ownPackageId) + "&utm_medium=" + std::string(kPromoReferrerMedium) +
      "&utm_content=" + std::string(campaignTag) + "&utm_campaign=" + std::string(campaignTag);
  return "https://play.google.com/store/apps/details?id=" + encodeQueryValue(advertisedPackageId) +
         "&referrer=" + encodeQueryValue(referrer);
}

PromoTable makePromoTable(std::string_view ownPackageId) {
  PromoTable table;
  for (size_t i = 0; i < kPromoEntryCount; ++i) {
    const PromoEntry& e = kEntries[i];
    table.iconFiles[i] = e.iconFile;
    table.titles[i] = e.title;
    table.storeLinks[i] = storeLink(e.packageId, e.campaignTag, ownPackageId);
  }
  return table;
}

}  // namespace app
