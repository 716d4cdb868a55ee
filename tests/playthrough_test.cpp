// A player's session from a fresh install: launch, chapter 1, episode 1 won, back to the
// menu, episode 2 won. Played once in the harness while the taps are written down as a
// replay, then the replay is fed to the program itself and must tell the same story.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/runner.hpp"
#include "platform/ini_file.hpp"
#include "progress/progress_file.hpp"
#include "story_test_support.hpp"

namespace taveru::testing {
namespace {

class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(GameHarness& h) : h_(h) {}

  void tap(const std::string& type) {
    replay_ << h_.game->frame() + 1 << " tap @" << type << "\n";
    ASSERT_TRUE(h_.tap(type)) << type;
  }
  void tap_at(double x, double y) {
    replay_ << h_.game->frame() + 1 << " tap " << x << " " << y << "\n";
    h_.step(1, press(x, y));
    h_.step(1, release(x, y));
  }
  void back() {
    replay_ << h_.game->frame() + 1 << " back\n";
    h_.step(1, key(KeyEvent::back_down));
    h_.step(1, key(KeyEvent::back_up));
  }
  void until_scene(const std::string& scene) { ASSERT_TRUE(h_.run_until_scene(scene, 2000)) << scene; }
  void until_frame(int f) { run_to_frame(h_, f); }

  // Plays one episode down the B, B, B path to its win.
  void win_episode(const std::string& scene) {
    until_scene(scene);
    for (int pick = 0; pick < 3; ++pick) {
      until_frame(520);
      tap_at(60, 60);
      until_frame(560);
      tap("pil_b");
      until_scene("r_extra");
      if (pick < 2) until_scene(scene);
    }
    until_scene("r_menang");
  }

  std::string replay() const { return replay_.str(); }

 private:
  GameHarness& h_;
  std::ostringstream replay_;
};

std::vector<std::string> scenes_in(const std::vector<std::string>& trace) {
  std::vector<std::string> out;
  for (const auto& line : trace)
    if (line.find(" scene ") != std::string::npos) out.push_back(line);
  return out;
}

TEST(Playthrough, FreshInstallWinsTheFirstTwoEpisodes) {
  TempDir played;
  GameHarness h(played.path());
  ScriptedPlayer p(h);
  for (const auto& [entry, scene] : {std::pair{"A1", "r_kamar"}, std::pair{"A2", "r_kota"}}) {
    p.until_frame(100);
    p.tap_at(700, 500);
    p.until_scene("r_level");
    p.until_frame(326);
    p.tap("o_level1");
    p.tap(entry);
    p.win_episode(scene);
    h.step(2);
    p.back();
    p.until_scene("r_menu");
  }
  EXPECT_EQ(read_highscore(read_file(played.path() / "vn.ini").value_or("")), 3);

  TempDir replayed;
  const auto replay_file = replayed.path() / "session.txt";
  std::ofstream(replay_file) << p.replay();
  std::ostringstream out, err;
  const int code = app::run({"--headless", "--trace", "--data-dir", replayed.path().string(), "--replay",
                             replay_file.string(), "--frames", std::to_string(h.game->frame())},
                            out, err);
  ASSERT_EQ(code, 0) << err.str();
  std::vector<std::string> trace;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) trace.push_back(line);
  EXPECT_EQ(scenes_in(trace), scenes_in(h.game->trace().lines()));
  EXPECT_EQ(std::count_if(trace.begin(), trace.end(), [](const auto& l) { return l.find("replay-error") != std::string::npos; }), 0);
  EXPECT_NE(std::find(trace.begin(), trace.end(), "1 ad test-devices TEST-DEVICE-EMULATOR"), trace.end());
  EXPECT_EQ(read_highscore(read_file(replayed.path() / "vn.ini").value_or("")), 3);
  // On the first frame of the win screen's successor frame the file says 2, then 3.
  const auto saves = std::count_if(trace.begin(), trace.end(), [](const auto& l) { return l.find(" save ") != std::string::npos; });
  EXPECT_EQ(saves, 2);
}

}  // namespace
}  // namespace taveru::testing
