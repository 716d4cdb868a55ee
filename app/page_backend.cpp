// The page's half of a session.
#include "app/page_backend.hpp"

#include <string>

#include "mirror/description_json.hpp"
#include "mirror/screen_mirror.hpp"
#include "platform/web/web_page.hpp"
#include "progress/progress_file.hpp"

namespace taveru::app {

PageBackend::PageBackend(const GameData& data)
    : fonts_(std::make_unique<web::WebFonts>(data.fonts)),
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

double PageBackend::frame_cost_ms(bool reset) {
  const double average = cost_frames_ > 0 ? frame_cost_ms_ / cost_frames_ : 0;
  if (reset) frame_cost_ms_ = 0, cost_frames_ = 0;
  return average;
}

}  // namespace taveru::app
