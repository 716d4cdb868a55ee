// How costs grow: a frame's update with more and more instances, and the real window painter
// (DrawListRenderer with SDL's software renderer, as the window uses it) painting into an
// offscreen 1024 x 680 target more and more sprites, longer and longer text, new or drawn
// before, and more full-screen backgrounds. Each sweep prints per-step times; a line that
// grows faster than its argument shows where a scene would stop keeping up.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "busy_instance.hpp"
#include "platform/sdl/draw_list_renderer.hpp"
#include "platform/sdl/sdl_fonts.hpp"
#include "platform/sdl/sdl_images.hpp"
#include "test_world.hpp"

namespace taveru::testing {
namespace {

void BM_FrameByInstanceCount(benchmark::State& state) {
  EngineHarness h;
  h.objects.add<Busy>("busy", {.sprite = "box"});
  SceneDef scene{"s", {}};
  for (int i = 0; i < state.range(0); ++i)
    scene.instances.push_back({"busy", static_cast<double>(i % 1024), static_cast<double>(i % 680)});
  h.scenes.set(scene);
  Game& g = h.start("s");
  for (auto _ : state) g.step_frame({});
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FrameByInstanceCount)->RangeMultiplier(4)->Range(16, 4096)->Complexity();

// The window's painter on an offscreen software target with the game's own fonts and
// pictures. The target comes first, so it outlives every texture made for it.
class Painting {
 public:
  Painting()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 1024, 680, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)),
        fonts_(std::make_unique<SdlFonts>(real_game_data().fonts)),
        images_(std::make_unique<SdlImages>(real_game_data().sprites, std::size_t{64} << 20)),
        painter_(std::make_unique<DrawListRenderer>(*fonts_, *images_)) {}
  ~Painting() {
    painter_.reset();
    images_.reset();  // their textures go while the renderer is still there
    fonts_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  Painting(const Painting&) = delete;
  Painting& operator=(const Painting&) = delete;

  bool usable() const { return renderer_ != nullptr; }
  // Paints `list` and waits until the pixels are in the target.
  void paint(const DrawList& list) {
    painter_->render(renderer_, list, fit_viewport(1024, 680));
    SDL_RenderFlush(renderer_);
  }
  SdlFonts& fonts() { return *fonts_; }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  std::unique_ptr<SdlFonts> fonts_;
  std::unique_ptr<SdlImages> images_;
  std::unique_ptr<DrawListRenderer> painter_;
};

// N portraits (200 x 380 units, translucent edges), spread over the layout, pictures made.
void BM_PaintSprites(benchmark::State& state) {
  Painting p;
  if (!p.usable()) return state.SkipWithError(SDL_GetError());
  DrawList list;
  list.clear_color = {40, 50, 70, 255};
  for (int i = 0; i < state.range(0); ++i)
    list.commands.push_back(SpriteCmd{"o_putri", 0, 100.0 + (i * 97) % 824, 340.0 + (i * 53) % 200});
  p.paint(list);  // the picture is rasterised once, outside the timing
  for (auto _ : state) p.paint(list);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PaintSprites)->RangeMultiplier(2)->Range(1, 64)->Complexity();

// N full-screen backgrounds over each other, as a scene with a fading curtain has two.
void BM_PaintBackgrounds(benchmark::State& state) {
  Painting p;
  if (!p.usable()) return state.SkipWithError(SDL_GetError());
  DrawList list;
  const char* backgrounds[] = {"bg_kamar", "bg_menu", "bg_level", "o_tirai"};
  for (int i = 0; i < state.range(0); ++i) list.commands.push_back(SpriteCmd{backgrounds[i % 4], 0, 0, 0});
  p.paint(list);
  for (auto _ : state) p.paint(list);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PaintBackgrounds)->DenseRange(1, 4)->Complexity();

// One story line of N characters. New: the line differs every frame (the typewriter's
// case, rendered afresh each time). Cached: the same line drawn again.
void paint_text(benchmark::State& state, bool fresh) {
  Painting p;
  if (!p.usable()) return state.SkipWithError(SDL_GetError());
  const std::string words = "Pagi ini aku bangun terlambat lagi, dan ibu sudah memanggil dari dapur. ";
  std::string text;
  while (static_cast<long>(text.size()) < state.range(0)) text += words;
  text.resize(static_cast<std::size_t>(state.range(0)));
  DrawList list;
  list.commands.push_back(TextCmd{"font_agency_16", {255, 255, 255, 255}, {{text, 20, 300, 0}}});
  auto& line = std::get<TextCmd>(list.commands.back()).lines.back().text;
  p.paint(list);
  // The last letters count the frames, so no new line was ever drawn before.
  const std::size_t counter = std::min<std::size_t>(5, line.size());
  std::size_t n = 0;
  for (auto _ : state) {
    if (fresh) {
      std::size_t left = n++;
      for (std::size_t i = 0; i < counter; ++i, left /= 26)
        line[line.size() - 1 - i] = static_cast<char>('a' + left % 26);
    }
    p.paint(list);
  }
  state.SetComplexityN(state.range(0));
}
void BM_PaintTextNew(benchmark::State& state) { paint_text(state, true); }
void BM_PaintTextCached(benchmark::State& state) { paint_text(state, false); }
BENCHMARK(BM_PaintTextNew)->RangeMultiplier(2)->Range(8, 128)->Complexity();
BENCHMARK(BM_PaintTextCached)->RangeMultiplier(2)->Range(8, 128)->Complexity();

}  // namespace
}  // namespace taveru::testing
