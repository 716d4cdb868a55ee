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
      return std::all_of(parts.begin(), parts.end(), [&](const std::string& p) { return l.find(p) != std::string::npos; });
    });
  }
};

// Plays `moves` (replay lines whose frames count on from the game's first frame, 0) after
// opening bonus button `bonus` of chapter `chapter`, for `frames` frames after S.
Session play(int chapter, const std::string& bonus, const std::vector<std::pair<int, std::string>>& moves, int frames,
             std::initializer_list<std::string> options) {
  TempDir dir;
  std::ofstream(dir.path() / "vn.ini") << "[score]\nhighscore=16\n";
  std::ostringstream replay;
  replay << "101 tap 700 500\n480 tap @o_level" << chapter << "\n483 tap @" << bonus << "\n";
  for (const auto& [at, line] : moves) replay << game_opens + at << ' ' << line << '\n';
  std::ofstream(dir.path() / "session.txt") << replay.str();
  std::vector<std::string> args = {"--headless", "--data-dir", dir.path().string(), "--replay",
                                   (dir.path() / "session.txt").string(), "--frames",
                                   std::to_string(game_opens + frames)};
  args.insert(args.end(), options);
  std::ostringstream out, err;
  Session s;
  s.code = app::run(args, out, err);
  s.err = err.str();
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) s.out.push_back(line);
  return s;
}

std::string at(int frame, const std::string& event) { return std::to_string(game_opens + frame) + " " + event; }

TEST(BonusSessions, TicTacToeWonRestartedAndLeft) {
  const std::vector<std::pair<int, std::string>> moves = {
      {5, "tap @a11"}, {8, "tap @b1"}, {11, "tap @a22"}, {14, "tap @b2"}, {17, "tap @a33"},  // X takes row a
      {30, "tap @restart"}, {70, "tap @c3"}, {80, "back"}};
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
      {3, "tap 300 300"}, {5, "tap 300 420"}, {7, "tap 700 200"},  // two red soldiers, one blue
      {10, "tap @o_mulai_pertempuran"},
      // Two fingers in one frame: the first fires, the second meets the lock. The jump takes
      // its side from the finger that moved last, the first one.
      {20, "press 700 300 1"}, {20, "press 350 200 2"}, {21, "release 350 200 2"}, {22, "release 700 300 1"},
      {40, "tap 300 200"},  // red fires back at the blue soldier
      {60, "tap @o_ulang_pertempuran"}, {80, "back"}};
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
      {5, "press @o_sidik1 1"}, {5, "press @o_sidik2 2"},  // both players aim at once
      {10, "release @o_sidik2 2"},                         // pen 2 after five turns: 100 degrees
      {14, "release @o_sidik1 1"},                         // pen 1 after nine: 180 degrees
      {40, "tap @o_gantiarena"}, {60, "back"}};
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

}  // namespace
}  // namespace taveru::testing
