// The session's frame loop on a scripted backend whose clock, pictures and screenshots the
// test holds, and the frame pacer it keeps time with.
#include "app/session.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "app/frame_pacer.hpp"
#include "app/runner.hpp"
#include "shell/scene_registry.hpp"
#include "test_world.hpp"

namespace taveru {
namespace {

using app::BackendKind;
using app::FramePacer;
using app::Options;
using app::Session;

constexpr double frame_ms = 1000.0 / 30;

// A backend that shows nothing and records what the session asked of it.
class ScriptedBackend final : public app::Backend {
 public:
  ScriptedBackend(BackendKind kind, const std::filesystem::path& folder) : kind_(kind), storage_(folder / "vn.ini") {}

  BackendKind kind() const override { return kind_; }
  app::PlatformServices services() override { return {&metrics_, &audio_, &links_, &storage_}; }
  double now_ms() override { return 0; }
  FrameInput poll_input() override { return {}; }
  void present(const Game& game) override { shown.push_back(game.frame()); }
  void prepare_scene(Game& game) override {
    prepared.push_back(game.scene_name());
    pending = pictures_per_scene;
  }
  int pictures_pending() override { return pending; }
  bool save_screenshot(const DrawList&, const std::filesystem::path& png, std::string& why) override {
    written.push_back(png.string());
    why = "no room";
    return screenshots_work;
  }
  void frame_shown(Game& game, std::ostream&) override { chores_after.push_back(game.frame()); }
  void game_ended() override { ++ended; }
  bool take_reload_request() override { return reload_asked_after == static_cast<int>(shown.size()); }

  std::vector<int> shown;         // the game's frame number of each frame presented
  std::vector<int> chores_after;  // frames after which the between-frames chores ran
  std::vector<std::string> prepared;
  std::vector<std::string> written;
  int pictures_per_scene = 0;  // pending after each prepare_scene, until the test clears it
  int pending = 0;
  bool screenshots_work = true;
  int ended = 0;
  int reload_asked_after = -1;  // the frame after which the writer presses F5

 private:
  BackendKind kind_;
  testing::FixedMetrics metrics_;
  RecordingAudio audio_;
  RecordingLinkOpener links_;
  FileStorage storage_;
};

// The back key on the title ends the game.
FrameInput back_on(int frame, int at) {
  if (frame == at) return testing::key(KeyEvent::back_down);
  if (frame == at + 1) return testing::key(KeyEvent::back_up);
  return {};
}

struct SessionRun {
  explicit SessionRun(BackendKind kind, Options o = {}, app::InputScript script = {}) : options(std::move(o)) {
    auto owned = std::make_unique<ScriptedBackend>(kind, dir.path());
    backend = owned.get();
    session = std::make_unique<Session>(std::make_unique<app::GameData>(testing::real_game_data()), std::move(owned),
                                        options, std::move(script), out, err);
    session->start();
  }
  // Ticks every `step` ms from `from` until the session is finished or `until` is reached.
  void tick_every(double step, double from, double until) {
    for (double t = from; t <= until && !session->finished(); t += step) session->tick(t);
  }

  testing::TempDir dir;
  Options options;
  std::ostringstream out, err;
  ScriptedBackend* backend = nullptr;
  std::unique_ptr<Session> session;
};

TEST(FramePacer, KeepsTheGamesRateOnAnUnevenClockAndNeverHurriesAfterAStall) {
  FramePacer pacer(frame_ms);
  pacer.restart(0);
  // A page's animation frames at 60 a second, each a little late or early: 30 game frames
  // a second all the same, none dropped to the next tick's tick.
  int frames = 0;
  for (int tick = 0; tick < 180; ++tick) {
    const double now = tick * (1000.0 / 60) + (tick % 3 == 0 ? 1.5 : -0.7);
    if (!pacer.due(now)) continue;
    pacer.frame_started(now);
    ++frames;
  }
  EXPECT_EQ(frames, 90);

  // After a stall of half a second one frame runs at once, and the next one a whole frame
  // time after it: no burst to make up for the frames missed.
  const double back = 3000 + 500;
  ASSERT_TRUE(pacer.due(back));
  pacer.frame_started(back);
  EXPECT_DOUBLE_EQ(pacer.next_due(), back + frame_ms);
  EXPECT_FALSE(pacer.due(back + frame_ms - 0.1));
}

TEST(FramePacer, ASleepThatWakesLateDoesNotShiftTheSchedule) {
  // The desktop sleeps until the next due time and wakes a little after it.
  FramePacer pacer(frame_ms);
  pacer.restart(1000);
  for (int i = 0; i < 30; ++i) {
    const double woke = pacer.next_due() + 0.2;
    ASSERT_TRUE(pacer.due(woke));
    pacer.frame_started(woke);
  }
  EXPECT_NEAR(pacer.next_due(), 1000 + 30 * frame_ms, 1e-6);
}

TEST(Session, HoldsAScenesFirstFrameUntilItsPicturesAreMadeThenRunsItAtOnce) {
  SessionRun run({.paced = true, .phone_page = true});
  // start() has prepared the title; this backend had nothing pending yet.
  EXPECT_EQ(run.backend->prepared, std::vector<std::string>{start_scene});
  run.backend->pending = 3;
  EXPECT_FALSE(run.session->tick(100));
  EXPECT_FALSE(run.session->tick(500));
  EXPECT_TRUE(run.backend->shown.empty());
  run.backend->pending = 0;
  EXPECT_TRUE(run.session->tick(600));  // the schedule starts when the pictures are there
  EXPECT_FALSE(run.session->tick(600 + frame_ms - 1));
  EXPECT_TRUE(run.session->tick(600 + frame_ms));
  EXPECT_EQ(run.backend->shown, (std::vector<int>{1, 2}));
}

TEST(Session, AnUnpacedRunTakesEveryTickAndStopsAtTheLastFrameBeforeItsChores) {
  Options o;
  o.frames = 4;
  SessionRun run({}, o);
  for (int i = 0; i < 10 && !run.session->finished(); ++i) EXPECT_TRUE(run.session->tick(0));
  EXPECT_TRUE(run.session->finished());
  EXPECT_FALSE(run.session->tick(0));
  EXPECT_EQ(run.backend->shown, (std::vector<int>{1, 2, 3, 4}));
  // The last frame is shown and the run ends: nothing between frames after it.
  EXPECT_EQ(run.backend->chores_after, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(run.session->finish(), app::exit_ok);
}

TEST(Session, AnEndedGameEndsTheRunOnTheDesktopAndStartsAfreshOnThePage) {
  struct Case {
    const char* name;
    bool phone_page;
  };
  for (const Case c : {Case{"desktop", false}, Case{"page", true}}) {
    SCOPED_TRACE(c.name);
    SessionRun run({.paced = true, .phone_page = c.phone_page}, {},
                   [](int frame, Game&) { return back_on(frame, 20); });
    run.tick_every(frame_ms, 0, 60 * frame_ms);
    EXPECT_EQ(run.backend->ended, 1);
    EXPECT_EQ(run.session->finished(), !c.phone_page);
    if (c.phone_page) {
      // A fresh game on the title, its pictures prepared again, still running.
      EXPECT_EQ(run.backend->prepared, (std::vector<std::string>{start_scene, start_scene}));
      EXPECT_TRUE(run.session->game().running());
      EXPECT_EQ(run.session->game().scene_name(), start_scene);
      EXPECT_LT(run.session->game().frame(), 40);
    } else {
      EXPECT_EQ(run.backend->shown.back(), run.session->game().frame());
      EXPECT_FALSE(run.session->tick(1e9));
    }
  }
}

// Records when the session looks for saved texts, and what the window asked.
class RecordingReload final : public app::LiveReload {
 public:
  explicit RecordingReload(std::vector<std::pair<int, bool>>& looks, const std::filesystem::path& dir)
      : LiveReload(dir), looks_(looks) {}
  void between_frames(int frame, bool asked, app::GameData&, Game&, const FitTools* fit, std::ostream&) override {
    EXPECT_EQ(fit, nullptr);  // this backend has no picture shapes: the fit check is left out
    looks_.emplace_back(frame, asked);
  }

 private:
  std::vector<std::pair<int, bool>>& looks_;
};

TEST(Session, LooksForSavedTextsBetweenFramesWithTheWindowsAskButNotAfterTheLast) {
  Options o;
  o.frames = 4;
  SessionRun run({}, o);
  std::vector<std::pair<int, bool>> looks;
  run.session->reload_texts_with(std::make_unique<RecordingReload>(looks, run.dir.path()));
  run.backend->reload_asked_after = 2;
  run.tick_every(1, 0, 100);
  EXPECT_EQ(looks, (std::vector<std::pair<int, bool>>{{1, false}, {2, true}, {3, false}}));
}

TEST(Session, AScreenshotNotWrittenOrNeverReachedMakesTheRunFail) {
  struct Case {
    const char* name;
    bool works;
    int at;  // the frame asked for; the run has 5
    const char* line;
  };
  const Case cases[] = {
      {"written", true, 3, nullptr},
      {"refused", false, 3, "SCREENSHOT: [shot.png] not written: no room\n"},
      {"never reached", true, 9, "SCREENSHOT: [shot.png] not written: the run ended at frame 5, before frame 9\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Options o;
    o.frames = 5;
    o.screenshots = {{c.at, "shot.png"}};
    SessionRun run({}, o);
    run.backend->screenshots_work = c.works;
    run.tick_every(1, 0, 100);
    const int code = run.session->finish();
    EXPECT_EQ(code, c.line ? app::exit_bad_data : app::exit_ok);
    EXPECT_EQ(run.err.str(), c.line ? c.line : "");
    EXPECT_EQ(run.backend->written, c.at <= 5 ? std::vector<std::string>{"shot.png"} : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace taveru
