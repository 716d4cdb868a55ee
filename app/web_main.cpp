// taveru in a browser: loads the packaged data, then runs the frame loop on the page's
// animation frames at the game's frame rate. Ending the game goes back to the page's start:
// a fresh game on the title, never a dead page.
#include <emscripten.h>

#include <cstdio>
#include <iostream>
#include <memory>

#include "app/game_data.hpp"
#include "engine/game.hpp"
#include "mirror/description_json.hpp"
#include "mirror/screen_mirror.hpp"
#include "platform/web/web_canvas.hpp"
#include "platform/web/web_fonts.hpp"
#include "platform/web/web_page.hpp"
#include "platform/web/web_reader.hpp"
#include "platform/web/web_services.hpp"
#include "progress/progress_file.hpp"
#include "shell/scene_registry.hpp"
#include "shell/world.hpp"

namespace taveru::app {

namespace {

// Everything a running page borrows, kept alive together.
struct Page {
  GameData data;
  std::unique_ptr<web::WebFonts> fonts;
  std::unique_ptr<web::WebCanvas> canvas;
  web::WebAudio audio;
  web::WebLinkOpener links;
  web::WebStorage storage{std::string("taveru/") + progress_file_name};
  web::WebReader reader;  // what the frame shows, in words, for the page's screen-reader layer
  Ads ads;
  WorldLinks world_links;
  std::unique_ptr<Game> game;
  double frame_ms = 1000.0 / 30;
  double next_frame_at = 0;
  bool waiting_for_art = false;  // a new scene's pictures are being rasterised
  double frame_cost_ms = 0;      // step and drawing, summed over cost_frames frames
  int cost_frames = 0;
};

void new_game(Page& p) {
  p.game = make_game(p.data, p.world_links, {p.fonts.get(), &p.data.sprites, &p.audio, &p.ads, &p.links, &p.storage});
  p.game->start();
  p.canvas->prepare_scene(*p.game);
  p.waiting_for_art = true;
}

// One animation frame of the page: at most one game frame, when its time has come.
void animation_frame(void* arg) {
  Page& p = *static_cast<Page*>(arg);
  const double now = web::now_ms();
  if (p.waiting_for_art) {
    if (web::pictures_pending() > 0) return;
    p.waiting_for_art = false;
    p.next_frame_at = now;
  }
  if (now < p.next_frame_at) return;
  // A late frame does not make the next ones hurry.
  p.next_frame_at = now - p.next_frame_at > p.frame_ms ? now + p.frame_ms : p.next_frame_at + p.frame_ms;

  Game& game = *p.game;
  game.step_frame(web::take_input());
  p.canvas->render(game.draw_list());
  p.reader.frame_drawn(mirror::to_json(mirror::describe_screen(game)));
  p.frame_cost_ms += web::now_ms() - now;
  ++p.cost_frames;
  if (!game.running()) {
    web::game_ended();
    new_game(p);
    return;
  }
  if (game.scene_frame() == 0) p.canvas->prepare_scene(game);  // a scene was entered, the same one too
  // A picture drawn for the first time (one a handler draws itself) is rasterised now;
  // the next frame waits for it.
  p.waiting_for_art = web::pictures_pending() > 0;
}

// The page outlives main(): the browser calls back into it for as long as the tab is open.
std::unique_ptr<Page> the_page;

}  // namespace

}  // namespace taveru::app

// What the browser test asks the running game, so it can touch a button where it stands
// rather than where a test believes it stands.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* taveru_probe_scene() {
  return taveru::app::the_page && taveru::app::the_page->game ? taveru::app::the_page->game->scene_name().c_str() : "";
}

EMSCRIPTEN_KEEPALIVE int taveru_probe_scene_frame() {
  return taveru::app::the_page && taveru::app::the_page->game ? taveru::app::the_page->game->scene_frame() : -1;
}

// The centre of the first shown instance of `type` in layout units; 0 when there is none.
EMSCRIPTEN_KEEPALIVE int taveru_probe_center(const char* type, double* xy) {
  if (!taveru::app::the_page || !taveru::app::the_page->game) return 0;
  taveru::Game& game = *taveru::app::the_page->game;
  taveru::Instance* target = game.first_shown(type);
  return target != nullptr && game.center(*target, xy[0], xy[1]) ? 1 : 0;
}

// The sprite frame of the first live instance of `type`; -1 when there is none.
EMSCRIPTEN_KEEPALIVE double taveru_probe_frame(const char* type) {
  if (!taveru::app::the_page || !taveru::app::the_page->game) return -1;
  taveru::Instance* target = taveru::app::the_page->game->first(type);
  return target != nullptr ? target->frame : -1;
}

// The screen-reader layer's description of the last frame drawn, as JSON.
EMSCRIPTEN_KEEPALIVE const char* taveru_probe_reader() {
  return taveru::app::the_page ? taveru::app::the_page->reader.last().c_str() : "";
}

// The average cost of a game frame since the last reset, in milliseconds.
EMSCRIPTEN_KEEPALIVE double taveru_probe_frame_cost(int reset) {
  auto& p = taveru::app::the_page;
  if (!p) return 0;
  const double average = p->cost_frames > 0 ? p->frame_cost_ms / p->cost_frames : 0;
  if (reset) p->frame_cost_ms = 0, p->cost_frames = 0;
  return average;
}

// Paints the frame shown last again, whole, at once: the canvas painted in parts must look
// the same as it does after this.
EMSCRIPTEN_KEEPALIVE void taveru_probe_repaint_whole() {
  if (taveru::app::the_page && taveru::app::the_page->canvas) taveru::app::the_page->canvas->repaint_whole();
}

}  // extern "C"

int main() {
  using namespace taveru;
  app::the_page = std::make_unique<app::Page>();
  app::Page& p = *app::the_page;
  app::load_game_data(p.data);
  for (const auto& e : p.data.errors) std::fprintf(stderr, "ASSETS: %s\n", e.to_string().c_str());
  if (app::print_text_violations(p.data, std::cerr) > 0) {
    std::fprintf(stderr, "taveru: the game's texts break their rules; run taveru --check-content\n");
    return 1;
  }
  p.fonts = std::make_unique<web::WebFonts>(p.data.fonts);
  p.canvas = std::make_unique<web::WebCanvas>(p.data.sprites, *p.fonts);
  p.frame_ms = 1000.0 / p.data.settings.frames_per_second;
  p.world_links = {&p.data.settings, &p.data.content.table, &p.data.bonus.texts, false, true};
  app::new_game(p);
  emscripten_set_main_loop_arg(app::animation_frame, &p, 0, false);
  return 0;
}
