// The phone page's backend: the canvas, the page's fonts, Web Audio, links in a new tab,
// progress in local storage, and the screen-reader layer's words for each frame. The page
// calls the session on its animation frames; it never writes screenshots.
#pragma once

#include <memory>

#include "app/backend.hpp"
#include "app/game_data.hpp"
#include "platform/web/web_canvas.hpp"
#include "platform/web/web_fonts.hpp"
#include "platform/web/web_reader.hpp"
#include "platform/web/web_services.hpp"

namespace taveru::app {

class PageBackend final : public Backend {
 public:
  // A backend over `data`, which must outlive it. `data` holds what load_start_data reads;
  // the rest is read once the first frame is on the screen.
  explicit PageBackend(GameData& data);

  BackendKind kind() const override { return {.paced = true, .phone_page = true}; }
  PlatformServices services() override { return {fonts_.get(), &audio_, &links_, &storage_}; }
  double now_ms() override;
  FrameInput poll_input() override;
  void present(const Game& game) override;
  void prepare_scene(Game& game) override { canvas_->prepare_scene(game); }
  int pictures_pending() override;
  bool save_screenshot(const DrawList&, const std::filesystem::path&, std::string& why) override;
  void game_ended() override;
  void frame_shown(Game& game, std::ostream& err) override;

  web::WebCanvas& canvas() { return *canvas_; }
  const web::WebReader& reader() const { return reader_; }
  // The average cost of a game frame (input, step, drawing) since the last reset, in ms.
  double frame_cost_ms(bool reset);

 private:
  static void load_rest(void* self);

  GameData& data_;
  std::ostream* rest_err_ = nullptr;  // where load_rest reports; set once it is armed
  std::unique_ptr<web::WebFonts> fonts_;
  std::unique_ptr<web::WebCanvas> canvas_;
  web::WebAudio audio_;
  web::WebLinkOpener links_;
  web::WebStorage storage_;
  web::WebReader reader_;     // what the frame shows, in words, for the page's screen-reader layer
  double frame_began_ = 0;    // when the frame being run took its input
  double frame_cost_ms_ = 0;  // summed over cost_frames_ frames
  int cost_frames_ = 0;
};

}  // namespace taveru::app
