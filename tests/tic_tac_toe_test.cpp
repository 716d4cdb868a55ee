// Tic-tac-toe: marks, lines, the win, the full board, the restart.
#include "bonus/tic_tac_toe.hpp"

#include <gtest/gtest.h>

#include <set>

#include "bonus/tic_lines.hpp"
#include "bonus_test_support.hpp"

namespace taveru::testing {
namespace {

GameHarness& open_board(GameHarness& h) {
  open_bonus(h, "r_tic", [](Globals& g) { g.cara = 1; });
  run_to_frame(h, 1);
  return h;
}

void play(GameHarness& h, const std::vector<std::string>& cells) {
  for (const auto& cell : cells) ASSERT_TRUE(h.tap(cell)) << cell;
}

std::vector<std::string> cells_of_line(std::string_view line) {
  std::vector<std::string> out;
  for (int c = 0; c < 9; ++c)
    for (auto l : tic::lines_of(c))
      if (l == line) out.emplace_back(tic::cell_names[static_cast<std::size_t>(c)]);
  return out;
}

bool holds_a_line(const std::set<std::string>& cells) {
  for (auto line : tic::line_names) {
    const auto need = cells_of_line(line);
    if (std::all_of(need.begin(), need.end(), [&](const std::string& c) { return cells.contains(c); })) return true;
  }
  return false;
}

// Cells off `line` for the other mark, `count` of them and holding no line of their own.
std::vector<std::string> fillers(std::string_view line, int count) {
  const auto taken = cells_of_line(line);
  std::set<std::string> chosen;
  for (auto cell : tic::cell_names) {
    const std::string c(cell);
    if (static_cast<int>(chosen.size()) == count) break;
    if (std::find(taken.begin(), taken.end(), c) != taken.end()) continue;
    chosen.insert(c);
    if (holds_a_line(chosen)) chosen.erase(c);
  }
  return {chosen.begin(), chosen.end()};
}

TEST(TicTacToe, EachOfTheSixteenLinesWinsAndOnlyOnItsLastMark) {
  for (auto line : tic::line_names) {
    for (const char mark : {'x', 'o'}) {
      TempDir dir;
      GameHarness h(dir.path());
      open_board(h);
      const auto own = cells_of_line(line);
      const auto other = fillers(line, mark == 'x' ? 2 : 3);
      // X moves first: interleave so that the winner's third mark comes last.
      std::vector<std::string> moves;
      const auto& first = mark == 'x' ? own : other;
      const auto& second = mark == 'x' ? other : own;
      for (std::size_t i = 0; i < 3; ++i) {
        if (i < first.size()) moves.push_back(first[i]);
        if (i < second.size()) moves.push_back(second[i]);
      }
      const std::string label = std::string(line) + mark;
      play(h, {moves.begin(), moves.end() - 1});
      EXPECT_EQ(h.g().menang, 0) << label;
      play(h, {moves.back()});
      EXPECT_EQ(h.g().menang, 1) << label;
      EXPECT_EQ(tic::line(h.g(), line), label + label + label);
      h.step(1);
      EXPECT_TRUE(is_shown(h, "o_menang")) << label;
    }
  }
}

TEST(TicTacToe, NinthMarkWinsOrLeavesAFullBoardWithoutAWord) {
  struct Case {
    std::vector<std::string> moves;
    double menang;
  };
  const Case cases[] = {
      {{"a11", "a22", "a33", "b2", "b1", "b3", "c2", "c1", "c3"}, 0},  // X O X / X O O / O X X
      {{"a11", "a22", "a33", "b1", "b2", "b3", "c2", "c1", "c3"}, 1},  // c3 closes the diagonal
  };
  for (const Case& c : cases) {
    TempDir dir;
    GameHarness h(dir.path());
    open_board(h);
    play(h, c.moves);
    h.step(1);
    EXPECT_EQ(h.g().menang, c.menang);
    EXPECT_EQ(is_shown(h, "o_menang"), c.menang == 1);
    for (auto cell : tic::cell_names) EXPECT_NE(h.game->first(cell)->frame, 0) << cell;
    const auto mark = trace_mark(h);
    play(h, {"a11", "b2"});
    EXPECT_EQ(trace_count(h, mark, "sound"), 0) << "a full board takes nothing";
  }
}

TEST(TicTacToe, OneMarkClosingTwoLinesWinsOnce) {
  TempDir dir;
  GameHarness h(dir.path());
  open_board(h);
  play(h, {"a22", "a11", "c2", "c3", "b1", "a33", "b3", "c1", "b2"});
  EXPECT_EQ(h.g().menang, 1);
  EXPECT_EQ(h.g().d2, "d2xd2xd2x");
  EXPECT_EQ(h.g().t2, "t2xt2xt2x");
}

TEST(TicTacToe, MarkedCellsKeepTheirMarkAndTheTurn) {
  TempDir dir;
  GameHarness h(dir.path());
  open_board(h);
  play(h, {"a11", "a11"});
  EXPECT_EQ(h.game->first("a11")->frame, 1);
  EXPECT_EQ(h.g().giliran, 1);
  EXPECT_EQ(h.g().d1, "d1x");
  play(h, {"b2"});
  EXPECT_EQ(h.game->first("b2")->frame, 2) << "the turn passed to O only now";
}

TEST(TicTacToe, AfterAWinEmptyCellsTakeNoMarkAndMakeNoSound) {
  TempDir dir;
  GameHarness h(dir.path());
  open_board(h);
  play(h, {"a11", "b1", "a22", "b2", "a33"});
  ASSERT_EQ(h.g().menang, 1);
  const auto mark = trace_mark(h);
  play(h, {"c3"});
  EXPECT_EQ(h.game->first("c3")->frame, 0);
  EXPECT_EQ(trace_count(h, mark, "sound"), 0);
}

TEST(TicTacToe, RestartAnswersOnlyAReleaseOnItAndOpensAFreshBoard) {
  TempDir dir;
  GameHarness h(dir.path());
  open_board(h);
  play(h, {"a11", "b1", "a22", "b2", "a33"});
  double x, y;
  ASSERT_TRUE(h.center_of("restart", x, y));
  h.step(1, press(x, y));
  h.step(1, release(5, 5));
  EXPECT_EQ(h.game->first("restart")->frame, 1) << "released outside: still pressed";
  h.step(30);
  EXPECT_EQ(h.game->scene_name(), "r_tic");
  const auto mark = trace_mark(h);
  h.step(1, press(x, y));
  h.step(1, release(x, y));
  EXPECT_EQ(trace_count(h, mark, "sound sound_buka_level"), 1);
  ASSERT_TRUE(h.run_until_scene("r_tic2", 16));
  ASSERT_TRUE(h.run_until_scene("r_tic", 2));
  EXPECT_EQ(h.g().menang, 0);
  EXPECT_EQ(h.g().giliran, 0);
  EXPECT_EQ(h.g().d1, "");
  run_to_frame(h, 20);
  EXPECT_TRUE(is_shown(h, "o_guru")) << "the teacher explains the new game again";
  play(h, {"c3"});
  EXPECT_EQ(h.game->first("c3")->frame, 1) << "every game starts with X";
}

}  // namespace
}  // namespace taveru::testing
