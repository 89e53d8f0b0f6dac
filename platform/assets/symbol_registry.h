#pragma once
// A symbol registry: exported symbols of loaded packages, created by name. Each app has its own
// (its document's symbols and its dishes'), so that two apps in one process never see each
// other's. Display thread only.
//
// Duplicate names: when two loaded packages export the same name, the package loaded most recently
// wins while it stays loaded; unloading it brings back the earlier package's definition. The app's
// own symbols (from its document) are registered first and never unloaded, so a dish package can
// override one of them only for as long as that dish is open.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/package.h"
#include "platform/display/display_object.h"

namespace pf {

class SymbolRegistry {
 public:
  SymbolRegistry() = default;
  SymbolRegistry(const SymbolRegistry&) = delete;
  SymbolRegistry& operator=(const SymbolRegistry&) = delete;

  // Registers every symbol of `package`; the registry keeps the package alive until removed.
  // Adding a package that is already registered does nothing.
  void add(PackageRef package);
  // Unregisters the package's symbols (earlier definitions of the same names come back).
  void remove(const PackageDescription& package);
  bool isRegistered(const PackageDescription& package) const;

  bool has(const std::string& name) const { return find(name) != nullptr; }
  // The winning definition, or nullptr. Transient: valid until the registry next changes.
  const NodeTemplate* find(const std::string& name) const;
  // A new instance of the symbol, or nullptr when no loaded package exports `name`.
  Ref<> create(const std::string& name) const;
  template <class T>
  Ref<T> create(const std::string& name) const {
    return std::dynamic_pointer_cast<T>(create(name));
  }

  // Every creatable name, sorted.
  std::vector<std::string> names() const;

 private:
  struct Definition {
    const PackageDescription* package;
    const NodeTemplate* node;
  };
  std::vector<PackageRef> packages_;                                 // in registration order
  std::unordered_map<std::string, std::vector<Definition>> byName_;  // last entry wins
};

}  // namespace pf
