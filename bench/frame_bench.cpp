// Frame cost of the runtime: a scene of 200 instances that arm timers and step every frame,
// and the start-up of the real game to its first frame, headless.
#include <benchmark/benchmark.h>

#include <sstream>

#include "app/runner.hpp"
#include "busy_instance.hpp"
#include "test_world.hpp"

namespace taveru::testing {
namespace {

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
