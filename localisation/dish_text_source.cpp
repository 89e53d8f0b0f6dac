/*
 * Reads the dish texts on a background worker and keeps them in a shared State. The closure the
 * worker returns stores the book first and then wakes the waiters, so a waiter can call book() at
 * once. Later calls of whenReady run straight away.
 */
#include "localisation/dish_text_source.h"

#include <cstdio>

#include "localisation/dish_text_loader.h"
#include "platform/files/asset_source.h"
#include "platform/runtime/runtime.h"

namespace app {

struct DishTextSource::State {
  std::unique_ptr<const DishTextBook> book;
  pf::Signal<> arrived;  // once

  void arrive(DishTextLoad load) {
    for (auto& problem : load.problems) std::fprintf(stderr, "cooking: %s\n", problem.c_str());
    book = std::make_unique<const DishTextBook>(std::move(load.book));
    arrived.emit();
    arrived.clear();
  }
};

DishTextSource::DishTextSource(pf::Runtime& runtime, std::shared_ptr<const pf::AssetSource> assets)
    : state_(std::make_shared<State>()) {
  // Held weakly, so that a result arriving after the source is gone is dropped.
  std::weak_ptr<State> weak = state_;
  runtime.runInBackground([weak, assets] {
    auto load = std::make_shared<DishTextLoad>(loadDishTexts(*assets));
    return [weak, load] {
      if (auto state = weak.lock()) state->arrive(std::move(*load));
    };
  });
}

DishTextSource::~DishTextSource() = default;

const DishTextBook* DishTextSource::book() const {
  return state_->book.get();
}

pf::Connection DishTextSource::whenReady(const void* key, std::function<void()> ready) {
  if (state_->book) {
    ready();
    return {};
  }
  return state_->arrived.subscribe(key, std::move(ready));
}

}  // namespace app
