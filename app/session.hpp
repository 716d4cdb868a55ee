// One run of the game, the same on every platform: it owns the game's data, the backend
// that shows it, the services, the Game, and the frame loop (pacing, the wait for a scene's
// pictures, a warp's start, the texts' live reload and screenshots).
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>

#include "app/backend.hpp"
#include "app/command_line.hpp"
#include "app/frame_pacer.hpp"
#include "app/game_data.hpp"
#include "app/live_reload.hpp"
#include "engine/ads.hpp"
#include "shell/world.hpp"

namespace taveru::app {

// Scripted input for frame `frame` (1 = the first), to which the player's is added: a
// replay file's events.
using InputScript = std::function<FrameInput(int frame, Game& game)>;

class Session {
 public:
  // `data` is loaded and its texts checked; `backend` was made over it. `options` must
  // outlive the session; `script` may be empty. Trace lines go to `out`, problems
  // to `err`.
  Session(std::unique_ptr<GameData> data, std::unique_ptr<Backend> backend, const Options& options, InputScript script,
          std::ostream& out, std::ostream& err);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Reloads the texts between frames as the writer saves them (a window's). Call before the
  // first tick.
  void reload_texts_with(std::unique_ptr<LiveReload> reload) { reload_ = std::move(reload); }
  // Opens the start scene, or the one a warp goes to. Call once, before the first tick.
  void start();
  // Runs the next frame when it is due by `now` (the backend's clock) and the scene's
  // pictures are ready; true when it ran one.
  bool tick(double now);
  // True once the run is over: the game ended, or the last frame asked for was shown.
  bool finished() const { return finished_; }
  // When the next frame is due, for a backend that sleeps until then.
  double next_frame_due() const { return pacer_.next_due(); }
  // Ends the run, with a line for each screenshot never reached. Answers the exit code.
  int finish();

  Game& game() { return *game_; }
  const GameData& data() const { return *data_; }

 private:
  void new_game();
  void run_frame();
  void take_screenshots(int frame);
  void reload_when_asked(int frame);

  // Declared in the order they are made; the game goes first, the data last.
  std::unique_ptr<GameData> data_;
  std::unique_ptr<Backend> backend_;
  BackendKind kind_;
  const Options& options_;
  InputScript script_;
  std::ostream& out_;
  std::ostream& err_;
  Ads ads_;
  WorldLinks world_links_;
  std::unique_ptr<LiveReload> reload_;
  std::unique_ptr<Game> game_;
  FramePacer pacer_;
  bool waiting_for_art_ = false;  // a new scene's pictures are being made
  bool finished_ = false;
  int result_ = 0;  // exit code: 1 once a screenshot could not be written
};

}  // namespace taveru::app
