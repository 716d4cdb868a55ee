// The desktop's window and headless runs.
#include "app/desktop_backend.hpp"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <thread>

#include "app/quote.hpp"
#include "engine/layout_size.hpp"
#include "platform/headless/recording_audio.hpp"
#include "platform/player_choices.hpp"
#include "platform/sdl/picture_disk_cache.hpp"
#include "platform/sdl/screenshot.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_link_opener.hpp"
#include "progress/progress_file.hpp"

namespace taveru::app {

namespace {

// TAVERU_RENDERER=software or =accelerated picks the window's renderer, so both can be
// measured on one machine; unset, the default of SdlWindow::open.
RendererChoice renderer_choice(std::ostream& err) {
  const char* asked = std::getenv("TAVERU_RENDERER");
  if (asked == nullptr || *asked == '\0') return default_renderer;
  if (std::strcmp(asked, "software") == 0) return RendererChoice::software;
  if (std::strcmp(asked, "accelerated") == 0) return RendererChoice::accelerated;
  err << "VIDEO: TAVERU_RENDERER " << quote_input(asked) << " is neither software nor accelerated; using the default\n";
  return default_renderer;
}

using Clock = std::chrono::steady_clock;

}  // namespace

DesktopBackend::DesktopBackend(const GameData& data) : fonts_(data.fonts), images_(data.sprites) {}

std::unique_ptr<DesktopBackend> DesktopBackend::headless(const GameData& data, const std::filesystem::path& folder,
                                                         std::ostream& err) {
  std::unique_ptr<DesktopBackend> b(new DesktopBackend(data));
  b->keep_in(folder, std::make_unique<RecordingAudio>(), std::make_unique<RecordingLinkOpener>(), err);
  return b;
}

std::unique_ptr<DesktopBackend> DesktopBackend::windowed(const GameData& data, const std::filesystem::path& folder,
                                                         const std::vector<std::pair<std::string, int>>& first_pictures,
                                                         std::ostream& err) {
  std::unique_ptr<DesktopBackend> b(new DesktopBackend(data));
  // The window opens at the layout's own size, so at scale 1 unless the screen is dense;
  // then the guess is simply thrown away.
  if (const auto pictures = PictureDiskCache::user_folder())
    b->images_.keep_on_disk(std::make_unique<PictureDiskCache>(*pictures));
  b->images_.prefetch(first_pictures, 1);
  b->window_ = SdlWindow::open(b->fonts_, b->images_, renderer_choice(err));
  if (!b->window_) return nullptr;
  auto late = std::make_unique<LateAudio>(
      [sounds = assets_dir() / "sounds"](std::string& why) { return SdlAudio::open(sounds, why); });
  b->late_audio_ = late.get();
  b->keep_in(folder, std::move(late), std::make_unique<SdlLinkOpener>(), err);
  return b;
}

void DesktopBackend::keep_in(const std::filesystem::path& folder, std::unique_ptr<Audio> device,
                             std::unique_ptr<LinkOpener> links, std::ostream& err) {
  device_ = std::move(device);
  choices_file_ = folder / player_choices_file_name;
  audio_ = std::make_unique<SwitchedAudio>(*device_, load_sound_muted(choices_file_, err));
  links_ = std::move(links);
  storage_ = std::make_unique<FileStorage>(folder / progress_file_name);
}

BackendKind DesktopBackend::kind() const { return {.paced = window_ != nullptr, .phone_page = false}; }

PlatformServices DesktopBackend::services() { return {&fonts_, audio_.get(), links_.get(), storage_.get()}; }

double DesktopBackend::now_ms() {
  return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
}

void DesktopBackend::sleep_until(double ms) {
  const double wait = ms - now_ms();
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
}

FrameInput DesktopBackend::poll_input() { return window_ ? window_->poll_input() : FrameInput{}; }

void DesktopBackend::present(const Game& game) {
  if (window_) window_->present(game.draw_list());
}

bool DesktopBackend::save_screenshot(const DrawList& list, const std::filesystem::path& png, std::string& why) {
  return taveru::save_screenshot(list, fonts_, images_, png, layout_width, layout_height, &why);
}

// Sound opens once the first frame is shown, and never before it. M flips the sound switch
// and keeps it in player.ini; in the riddle chat, where letter keys type the answer, M is a
// letter like the others.
void DesktopBackend::frame_shown(Game& game, std::ostream& err) {
  if (late_audio_) {
    late_audio_->start();
    late_audio_->poll(err);
  }
  if (!window_ || !window_->take_sound_switch() || game.scene_name() == "r_chat") return;
  audio_->set_muted(!audio_->muted());
  save_sound_muted(choices_file_, audio_->muted(), err);
}

void DesktopBackend::finish(std::ostream& err) {
  if (late_audio_) late_audio_->finish(err);
}

}  // namespace taveru::app
