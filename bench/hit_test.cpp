// Hit testing in a tree of 2,000 objects: 40 containers (some turned, some clipped) of 49 leaves
// each, half of them SVG shapes tested by their drawn shape, half code-drawn rectangles.
#include <benchmark/benchmark.h>

#include <random>

#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/render/render_environment.h"

namespace {

// Times single hitTest calls on a tree built once before the loop, cycling through 256 points
// drawn in advance so that generating random numbers is not part of the figure. The fixed seed
// repeats the same number sequence, which keeps runs comparable.
void BM_HitTest2000Objects(benchmark::State& state) {
  pf::RenderEnvironment env(pf::RenderEnvironmentDef{pf::assetFolder(COOKING_ASSETS_DIR)});
  auto stage = std::make_shared<pf::Stage>(1080, 1920, &env);
  auto disc = std::make_shared<pf::SvgDrawing>("disc",
                                               "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 "
                                               "100\"><circle cx=\"50\" cy=\"50\" r=\"48\"/></svg>",
                                               pf::Rect{0, 0, 100, 100});
  std::mt19937 random(3);
  std::uniform_real_distribution<double> x(0, 980), y(0, 1820), turn(-30, 30);
  // Both loops advance it, so groups and leaves count alike: 40 + 40 x 49 = 2,000.
  int objects = 0;
  for (int c = 0; c < 40; ++c, ++objects) {
    auto group = std::make_shared<pf::Container>();
    // Halved here and for the leaves: in an unturned group a leaf's origin stays within 490 + 490
    // = 980 across and 910 + 910 = 1820 down, the range the points come from.
    group->setPosition(x(random) / 2, y(random) / 2);
    if (c % 3 == 0) group->setRotation(turn(random));
    if (c % 5 == 0) group->setClipRect(pf::Rect{0, 0, 600, 900});
    for (int i = 0; i < 49; ++i, ++objects) {
      // All odd leaves share the one drawing.
      pf::Ref<pf::Shape> leaf = (i % 2) ? std::make_shared<pf::Shape>(disc) : std::make_shared<pf::Shape>();
      if (!(i % 2)) leaf->addRect({{0, 0, 80, 60}, 0xFF00FF00});
      leaf->setPosition(x(random) / 2, y(random) / 2);
      group->addChild(leaf);
    }
    stage->addChild(group);
  }
  (void)disc->hitMask(&env);  // built once, on first use
  std::vector<pf::Point> points(256);
  for (auto& p : points) p = {x(random), y(random)};
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(stage->hitTest(points[i++ % points.size()]));
  }
  state.counters["objects"] = objects;
}
BENCHMARK(BM_HitTest2000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
