/*
 * Checks how the registry turns an exported symbol name into new instances, and which package
 * supplies them when several export the same name. The packages are built in memory and differ in
 * the fill colour of their one square, so the colour read back from an instance tells which
 * package made it.
 */
#include "platform/assets/symbol_registry.h"

#include <gtest/gtest.h>

#include "asset_test_support.h"
#include "platform/assets/package_reader.h"
#include "platform/display/shape.h"

using namespace assets_test;

namespace {

// A package exporting `symbol` as a clip whose one shape shows a square of `fill`.
pf::PackageRef exporting(const std::string& symbol, const std::string& fill) {
  auto result = pf::readPackage(dishPackage(symbol, fill).dump(), fill + ".pkg.json");
  // EXPECT and not ASSERT, because ASSERT can be used just in functions that return nothing.
  EXPECT_TRUE(result.isOk()) << result.error;
  return result.package;
}

// Which package an instance came from, told by its drawing's colour.
std::string fillOf(const pf::Ref<>& instance) {
  auto face = instance->as<pf::Container>()->childByName<pf::Shape>("face");
  const std::string& svg = face->drawing()->svg();
  const auto at = svg.find("fill=\"");
  // Skips the six characters of fill=" and takes the seven of a colour such as #aaaaaa.
  return svg.substr(at + 6, 7);
}

TEST(SymbolRegistry, CreatesFreshInstancesOfKnownNamesAndNullForUnknown) {
  pf::SymbolRegistry registry;
  EXPECT_FALSE(registry.create("bottomBtn"));
  registry.add(exporting("bottomBtn", "#111111"));
  auto a = registry.create("bottomBtn");
  auto b = registry.create("bottomBtn");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_FALSE(registry.create("bottombtn")) << "names are case-sensitive";
  EXPECT_FALSE(registry.create("nothing"));
}

TEST(SymbolRegistry, TheNewestPackageWinsUntilItIsRemoved) {
  pf::SymbolRegistry registry;
  auto app = exporting("shared", "#aaaaaa");
  auto dish = exporting("shared", "#bbbbbb");
  auto other = exporting("shared", "#cccccc");
  registry.add(app);
  registry.add(dish);
  registry.add(other);
  registry.add(dish);  // already there: changes nothing
  // Had the second add moved `dish` to the top, this would read #bbbbbb.
  EXPECT_EQ(fillOf(registry.create("shared")), "#cccccc");
  registry.remove(*dish);  // not the winner: the winner stays
  EXPECT_EQ(fillOf(registry.create("shared")), "#cccccc");
  registry.remove(*other);
  // `dish` was removed while it was hidden, so it must not come back now that the winner is gone.
  EXPECT_EQ(fillOf(registry.create("shared")), "#aaaaaa");
  registry.remove(*app);
  EXPECT_FALSE(registry.has("shared"));
  EXPECT_TRUE(registry.names().empty());
}

TEST(SymbolRegistry, KeepsAPackageAliveOnlyWhileRegistered) {
  pf::SymbolRegistry registry;
  auto package = exporting("bottomBtn", "#123456");
  std::weak_ptr<const pf::PackageDescription> watch = package;
  // Moving the reference in leaves the test with a weak one, so from here the registry alone keeps
  // the package alive.
  registry.add(std::move(package));
  EXPECT_FALSE(watch.expired());
  // The temporary from lock() holds the package until the call has returned, then lets go before
  // the next line looks.
  registry.remove(*watch.lock());
  EXPECT_TRUE(watch.expired());
}

}  // namespace
