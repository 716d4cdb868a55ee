// The program's command line, run in-process: errors, traces, replays, screenshots.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/replay.hpp"
#include "app/runner.hpp"
#include "engine/ini_file.hpp"
#include "program_run.hpp"
#include "test_world.hpp"

namespace taveru::testing {
namespace {

TEST(CommandLine, BadInvocationsExitTwoAndWriteNothing) {
  TempDir dir;
  const std::string data = (dir.path() / "data").string();
  const auto bad_replay = dir.path() / "bad.txt";
  std::ofstream(bad_replay) << "# a comment\n5 tap 10 20\n7 wiggle\n";
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const Case cases[] = {
      {{"--headless", "--data-dir", data, "--bogus"}, "unknown option '--bogus'"},
      {{"--headless", "--data-dir", data, "--frames", "ten"}, "--frames"},
      {{"--headless", "--data-dir", data, "--frames", "0"}, "--frames"},
      {{"--headless", "--data-dir", data, "--frames"}, "--frames"},
      {{"--headless", "--data-dir", data, "--screenshot", "menu.png"}, "--screenshot"},
      {{"--headless", "--data-dir", data, "--replay", (dir.path() / "none.txt").string()}, "cannot read replay"},
      {{"--headless", "--data-dir", data, "--replay", bad_replay.string()}, "line 3: unknown event 'wiggle'"},
      {{"--headless", "--data-dir", data, "--replay", dir.path().string()}, "cannot read replay"},
      {{"--headless", "--data-dir", data, "--warp", "16:0"}, "--warp '16:0': there is no episode 16"},
      {{"--headless", "--data-dir", data, "--warp", "0:0"}, "there is no episode 0"},
      {{"--headless", "--data-dir", data, "--warp", "8:44"}, "--warp '8:44': episode 8 has no scene code 44"},
      {{"--headless", "--data-dir", data, "--warp", "8:4"}, "has no scene code 4 "},
      {{"--headless", "--data-dir", data, "--warp", "8"}, "--warp '8': needs EP:CODE"},
      {{"--headless", "--data-dir", data, "--warp", "8:32:1"}, "needs EP:CODE"},
      {{"--headless", "--data-dir", data, "--warp", "-1:0"}, "there is no episode -1"},
      {{"--headless", "--data-dir", data, "--warp"}, "--warp needs EP:CODE"},
      {{"--story-map"}, "--story-map needs a folder"},
      {{"--story-map", "--headless"}, "--story-map needs a folder, not '--headless'"},
  };
  for (const auto& c : cases) {
    const Outcome r = invoke(c.args);
    EXPECT_EQ(r.code, app::exit_usage) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;  // one line
    EXPECT_FALSE(std::filesystem::exists(data)) << c.says;
  }
}

TEST(CommandLine, FreshRunTracesTheMenuFirstAndLeavesAnEmptyProgressFile) {
  TempDir dir;
  const Outcome r = invoke({"--headless", "--frames", "60", "--trace", "--data-dir", dir.path().string()});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto trace = lines(r.out);
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.front(), "1 scene r_menu");
  EXPECT_EQ(read_file(dir.path() / "vn.ini"), "");
}

TEST(CommandLine, SavedProgressIsTracedOnFrameOneAndDumpedAsGlobals) {
  TempDir dir;
  std::ofstream(dir.path() / "vn.ini") << "[score]\nhighscore=5\n";
  const Outcome r =
      invoke({"--headless", "--frames", "3", "--trace", "--dump-globals", "--data-dir", dir.path().string()});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto out = lines(r.out);
  EXPECT_NE(std::find(out.begin(), out.end(), "1 save highscore=5"), out.end());
  EXPECT_NE(read_file(dir.path() / "vn.ini")->find("highscore=5"), std::string::npos);
  const std::string& json = out.back();
  EXPECT_EQ(json.front(), '{');
  EXPECT_NE(json.find("\"highN\":5"), std::string::npos);
  EXPECT_NE(json.find("\"jawaban_1\":\"\""), std::string::npos);  // the menu stores the empty text
  EXPECT_NE(json.find("\"isi\":\"\""), std::string::npos);
  EXPECT_EQ(std::count(json.begin(), json.end(), ':'), 59);
}

TEST(CommandLine, CheckContentSaysInOneLineWhatItCheckedOrListsEveryProblem) {
  const Outcome sound = invoke({"--check-content"});
  EXPECT_EQ(sound.code, 0) << sound.err;
  // 1386 story texts in 15 episode files and 83 bonus texts in 3 bonus files.
  EXPECT_EQ(sound.out, "content: 1469 texts in 18 files, no problems\n");

  TempDir dir;
  copy_shipped_content(dir.path());
  ASSERT_TRUE(edit_file(dir.path() / "episodes" / "ep08.toml", "\"Pak, boleh minta petunjuk sedikit?\"",
                        "\"Pak, boleh minta petunjuk sedikit? Saya belum paham sama sekali.\""));
  ASSERT_TRUE(edit_file(dir.path() / "bonus" / "number_lock.toml", "digits = \"247\"", "digits = \"24\""));
  const ScopedEnv content("TAVERU_CONTENT", dir.path().string());
  const Outcome broken = invoke({"--check-content"});
  EXPECT_EQ(broken.code, app::exit_bad_data);
  EXPECT_EQ(lines(broken.out),
            (std::vector<std::string>{
                "ep08.toml: scene.32.text_org: length 64 not in 3..48 characters",
                "number_lock.toml: stage.2.digits: must be three digits 0 to 9, e.g. \"042\" for forty-two"}));
}

TEST(CommandLine, ScreenshotIsARealPng) {
  TempDir dir;
  const auto png = dir.path() / "menu.png";
  const Outcome r =
      invoke({"--headless", "--frames", "3", "--screenshot", "2:" + png.string(), "--data-dir", dir.path().string()});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto bytes = read_file(png);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->substr(0, 4), "\x89PNG");
}

class Target : public Instance {
 public:
  void on_tap_pressed(Game& g, const Tap& t) override {
    static_cast<LogState&>(g.state()).log.push_back(std::to_string(g.frame()) + " pressed at " +
                                                    std::to_string(static_cast<int>(t.x)));
  }
  void on_tap_released(Game& g, const Tap& t) override {
    static_cast<LogState&>(g.state()).log.push_back(std::to_string(g.frame()) + " released id " + std::to_string(t.id));
  }
};

TEST(Replay, TypeTargetsResolveToTheShownInstanceOrAreReported) {
  EngineHarness h;
  h.objects.add<Target>("target", {.sprite = "box"});
  h.scenes.set({"s", {{"target", 300, 200}}});
  Game& g = h.start("s");
  auto parsed = app::Replay::parse("1 tap @target\n3 press @target 4\n4 release 300 200 4\n6 tap @nobody\n8 back\n");
  ASSERT_TRUE(std::holds_alternative<app::Replay>(parsed));
  auto& replay = std::get<app::Replay>(parsed);
  for (int f = 1; f <= 9; ++f) {
    FrameInput in = replay.input_for(f, g);
    if (f == 8) {
      EXPECT_EQ(in.keys, std::vector<KeyEvent>{KeyEvent::back_down});
    }
    if (f == 9) {
      EXPECT_EQ(in.keys, std::vector<KeyEvent>{KeyEvent::back_up});
    }
    g.step_frame(in);
  }
  const std::vector<std::string> expected = {"1 pressed at 300", "2 released id 0", "3 pressed at 300",
                                             "4 released id 4"};
  EXPECT_EQ(h.state().log, expected);
  const auto& trace = g.trace().lines();
  EXPECT_NE(std::find(trace.begin(), trace.end(), "6 replay-error no shown nobody"), trace.end());
}

}  // namespace
}  // namespace taveru::testing
