#pragma once
// The app's document: a root clip with named scenes, each one frame of placed parts. Moving to a
// scene is synchronous: when it returns, the old scene's placed parts are off the display, the new
// scene's parts (fresh instances) are present and the new scene's setup has run.
#include <functional>
#include <string>
#include <vector>

#include "platform/display/clip.h"

namespace pf {

struct SceneDefinition {
  std::string name;
  // Makes fresh instances of the scene's placed parts, back to front.
  std::function<std::vector<Ref<>>()> makeParts;
};

class Document {
 public:
  // `root` is the document object; scenes place their parts in it.
  explicit Document(Container& root) : root_(root) {}
  void addScene(SceneDefinition scene);
  // Runs every time the scene is entered, after its parts are in place.
  void setSceneSetup(const std::string& scene, std::function<void()> setup);
  // Returns false (and changes nothing) for an unknown scene.
  bool moveToScene(const std::string& scene);
  const std::string& currentScene() const { return current_; }
  bool hasScene(const std::string& scene) const;
  // The instance of the current scene's placed part with this name, or nullptr.
  Ref<> placedPart(const std::string& name) const;

 private:
  struct Entry {
    SceneDefinition definition;
    std::function<void()> setup;
  };
  Entry* find(const std::string& scene);
  Container& root_;
  std::vector<Entry> scenes_;
  std::string current_;
  std::vector<Ref<>> placed_;
};

}  // namespace pf
