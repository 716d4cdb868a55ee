// The desktop's backend: SDL_ttf's fonts, SDL_image's pictures, progress in vn.ini and the
// player's sound switch in player.ini, screenshots by SDL's software renderer; with a
// window, live input, sound that opens after the first frame, frames paced by the clock
// and the writer's live reload; headless, none of those, for tests and tools.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/backend.hpp"
#include "app/game_data.hpp"
#include "platform/file_storage.hpp"
#include "platform/sdl/late_audio.hpp"
#include "platform/sdl/sdl_fonts.hpp"
#include "platform/sdl/sdl_images.hpp"
#include "platform/sdl/sdl_picture_shape.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/switched_audio.hpp"

namespace taveru::app {

class DesktopBackend final : public Backend {
 public:
  // A backend over `data` (which must outlive it) keeping progress in `folder`. With a
  // window, `first_pictures` are rasterised while it opens; nullptr when no display is
  // there to open it on.
  static std::unique_ptr<DesktopBackend> headless(const GameData& data, const std::filesystem::path& folder,
                                                  std::ostream& err);
  static std::unique_ptr<DesktopBackend> windowed(const GameData& data, const std::filesystem::path& folder,
                                                  const std::vector<std::pair<std::string, int>>& first_pictures,
                                                  std::ostream& err);

  BackendKind kind() const override;
  PlatformServices services() override;
  double now_ms() override;
  FrameInput poll_input() override;
  void present(const Game& game) override;
  void prepare_scene(Game&) override {}  // pictures are rasterised when first drawn
  int pictures_pending() override { return 0; }
  bool save_screenshot(const DrawList& list, const std::filesystem::path& png, std::string& why) override;
  void frame_shown(Game& game, std::ostream& err) override;
  bool take_reload_request() override { return window_ && window_->take_reload_request(); }
  PictureShape* picture_shapes() override { return &shapes_; }
  void finish(std::ostream& err) override;

  // Sleeps until `ms` by now_ms()'s clock; at once when that has passed.
  void sleep_until(double ms);

 private:
  explicit DesktopBackend(const GameData& data);
  // The sound switch in front of `device`, as player.ini in `folder` keeps it, and the
  // progress file there.
  void keep_in(const std::filesystem::path& folder, std::unique_ptr<Audio> device, std::unique_ptr<LinkOpener> links,
               std::ostream& err);

  SdlFonts fonts_;
  SdlImages images_;
  SdlPictureShape shapes_;  // the bonus balloons, for the texts' fit check on a reload
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<Audio> device_;         // the sound device, or a recording headless
  LateAudio* late_audio_ = nullptr;       // the window's sound, in `device_`, opened after the first frame
  std::unique_ptr<SwitchedAudio> audio_;  // the player's sound switch in front of it
  std::filesystem::path choices_file_;    // player.ini, where the switch is kept
  std::unique_ptr<LinkOpener> links_;
  std::unique_ptr<FileStorage> storage_;
};

}  // namespace taveru::app
