// The bonus games played through the program itself, as a player would reach them: from a
// fresh start with every chapter won, through chapter select into the game, played to its
// end, restarted where it can be, and left with the back key. The trace says which scenes
// came and what sounded; --dump-instances says what the game left on the board.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/runner.hpp"
#include "test_world.hpp"

namespace taveru::testing {
namespace {

// Frames from launch: the start tap at 101 opens chapter select at 152, its chapter buttons
// are up from 476, a bonus button tapped at 483 opens its game at 505.
constexpr int game_opens = 505;

struct Session {
  int code = 0;
  std::vector<std::string> out;
  std::string err;

  bool has(const std::string& line) const { return std::find(out.begin(), out.end(), line) != out.end(); }
  // Lines holding every one of `parts`.
  long count(std::initializer_list<std::string> parts) const { return count_from(0, parts); }
  // The same among trace lines of frame `frame` or later.
  long count_from(int frame, std::initializer_list<std::string> parts) const {
    return std::count_if(out.begin(), out.end(), [&](const std::string& l) {
      if (frame > 0 && std::atoi(l.c_str()) < frame) return false;
      return std::all_of(parts.begin(), parts.end(),
                         [&](const std::string& p) { return l.find(p) != std::string::npos; });
    });
  }
};

// Runs the program on `replay` (frames from launch) for `frames` frames, with a vn.ini
// that has every chapter won.
Session run_replay(const std::string& replay, int frames, std::initializer_list<std::string> options) {
  TempDir dir;
  std::ofstream(dir.path() / "vn.ini") << "[score]\nhighscore=16\n";
  std::ofstream(dir.path() / "session.txt") << replay;
  std::vector<std::string> args = {
      "--headless", "--data-dir",          dir.path().string(), "--replay", (dir.path() / "session.txt").string(),
      "--frames",   std::to_string(frames)};
  args.insert(args.end(), options);
  std::ostringstream out, err;
  Session s;
  s.code = app::run(args, out, err);
  s.err = err.str();
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) s.out.push_back(line);
  return s;
}

// The replay lines that open bonus button `bonus` of chapter `chapter` from a fresh start.
std::string opening(int chapter, const std::string& bonus) {
  return "101 tap 700 500\n480 tap @o_level" + std::to_string(chapter) + "\n483 tap @" + bonus + "\n";
}

// Plays `moves` (replay lines whose frames count on from the game's first frame, 0) after
// opening bonus button `bonus` of chapter `chapter`, for `frames` frames after that.
Session play(int chapter, const std::string& bonus, const std::vector<std::pair<int, std::string>>& moves, int frames,
             std::initializer_list<std::string> options) {
  std::ostringstream replay;
  replay << opening(chapter, bonus);
  for (const auto& [at, line] : moves) replay << game_opens + at << ' ' << line << '\n';
  return run_replay(replay.str(), game_opens + frames, options);
}

// The value of global `name` in a --dump-globals line: a number, or a text without quotes.
std::string global(const Session& s, const std::string& name) {
  for (const std::string& line : s.out) {
    if (!line.starts_with("{\"highN\"")) continue;
    const std::string key = "\"" + name + "\":";
    const auto at = line.find(key);
    if (at == std::string::npos) return {};
    auto from = at + key.size();
    if (line[from] == '"') {
      ++from;
      return line.substr(from, line.find('"', from) - from);
    }
    return line.substr(from, line.find_first_of(",}", from) - from);
  }
  return {};
}

std::string at(int frame, const std::string& event) { return std::to_string(game_opens + frame) + " " + event; }

TEST(BonusSessions, TicTacToeWonRestartedAndLeft) {
  const std::vector<std::pair<int, std::string>> moves = {{5, "tap @a11"},      {8, "tap @b1"},   {11, "tap @a22"},
                                                          {14, "tap @b2"},      {17, "tap @a33"},  // X takes row a
                                                          {30, "tap @restart"}, {70, "tap @c3"},  {80, "back"}};
  const Session won = play(1, "o_bonus_1", moves, 25, {"--dump-instances"});
  ASSERT_EQ(won.code, 0) << won.err;
  EXPECT_EQ(won.count({"\"type\":\"o_menang\"", "\"shown\":true"}), 1);
  EXPECT_EQ(won.count({"\"type\":\"a33\"", "\"frame\":1"}), 1);
  EXPECT_EQ(won.count({"\"type\":\"b2\"", "\"frame\":2"}), 1);
  EXPECT_EQ(won.count({"\"type\":\"c3\"", "\"frame\":0"}), 1);

  const Session whole = play(1, "o_bonus_1", moves, 90, {"--trace", "--dump-instances"});
  ASSERT_EQ(whole.code, 0) << whole.err;
  EXPECT_TRUE(whole.has(at(0, "scene r_tic")));
  EXPECT_EQ(whole.count_from(game_opens, {" sound sound_mh2"}), 6) << "five marks, and the new game's first";
  EXPECT_TRUE(whole.has(at(31, "sound sound_buka_level")));
  EXPECT_TRUE(whole.has(at(47, "scene r_tic2")));
  EXPECT_TRUE(whole.has(at(48, "scene r_tic")));
  EXPECT_TRUE(whole.has(at(82, "scene r_menu")));
  EXPECT_EQ(whole.count({"\"type\":\"o_menang\""}), 0) << "the dump comes from the menu";
}

TEST(BonusSessions, PaperWarPlacedFoughtRestartedAndLeft) {
  const std::vector<std::pair<int, std::string>> moves = {
      {3, "tap 300 300"},
      {5, "tap 300 420"},
      {7, "tap 700 200"},  // two red soldiers, one blue
      {10, "tap @o_mulai_pertempuran"},
      // Two fingers in one frame: the first fires, the second meets the lock. The jump takes
      // its side from the finger that moved last, the first one.
      {20, "press 700 300 1"},
      {20, "press 350 200 2"},
      {21, "release 350 200 2"},
      {22, "release 700 300 1"},
      {40, "tap 300 200"},  // red fires back at the blue soldier
      {60, "tap @o_ulang_pertempuran"},
      {80, "back"}};
  const Session fought = play(2, "o_bonus_2", moves, 55, {"--dump-instances"});
  ASSERT_EQ(fought.code, 0) << fought.err;
  EXPECT_EQ(fought.count({"\"type\":\"o_tentara_2\""}), 1);
  EXPECT_EQ(fought.count({"\"type\":\"o_tentara_2\"", "\"x\":300,\"y\":420"}), 1) << "the one the blot missed";
  EXPECT_EQ(fought.count({"\"type\":\"o_tentara_1\""}), 0);
  EXPECT_EQ(fought.count({"\"type\":\"o_peluru\""}), 1) << "one blot for two fingers";
  EXPECT_EQ(fought.count({"\"type\":\"o_peluru_2\"", "\"y\":-50"}), 1);
  EXPECT_EQ(fought.count({"\"type\":\"o_mulai_pertempuran\"", "\"y\":-50"}), 1);

  const Session whole = play(2, "o_bonus_2", moves, 90, {"--trace"});
  ASSERT_EQ(whole.code, 0) << whole.err;
  EXPECT_TRUE(whole.has(at(0, "scene r_perang")));
  EXPECT_TRUE(whole.has(at(11, "sound sound_buka_level")));
  EXPECT_TRUE(whole.has(at(67, "scene r_perang2")));
  EXPECT_TRUE(whole.has(at(68, "scene r_perang")));
  EXPECT_TRUE(whole.has(at(82, "scene r_menu")));
}

TEST(BonusSessions, PenRaceTwoPlayersFlickAtOnceSwitchArenaAndLeave) {
  const std::vector<std::pair<int, std::string>> moves = {
      {5, "press @o_sidik1 1"},    {5, "press @o_sidik2 2"},  // both players aim at once
      {10, "release @o_sidik2 2"},                            // pen 2 after five turns: 100 degrees
      {14, "release @o_sidik1 1"},                            // pen 1 after nine: 180 degrees
      {40, "tap @o_gantiarena"},   {60, "back"}};
  const Session flicked = play(3, "o_bonus_3", moves, 30, {"--dump-instances"});
  ASSERT_EQ(flicked.code, 0) << flicked.err;
  EXPECT_EQ(flicked.count({"{\"type\":\"o_arah\",\"x\":175,\"y\":145,", "\"rotation\":180"}), 1);
  EXPECT_EQ(flicked.count({"\"type\":\"o_garis\",\"x\":255,\"y\":145,", "\"rotation\":180"}), 1);
  EXPECT_EQ(flicked.count({"\"type\":\"o_garis2\",\"x\":255,\"y\":178,", "\"rotation\":100"}), 1);
  EXPECT_EQ(flicked.count({"\"type\":\"o_arah2\"", "\"rotation\":100", "\"speed\":0"}), 1);

  const Session switched = play(3, "o_bonus_3", moves, 45, {"--dump-instances"});
  EXPECT_EQ(switched.count({"\"type\":\"o_jalann\"", "\"frame\":1"}), 1);
  EXPECT_EQ(switched.count({"\"type\":\"o_garis\"", "\"shown\":false"}), 1);
  EXPECT_EQ(switched.count({"{\"type\":\"o_arah\",\"x\":255,\"y\":145,"}), 1);

  const Session whole = play(3, "o_bonus_3", moves, 70, {"--trace"});
  ASSERT_EQ(whole.code, 0) << whole.err;
  EXPECT_TRUE(whole.has(at(0, "scene r_balap")));
  EXPECT_TRUE(whole.has(at(10, "sound sound_mh2")));
  EXPECT_TRUE(whole.has(at(14, "sound sound_mh2")));
  EXPECT_TRUE(whole.has(at(62, "scene r_menu")));
  EXPECT_EQ(whole.count({"replay-error"}), 0);
}

// Types `text` on the on-screen keys from frame `at`, a key every two frames; the frame
// after the last key.
int tap_keys(std::ostringstream& replay, int at, const std::string& text) {
  for (char c : text) {
    replay << at << " tap @"
           << (c == ' ' ? std::string("s_spasi") : std::string("s_") + char(c - 'A' + 'a') + char(c - 'A' + 'a'))
           << '\n';
    at += 2;
  }
  return at;
}

TEST(BonusSessions, RiddleChatEveryRiddleRightOnceOneWrongAndRoundAgain) {
  // The answers as the program itself lists them.
  const Session content = run_replay("", 1, {"--dump-content"});
  std::vector<std::string> answers;
  for (int riddle = 1; riddle <= 11; ++riddle) {
    const std::string key =
        "{\"bonus\":\"riddle\",\"number\":" + std::to_string(riddle) + ",\"slot\":\"answer\",\"text\":\"";
    for (const std::string& line : content.out)
      if (line.starts_with(key)) answers.push_back(line.substr(key.size(), line.size() - key.size() - 2));
  }
  ASSERT_EQ(answers.size(), 11u);

  std::ostringstream replay;
  replay << opening(4, "o_bonus_4");
  int start = game_opens;  // the frame the current riddle's scene opens
  for (int riddle = 1; riddle <= 11; ++riddle) {
    if (riddle == 5) {  // a wrong answer first: the same riddle comes again
      const int at = tap_keys(replay, start + 360, "SALAH");
      replay << at << " tap @s_enter\n";
      start = at + 1 + 100 + 2;
    }
    const int at = tap_keys(replay, start + 360, answers[static_cast<std::size_t>(riddle - 1)]);
    replay << at << " tap @s_enter\n";
    start = at + 1 + 100 + 2;  // the verdict runs 100 frames from the release; the relay takes one
  }
  replay << start + 20 << " back\n";
  const Session round = run_replay(replay.str(), start + 10, {"--trace", "--dump-globals"});
  ASSERT_EQ(round.code, 0) << round.err;
  EXPECT_EQ(round.count({" scene r_extra_chat"}) - round.count({" scene r_extra_chat2"}), 11)
      << "every riddle answered right once";
  EXPECT_EQ(round.count({" scene r_extra_chat2"}), 1);
  EXPECT_EQ(round.count({"replay-error"}), 0);
  EXPECT_EQ(global(round, "chat"), "1") << "after the eleventh riddle comes the first";
  EXPECT_EQ(global(round, "respon"), "3") << "twelve answers: the reactions went round twice, on to the third";
  EXPECT_EQ(global(round, "jawaban"), answers.front());
  const Session left = run_replay(replay.str(), start + 25, {"--trace"});
  EXPECT_TRUE(left.has(std::to_string(start + 22) + " scene r_menu"));
}

TEST(BonusSessions, NumberLockAllFiveStagesOneWrongTryThenRoundAgainAndSpaceRestarts) {
  std::ostringstream replay;
  replay << opening(4, "o_bonus_5");
  int start = game_opens;
  for (int stage = 1; stage <= 5; ++stage) {
    const Session now = run_replay(replay.str(), start + 1, {"--dump-globals"});
    ASSERT_EQ(now.code, 0) << now.err;
    ASSERT_EQ(global(now, "yutup"), std::to_string(stage));
    int at = start + 60;
    if (stage == 3) replay << (at += 2) << " tap @o_soalangka\n";
    int shown[3] = {0, 0, 0};  // a stage starts at 0 0 0
    if (stage == 2) {          // a wrong try: the hand goes back and the dials are free again at 350
      replay << at << " tap @key1\n" << at + 2 << " tap @o_oke\n";
      shown[0] = 1;
      at += 3 + 350;
    }
    for (int dial = 1; dial <= 3; ++dial) {
      const int digit = std::stoi(global(now, "jawaban_" + std::to_string(dial)));
      for (int i = 0; i < (digit - shown[dial - 1] + 10) % 10; ++i, at += 2)
        replay << at << " tap @key" << dial << '\n';
    }
    replay << at << " tap @o_oke\n";
    start = at + 1 + 360 + 2;  // the way on runs 360 frames from the release; the relay takes one
  }
  replay << start + 30 << " space-down\n";
  const Session whole = run_replay(replay.str(), start + 32, {"--trace", "--dump-globals"});
  ASSERT_EQ(whole.code, 0) << whole.err;
  EXPECT_EQ(whole.count({" scene r_yutup2"}), 5);
  EXPECT_EQ(whole.count({"replay-error"}), 0);
  EXPECT_TRUE(whole.has(std::to_string(start) + " scene r_yutup")) << "stage 1 again";
  EXPECT_TRUE(whole.has(std::to_string(start + 30) + " restart"));
  EXPECT_TRUE(whole.has(std::to_string(start + 31) + " scene r_menu"));
  EXPECT_EQ(global(whole, "yutup"), "0") << "the restart gave every global its first value";
  EXPECT_EQ(global(whole, "highN"), "16") << "and kept the progress";
}

}  // namespace
}  // namespace taveru::testing
