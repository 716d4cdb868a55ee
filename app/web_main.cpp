// taveru in a browser: loads the packaged data, then runs the frame loop on the page's
// animation frames at the game's frame rate. Ending the game goes back to the page's start:
// a fresh game on the title, never a dead page.
#include <emscripten.h>

#include <iostream>
#include <memory>

#include "app/game_data.hpp"
#include "app/page_backend.hpp"
#include "app/session.hpp"
#include "platform/web/web_pack.hpp"

namespace taveru::app {

namespace {

// The page outlives main(): the browser calls back into it for as long as the tab is open.
std::unique_ptr<Session> the_session;
PageBackend* the_backend = nullptr;  // the session's
const Options no_options;            // the page has no command line

// One animation frame of the page: at most one game frame, when its time has come.
void animation_frame(void*) { the_session->tick(the_backend->now_ms()); }

Game* running_game() { return the_session ? &the_session->game() : nullptr; }

}  // namespace

}  // namespace taveru::app

// What the browser test asks the running game, so it can touch a button where it stands
// rather than where a test believes it stands.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* taveru_probe_scene() {
  taveru::Game* game = taveru::app::running_game();
  return game ? game->scene_name().c_str() : "";
}

EMSCRIPTEN_KEEPALIVE int taveru_probe_scene_frame() {
  taveru::Game* game = taveru::app::running_game();
  return game ? game->scene_frame() : -1;
}

// The centre of the first shown instance of `type` in layout units; 0 when there is none.
EMSCRIPTEN_KEEPALIVE int taveru_probe_center(const char* type, double* xy) {
  taveru::Game* game = taveru::app::running_game();
  if (!game) return 0;
  taveru::Instance* target = game->first_shown(type);
  return target != nullptr && game->center(*target, xy[0], xy[1]) ? 1 : 0;
}

// The sprite frame of the first live instance of `type`; -1 when there is none.
EMSCRIPTEN_KEEPALIVE double taveru_probe_frame(const char* type) {
  taveru::Game* game = taveru::app::running_game();
  if (!game) return -1;
  taveru::Instance* target = game->first(type);
  return target != nullptr ? target->frame : -1;
}

// The screen-reader layer's description of the last frame drawn, as JSON.
EMSCRIPTEN_KEEPALIVE const char* taveru_probe_reader() {
  return taveru::app::the_backend ? taveru::app::the_backend->reader().last().c_str() : "";
}

// The average cost of a game frame since the last reset, in milliseconds.
EMSCRIPTEN_KEEPALIVE double taveru_probe_frame_cost(int reset) {
  return taveru::app::the_backend ? taveru::app::the_backend->frame_cost_ms(reset != 0) : 0;
}

// Paints the frame shown last again, whole, at once: the canvas painted in parts must look
// the same as it does after this.
EMSCRIPTEN_KEEPALIVE void taveru_probe_repaint_whole() {
  if (taveru::app::the_backend) taveru::app::the_backend->canvas().repaint_whole();
}

}  // extern "C"

int main() {
  using namespace taveru;
  auto data = std::make_unique<app::GameData>();
  // The texts and the other scenes are read once the title is on the screen; a text that
  // breaks a rule is then a console line and the game plays on without it.
  app::load_start_data(*data, web::load_packed_sprites);
  app::print_asset_problems(*data, std::cerr);
  auto backend = std::make_unique<app::PageBackend>(*data);
  app::the_backend = backend.get();
  app::the_session = std::make_unique<app::Session>(std::move(data), std::move(backend), app::no_options,
                                                    app::InputScript{}, std::cout, std::cerr);
  app::the_session->start();
  emscripten_set_main_loop_arg(app::animation_frame, nullptr, 0, false);
  return 0;
}
