// Story costs: one frame of an episode scene at a choice code with everything on screen,
// and all 195 complete paths (15 episodes x 13 endings) played headless in one process.
#include <benchmark/benchmark.h>

#include "content/choice_tree.hpp"
#include "content/episode_staging.hpp"
#include "platform/sdl/sdl_fonts.hpp"
#include "story_test_support.hpp"

namespace taveru::testing {
namespace {

// Everything an episode scene can show at once: both exchanges, the side speakers, the
// buttons and the hint.
constexpr const char* everything_on_screen[] = {
    "text_org",    "text_ku",     "text_org2",   "text_ku2", "text_kiri", "text_kanan", "o_bicara_L1",
    "o_bicara_R1", "o_bicara_L2", "o_bicara_R2", "pil_a",    "pil_b",     "pil_c",      "o_petunjuk",
    "o_untile",    "omw_untile2", "o_nur",       "omw_nur",  "o_anto",    "omw_anto"};

void BM_EpisodeFrameAtChoiceCode(benchmark::State& state) {
  TempDir dir;
  // Real font metrics when the argument is 1: the text layout measures with SDL_ttf.
  std::unique_ptr<SdlFonts> fonts;
  if (state.range(0) == 1) fonts = std::make_unique<SdlFonts>(real_game_data().fonts);
  GameHarness h(dir.path(), fonts.get());
  enter_episode(h, 4);
  run_to_frame(h, 520);
  for (const char* t : everything_on_screen) h.game->show(t);
  for (auto _ : state) h.game->step_frame({});
}
BENCHMARK(BM_EpisodeFrameAtChoiceCode)->Arg(0)->Arg(1);

// The same scene while the second exchange types both its lines, real font metrics. Every
// 40 frames (both lines are longer) the two lines start over and the layout cache is
// emptied, so the widths they need are measured afresh as in play; that restart and the
// frame after it, which lays out every static text again, are not timed.
void BM_EpisodeFrameTypingTwoLines(benchmark::State& state) {
  TempDir dir;
  SdlFonts fonts(real_game_data().fonts);
  GameHarness h(dir.path(), &fonts);
  Game& g = *h.game;
  enter_episode(h, 4);
  run_to_frame(h, 520);
  for (const char* t : everything_on_screen) g.show(t);
  int typed = 0;
  for (auto _ : state) {
    if (typed++ % 40 == 0) {
      state.PauseTiming();
      for (const char* t : {"text_org2", "text_ku2"}) g.first(t)->on_create(g);
      g.text_layout().clear();
      g.step_frame({});
      state.ResumeTiming();
    }
    g.step_frame({});
  }
}
BENCHMARK(BM_EpisodeFrameTypingTwoLines);

// One width the typewriter needs and no cache can hold for a fresh game: a story line of
// about 40 characters shaped and measured by SDL_ttf with the story font. With the widths
// all paths measure (their "widths_measured" counter), it is the floor under their time.
void BM_MeasureStoryLine(benchmark::State& state) {
  SdlFonts fonts(real_game_data().fonts);
  const std::string text = "Pagi ini aku bangun terlambat lagi, dan ibu sudah memanggil dari dapur sejak tadi";
  std::size_t n = 0;
  for (auto _ : state) {
    const std::size_t length = 1 + n++ % text.size();  // prefixes of 1..80 bytes, 40 on average
    benchmark::DoNotOptimize(fonts.text_width("font_agency_16", std::string_view(text).substr(0, length)));
  }
}
BENCHMARK(BM_MeasureStoryLine);

void BM_AllPathsHeadless(benchmark::State& state) {
  // Real font metrics when the argument is 1, shared by every path as one process would.
  std::unique_ptr<SdlFonts> fonts;
  if (state.range(0) == 1) fonts = std::make_unique<SdlFonts>(real_game_data().fonts);
  std::int64_t frames = 0;
  std::size_t measured = 0;
  for (auto _ : state) {
    for (int episode = 1; episode <= content::episode_count; ++episode) {
      std::vector<std::pair<int, std::vector<int>>> stack = {{0, {}}};
      while (!stack.empty()) {
        auto [code, picks] = stack.back();
        stack.pop_back();
        if (!story::is_ending(code)) {
          for (int p = 1; p <= (story::offers_c(code) ? 3 : 2); ++p) {
            auto next = picks;
            next.push_back(p);
            stack.push_back({code * 10 + p, next});
          }
          continue;
        }
        TempDir dir;
        GameHarness h(dir.path(), fonts.get());
        const int start = h.game->frame();
        enter_episode(h, episode);
        for (const int pick : picks) {
          run_to_frame(h, 520);
          h.step(1, press(60, 60));
          h.step(1, release(60, 60));
          run_to_frame(h, 560);
          h.tap(pick == 1 ? "pil_a" : pick == 2 ? "pil_b" : "pil_c");
          h.run_until_scene("r_extra", 20);
          h.step(1);
        }
        h.run_until_scene(code == 222 || code == 323 ? "r_menang" : "r_game_over", 700);
        frames += h.game->frame() - start;
        measured += h.game->text_layout().measurements();
      }
    }
  }
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  // Widths the paths' layout caches had to ask the fonts for, per round of all paths.
  state.counters["widths_measured"] =
      benchmark::Counter(static_cast<double>(measured), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AllPathsHeadless)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace taveru::testing
