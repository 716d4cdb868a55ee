// What the page's screen-reader layer costs a frame: the screen mirror's description of a
// busy story frame (choices out, both exchanges read) and of the riddle chat's keyboard,
// and its JSON, which the page builds every frame to see whether anything changed.
#include <benchmark/benchmark.h>

#include "bonus_test_support.hpp"
#include "mirror/description_json.hpp"
#include "mirror/screen_mirror.hpp"
#include "story_test_support.hpp"

namespace taveru::testing {
namespace {

void describe_and_encode(benchmark::State& state, GameHarness& h) {
  for (auto _ : state) {
    std::string json = mirror::to_json(mirror::describe_screen(*h.game));
    benchmark::DoNotOptimize(json);
  }
}

void BM_MirrorOfAStoryFrame(benchmark::State& state) {
  TempDir dir;
  GameHarness h(dir.path());
  play_to_choices(h, 1);
  describe_and_encode(state, h);
}
BENCHMARK(BM_MirrorOfAStoryFrame)->Unit(benchmark::kMicrosecond);

void BM_MirrorOfTheChatKeyboard(benchmark::State& state) {
  TempDir dir;
  GameHarness h(dir.path());
  open_bonus(h, "r_chat", [](Globals& g) { g.chat = g.respon = 1; });
  h.step(400);
  describe_and_encode(state, h);
}
BENCHMARK(BM_MirrorOfTheChatKeyboard)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace taveru::testing
