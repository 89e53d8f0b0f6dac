/*
 * Settles the shell's language code, through the placed title when there is one, and reads the
 * dish texts on a background job whose returned closure hands the finished book to the shell.
 */
#include "localisation/language.h"

#include <cstdio>

#include "localisation/dish_text_loader.h"
#include "localisation/home_logo.h"
#include "shell/home_view.h"

namespace app {

void HomeView_android::chooseLanguage() {
  auto logo = std::dynamic_pointer_cast<pf::Container>(placed("logoTxt"));
  if (!logo) {
    logEvent(std::string(kDeviceLanguageEvent) + _lang);
    _lang = resolveLanguage(_lang);
    return;
  }
  app::chooseLanguage(_lang, *logo, [this](const std::string& name) { logEvent(name); });
}

void HomeView_android::loadDishTexts() {
  // Held weakly because the shell may be gone before the read ends; the closure then prints the
  // problems and drops the book.
  std::weak_ptr<DisplayObject> self = weak_from_this();
  std::string assetsDir = services_.assetsDir;
  runtime_.runInBackground([self, assetsDir] {
    auto load = std::make_shared<DishTextLoad>(app::loadDishTexts(dishTextFile(assetsDir)));
    return [self, load] {
      for (auto& problem : load->problems) std::fprintf(stderr, "cooking: %s\n", problem.c_str());
      if (auto shell = std::dynamic_pointer_cast<HomeView_android>(self.lock()))
        shell->dishTexts_ = std::make_shared<const DishTextBook>(std::move(load->book));
    };
  });
}

}  // namespace app
