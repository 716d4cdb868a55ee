// The frame loop every backend runs.
#include "app/session.hpp"

#include <ostream>
#include <utility>

#include "app/runner.hpp"
#include "app/warp.hpp"
#include "engine/escaped_text.hpp"

namespace taveru::app {

namespace {

// Events of from go after those of to, so within a frame the script's input precedes the player's,
// and a quit from either side holds.
void append(FrameInput& to, FrameInput&& from) {
  to.pointers.insert(to.pointers.end(), from.pointers.begin(), from.pointers.end());
  to.keys.insert(to.keys.end(), from.keys.begin(), from.keys.end());
  to.typed.insert(to.typed.end(), from.typed.begin(), from.typed.end());
  to.quit = to.quit || from.quit;
}

}  // namespace

// The later initialisers read data_ and backend_, since the parameters have been moved from by
// then; this relies on the members' declaration order. At 50 frames per second the pacer gets 20
// ms.
Session::Session(std::unique_ptr<GameData> data, std::unique_ptr<Backend> backend, const Options& options,
                 InputScript script, std::ostream& out, std::ostream& err)
    : data_(std::move(data)),
      backend_(std::move(backend)),
      kind_(backend_->kind()),
      options_(options),
      script_(std::move(script)),
      out_(out),
      err_(err),
      pacer_(1000.0 / data_->settings.frames_per_second) {
  // These point into *data_, which stays at one heap address for the session's life, so a later
  // new game can use them again.
  world_links_ = {&data_->settings, &data_->content.table, &data_->bonus.texts, options_.warp.has_value(),
                  kind_.phone_page};
}

void Session::new_game() {
  const PlatformServices p = backend_->services();
  game_ = make_game(*data_, world_links_, {p.fonts, &data_->sprites, p.audio, &ads_, p.links, p.storage});
}

void Session::start() {
  new_game();
  // The trace belongs to the Game just made, so it is attached anew on each start, and before the
  // game starts so that whatever starting writes there is printed.
  if (options_.trace) game_->trace().print_to(&out_);
  if (options_.warp)
    game_->start_at(warp_scene(*options_.warp), [&](Game& g) { arrive_by_picks(globals(g), *options_.warp); });
  else
    game_->start();
  backend_->prepare_scene(*game_);
  waiting_for_art_ = true;
}

bool Session::tick(double now) {
  if (finished_) return false;
  if (waiting_for_art_) {
    if (backend_->pictures_pending() > 0) return false;
    waiting_for_art_ = false;
    // The pacer starts over from the moment the pictures are ready, not from when the wait began.
    pacer_.restart(now);
  }
  if (kind_.paced) {
    if (!pacer_.due(now)) return false;
    pacer_.frame_started(now);
  }
  run_frame();
  return true;
}

void Session::run_frame() {
  Game& game = *game_;
  const int frame = game.frame() + 1;
  // The script is asked before the step, so its @type targets are found in the game as the
  // previous frame left it.
  FrameInput input = script_ ? script_(frame, game) : FrameInput{};
  append(input, backend_->poll_input());
  game.step_frame(input);
  take_screenshots(frame);
  backend_->present(game);
  // The run ends as soon as its last frame is shown, before anything between frames.
  if (options_.frames && frame >= *options_.frames) {
    finished_ = true;
    return;
  }
  backend_->frame_shown(game, err_);
  reload_when_asked(frame);
  if (!game.running()) {
    backend_->game_ended();
    // On the page an ended game goes back to the start: a fresh game on the title.
    if (!kind_.phone_page) {
      finished_ = true;
      return;
    }
    // start() replaces the Game that the local reference names and sets waiting_for_art_ itself,
    // so nothing below may run after it.
    start();
    return;
  }
  if (game.scene_frame() == 0) backend_->prepare_scene(game);  // a scene was entered, the same one too
  // A picture drawn for the first time (one a handler draws itself) is made now; the next
  // frame waits for it.
  waiting_for_art_ = backend_->pictures_pending() > 0;
}

void Session::take_screenshots(int frame) {
  // Several shots may name one frame. A failed one stops neither the others nor the run; it only
  // changes the exit code.
  for (const auto& shot : options_.screenshots) {
    if (shot.frame != frame) continue;
    std::string why;
    if (!backend_->save_screenshot(game_->draw_list(), shot.file, why)) {
      err_ << "SCREENSHOT: [" << escaped_text(shot.file.string()) << "] not written: " << why << '\n';
      result_ = exit_bad_data;
    }
  }
}

void Session::reload_when_asked(int frame) {
  if (!reload_) return;
  // Without picture shapes a balloon cannot be measured, so the reload gets null instead of the
  // tools. fit lives only for this call.
  PictureShape* shapes = backend_->picture_shapes();
  const FitTools fit{&data_->objects, &data_->sprites, backend_->services().fonts, shapes};
  reload_->between_frames(frame, backend_->take_reload_request(), *data_, *game_, shapes ? &fit : nullptr, err_);
}

int Session::finish() {
  backend_->finish(err_);
  for (const auto& shot : options_.screenshots) {
    // Shots up to the last frame were already tried by take_screenshots. A run that ended at frame
    // 200 reports a shot meant for frame 300.
    if (shot.frame <= game_->frame()) continue;
    err_ << "SCREENSHOT: [" << escaped_text(shot.file.string()) << "] not written: the run ended at frame "
         << game_->frame() << ", before frame " << shot.frame << '\n';
    result_ = exit_bad_data;
  }
  return result_;
}

}  // namespace taveru::app
