#pragma once
// Reads the translation resource `text/category_labels.json` of the installed files into a
// DishTextBook. Nothing here throws or touches the display, so it may run on a worker thread.
//
// The resource (edited by translators):
//   "formatVersion": 1
//   "categoryLabels":    { theme key: { language code: [label, ...] } }   one label per category
//   "stackingTexts":     { language code: { "clearAll", "clearLast", "stackFull", "baseFirst" } }
//   "stackingOverrides": { stacking theme key: { language code: { any of those four } } }
//   "about":             free text for the translator
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "localisation/dish_text_book.h"

namespace pf {
class AssetSource;
}

namespace app {

struct DishTextLoad {
  // Always complete: a list or text the resource cannot supply is the compiled-in English one.
  DishTextBook book = DishTextBook::english();
  // One line per fault, naming the file and the entry; empty when the resource is sound.
  std::vector<std::string> problems;
};

// The resource's name among the installed files.
inline constexpr std::string_view kDishTextFile = "text/category_labels.json";

// Larger files are refused unread; the shipped one is a few tens of kilobytes.
inline constexpr std::uintmax_t kMaxDishTextFileBytes = 1024 * 1024;

DishTextLoad loadDishTexts(const pf::AssetSource& assets);

// The same for a document already in memory; `fileLabel` names it in the problems.
DishTextLoad parseDishTexts(std::string_view document, std::string_view fileLabel);

}  // namespace app
