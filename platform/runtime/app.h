#pragma once
// How an app plugs into a host: the host makes the stage, the runtime and the services, then asks
// the factory for the app, runs frames until the runtime asks to quit, and destroys the app first.
#include <functional>
#include <memory>
#include <string>

namespace pf {

class Runtime;
class Stage;
struct PlatformServices;

struct AppContext {
  Stage& stage;
  Runtime& runtime;
  PlatformServices& services;
};

class App {
 public:
  virtual ~App() = default;
  // The document's current scene, for dumps; empty when the app has no scenes.
  virtual std::string currentScene() const { return {}; }
  // How long making the app waited for work it had begun before the host started (a read ahead).
  virtual double startUpWaitMs() const { return 0; }
};

using AppFactory = std::function<std::unique_ptr<App>(AppContext&)>;

}  // namespace pf
