// The page's half of a session.
#include "app/page_backend.hpp"

#include <emscripten.h>

#include <ostream>
#include <string>

#include "mirror/description_json.hpp"
#include "mirror/screen_mirror.hpp"
#include "platform/web/web_page.hpp"
#include "progress/progress_file.hpp"

namespace taveru::app {

PageBackend::PageBackend(GameData& data)
    : data_(data),
      fonts_(std::make_unique<web::WebFonts>(data.fonts)),
      canvas_(std::make_unique<web::WebCanvas>(data.sprites, *fonts_)),
      storage_(std::string("taveru/") + progress_file_name) {}

double PageBackend::now_ms() { return web::now_ms(); }

FrameInput PageBackend::poll_input() {
  frame_began_ = web::now_ms();
  return web::take_input();
}

void PageBackend::present(const Game& game) {
  canvas_->render(game.draw_list());
  reader_.frame_drawn(mirror::to_json(mirror::describe_screen(game)));
  frame_cost_ms_ += web::now_ms() - frame_began_;
  ++cost_frames_;
}

int PageBackend::pictures_pending() { return web::pictures_pending(); }

bool PageBackend::save_screenshot(const DrawList&, const std::filesystem::path&, std::string& why) {
  why = "the page writes no screenshots";
  return false;
}

void PageBackend::game_ended() { web::game_ended(); }

// The first frame is drawn by now, but the browser shows it only once this animation frame
// returns: the rest of the data is read in a task of its own after that, so its cost (the
// texts' checks most of all) comes after the first frame instead of before it.
void PageBackend::frame_shown(Game&, std::ostream& err) {
  if (rest_err_ != nullptr) return;
  rest_err_ = &err;
  emscripten_async_call(load_rest, this, 0);
}

void PageBackend::load_rest(void* self) {
  auto& backend = *static_cast<PageBackend*>(self);
  load_rest_of_data(backend.data_, *backend.rest_err_);
}

double PageBackend::frame_cost_ms(bool reset) {
  const double average = cost_frames_ > 0 ? frame_cost_ms_ / cost_frames_ : 0;
  if (reset) frame_cost_ms_ = 0, cost_frames_ = 0;
  return average;
}

}  // namespace taveru::app
