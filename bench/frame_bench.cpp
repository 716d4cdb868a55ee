// Frame cost of the runtime: a scene of 200 instances that arm timers and step every frame,
// and the start-up of the real game to its first frame, headless.
#include <benchmark/benchmark.h>

#include <sstream>

#include "app/runner.hpp"
#include "test_world.hpp"

namespace taveru::testing {
namespace {

class Busy : public Instance {
 public:
  void on_create(Game& g) override {
    for (int t = 0; t < 4; ++t) arm(g, t, 1 + t);
  }
  void on_timer(Game& g, int n) override { arm(g, n, 1 + n); }
  void on_step(Game&) override {
    x += 1;
    if (x > 1024) x = 0;
  }
};

void BM_FrameWith200Instances(benchmark::State& state) {
  EngineHarness h;
  h.objects.add<Busy>("busy", {.sprite = "box"});
  SceneDef scene{"s", {}};
  for (int i = 0; i < 200; ++i) scene.instances.push_back({"busy", static_cast<double>(i * 5), 300});
  h.scenes.set(scene);
  Game& g = h.start("s");
  for (auto _ : state) g.step_frame({});
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameWith200Instances);

void BM_StartupToFirstFrameHeadless(benchmark::State& state) {
  TempDir dir;
  for (auto _ : state) {
    std::ostringstream out, err;
    app::run({"--headless", "--frames", "1", "--data-dir", dir.path().string()}, out, err);
  }
}
BENCHMARK(BM_StartupToFirstFrameHeadless)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace taveru::testing
