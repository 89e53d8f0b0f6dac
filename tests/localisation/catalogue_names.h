#pragma once
// Every theme key with its English category names, in catalogue order.
#include <string>
#include <utility>
#include <vector>

#include "catalogue/dish_catalogue.h"

inline std::vector<std::pair<std::string, std::vector<std::string>>> catalogueNames() {
  std::vector<std::pair<std::string, std::vector<std::string>>> out;
  for (const auto& theme : app::themeCatalogue()) out.emplace_back(theme.key, theme.englishCategoryNames());
  return out;
}
