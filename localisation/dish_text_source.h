#pragma once
// The dish texts of the run: the translation resource read once on a worker at start-up. A dish
// that opens before the read has arrived waits for it, so every visit shows its language's texts.
#include <functional>
#include <memory>

#include "localisation/dish_text_book.h"
#include "platform/display/signal.h"

namespace pf {
class AssetSource;
class Runtime;
}  // namespace pf

namespace app {

class DishTextSource {
 public:
  // Starts reading the resource of the installed files `assets`; one line per fault goes to stderr
  // when the read arrives. The runtime must outlive the source.
  DishTextSource(pf::Runtime& runtime, std::shared_ptr<const pf::AssetSource> assets);
  ~DishTextSource();
  DishTextSource(const DishTextSource&) = delete;
  DishTextSource& operator=(const DishTextSource&) = delete;

  // The texts once the read has arrived (always complete: English where the resource fails), else
  // nullptr. Owned by the source.
  const DishTextBook* book() const;
  // Runs `ready` on the display thread when the book is there: at once if it already is (the
  // connection is then empty). A waiter waits while its connection lasts; one per key.
  [[nodiscard]] pf::Connection whenReady(const void* key, std::function<void()> ready);

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace app
