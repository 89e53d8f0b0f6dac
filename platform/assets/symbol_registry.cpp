/*
 * Keeps, for each symbol name, a stack of definitions from the loaded packages, newest at the
 * back. Adding a package pushes one entry per symbol, removing it takes its entries out again, and
 * lookups read the back of the stack. Packages are told apart by address, not by content.
 */
#include "platform/assets/symbol_registry.h"

#include <algorithm>

#include "platform/assets/node_builder.h"

namespace pf {

bool SymbolRegistry::isRegistered(const PackageDescription& package) const {
  return std::any_of(packages_.begin(), packages_.end(),
                     [&](const PackageRef& p) { return p.get() == &package; });
}

void SymbolRegistry::add(PackageRef package) {
  if (!package || isRegistered(*package)) return;
  // The stored pointers lead into the package itself, so they hold only while packages_ owns it.
  for (const auto& [name, node] : package->symbols) byName_[name].push_back({package.get(), &node});
  packages_.push_back(std::move(package));
}

void SymbolRegistry::remove(const PackageDescription& package) {
  auto it = std::find_if(packages_.begin(), packages_.end(),
                         [&](const PackageRef& p) { return p.get() == &package; });
  if (it == packages_.end()) return;
  for (const auto& entry : package.symbols) {
    auto found = byName_.find(entry.first);
    if (found == byName_.end()) continue;
    // The package may sit below a newer one: with A then B both exporting a name, removing A
    // leaves B the winner.
    auto& stack = found->second;
    stack.erase(std::remove_if(stack.begin(), stack.end(),
                               [&](const Definition& d) { return d.package == &package; }),
                stack.end());
    // find() takes back() unchecked, so an empty stack must not stay in the map.
    if (stack.empty()) byName_.erase(found);
  }
  // Last: the package may die here, and its symbol names with it.
  packages_.erase(it);
}

const NodeTemplate* SymbolRegistry::find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.back().node;
}

Ref<> SymbolRegistry::create(const std::string& name) const {
  const NodeTemplate* node = find(name);
  return node ? buildDisplayObject(*node) : nullptr;
}

std::vector<std::string> SymbolRegistry::names() const {
  std::vector<std::string> out;
  out.reserve(byName_.size());
  for (const auto& entry : byName_) out.push_back(entry.first);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace pf
