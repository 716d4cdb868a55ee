// What a session asks of the platform it runs on: the desktop's window, a headless run, or
// the phone page. Each backend is a thin adapter; the frame loop, its pacing, warps,
// reloads and screenshots are the session's, written once.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "engine/audio.hpp"
#include "engine/draw_list.hpp"
#include "engine/font_metrics.hpp"
#include "engine/game.hpp"
#include "engine/input.hpp"
#include "engine/link_opener.hpp"
#include "engine/picture_shape.hpp"
#include "engine/progress_storage.hpp"

namespace taveru::app {

// The platform's half of the game's services; the backend owns them and they live as long
// as it does.
struct PlatformServices {
  FontMetrics* fonts = nullptr;
  Audio* audio = nullptr;
  LinkOpener* links = nullptr;
  ProgressStorage* storage = nullptr;
};

// How a backend runs the game, fixed for its lifetime.
struct BackendKind {
  bool paced = false;       // frames at the game's rate by its clock; else back to back
  bool phone_page = false;  // hints name the page's back; an ended game starts afresh
};

class Backend {
 public:
  virtual ~Backend() = default;

  virtual BackendKind kind() const = 0;
  virtual PlatformServices services() = 0;
  // Milliseconds by the clock frames are paced with.
  virtual double now_ms() = 0;
  // The player's input since the last frame.
  virtual FrameInput poll_input() = 0;
  // Shows the frame just stepped (its draw list, and what else the platform makes of it).
  virtual void present(const Game& game) = 0;
  // A scene was entered: the pictures it shows are made ready. The session holds the next
  // frame back while pictures_pending() is above 0.
  virtual void prepare_scene(Game& game) = 0;
  virtual int pictures_pending() = 0;
  // Writes `list` as a PNG file of the layout's size; false, saying why, when it cannot.
  virtual bool save_screenshot(const DrawList& list, const std::filesystem::path& png, std::string& why) = 0;

  // Between frames, once the frame is shown: the platform's own chores (sound that opens
  // late, the window's sound switch).
  virtual void frame_shown(Game&, std::ostream&) {}
  // True once after the writer asked for the texts to be loaded again.
  virtual bool take_reload_request() { return false; }
  // The pictures' shapes for the texts' fit check on a reload; none skips that check.
  virtual PictureShape* picture_shapes() { return nullptr; }
  // The game has ended (a page goes back to its start).
  virtual void game_ended() {}
  // The run is over: finishes what is under way, its last lines to `err`.
  virtual void finish(std::ostream&) {}
};

}  // namespace taveru::app
