// Golden digests of a few replays: the draw list and the trace at fixed frames must come
// out as tests/fixtures/golden/digests.txt says, so any build that gives the same values
// runs the same game. TAVERU_RENEW_DIGESTS=1 writes the values of this build instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/replay.hpp"
#include "draw_digest.hpp"
#include "engine/ini_file.hpp"
#include "program_run.hpp"
#include "test_world.hpp"

namespace taveru::testing {
namespace {

const std::filesystem::path golden_dir = std::filesystem::path(TAVERU_TEST_FIXTURES) / "golden";

// One row of digests.txt; `line` is where it stands in the file.
struct Checkpoint {
  std::size_t line = 0;
  std::string replay;
  int highscore = 0, frame = 0;
  std::string draw, trace;
};

std::vector<Checkpoint> read_checkpoints(const std::vector<std::string>& file) {
  std::vector<Checkpoint> rows;
  for (std::size_t i = 0; i < file.size(); ++i) {
    if (file[i].empty() || file[i][0] == '#') continue;
    Checkpoint c;
    c.line = i;
    std::istringstream(file[i]) >> c.replay >> c.highscore >> c.frame >> c.draw >> c.trace;
    rows.push_back(c);
  }
  return rows;
}

void write_progress(const TempDir& dir, int highscore) {
  if (highscore > 0) std::ofstream(dir.path() / "vn.ini") << "[score]\nhighscore=" << highscore << "\n";
}

// Plays `replay` from launch on a vn.ini holding `highscore`, and fills in the digests of
// each of its checkpoints.
void play(const std::string& replay, int highscore, std::vector<Checkpoint*> points) {
  std::sort(points.begin(), points.end(), [](const Checkpoint* a, const Checkpoint* b) { return a->frame < b->frame; });
  TempDir dir;
  write_progress(dir, highscore);
  auto parsed = app::Replay::parse(read_file(golden_dir / replay).value_or(""));
  ASSERT_TRUE(std::holds_alternative<app::Replay>(parsed)) << replay << ": " << std::get<std::string>(parsed);
  app::Replay& input = std::get<app::Replay>(parsed);
  GameHarness h(dir.path());
  for (Checkpoint* point : points) {
    while (h.game->running() && h.game->frame() < point->frame) {
      const int frame = h.game->frame() + 1;
      h.game->step_frame(input.input_for(frame, *h.game));
    }
    ASSERT_EQ(h.game->frame(), point->frame) << replay << ": the game ended before frame " << point->frame;
    for (const auto& line : h.game->trace().lines())
      ASSERT_EQ(line.find("replay-error"), std::string::npos) << replay << ": " << line;
    point->draw = draw_list_digest(h.game->draw_list());
    point->trace = trace_digest(h.game->trace().lines());
  }
}

std::string row_text(const Checkpoint& c) {
  char text[160];
  std::snprintf(text, sizeof text, "%-20s %-3d %-4d %s %s", c.replay.c_str(), c.highscore, c.frame, c.draw.c_str(),
                c.trace.c_str());
  return text;
}

TEST(GoldenDigests, ReplaysDrawAndTraceWhatTheGoldenFileHolds) {
  const auto file = lines(read_file(golden_dir / "digests.txt").value_or(""));
  const std::vector<Checkpoint> golden = read_checkpoints(file);
  ASSERT_FALSE(golden.empty()) << "no checkpoints in " << (golden_dir / "digests.txt");
  std::vector<Checkpoint> actual = golden;
  std::vector<std::pair<std::string, int>> runs;
  for (const auto& c : actual)
    if (std::find(runs.begin(), runs.end(), std::pair{c.replay, c.highscore}) == runs.end())
      runs.emplace_back(c.replay, c.highscore);
  for (const auto& [replay, highscore] : runs) {
    std::vector<Checkpoint*> points;
    for (auto& c : actual)
      if (c.replay == replay && c.highscore == highscore) points.push_back(&c);
    play(replay, highscore, points);
    if (HasFatalFailure()) return;  // a replay that broke renews nothing
  }
  if (std::getenv("TAVERU_RENEW_DIGESTS") != nullptr) {
    std::vector<std::string> renewed = file;
    for (const auto& c : actual) renewed[c.line] = row_text(c);
    std::ofstream out(golden_dir / "digests.txt", std::ios::trunc);
    for (const auto& line : renewed) out << line << '\n';
    GTEST_SKIP() << "renewed " << (golden_dir / "digests.txt");
  }
  for (std::size_t i = 0; i < golden.size(); ++i) {
    EXPECT_EQ(actual[i].draw, golden[i].draw) << golden[i].replay << " frame " << golden[i].frame << ": draw list";
    EXPECT_EQ(actual[i].trace, golden[i].trace) << golden[i].replay << " frame " << golden[i].frame << ": trace";
  }
}

// The program itself, headless with its real fonts, prints the same trace up to each
// replay's last checkpoint: the harness's loop and the program's agree, and the trace does
// not hang on how text is measured.
TEST(GoldenDigests, TheProgramTracesEachReplayAsTheGoldenFileHolds) {
  std::vector<Checkpoint> last;
  for (const auto& c : read_checkpoints(lines(read_file(golden_dir / "digests.txt").value_or("")))) {
    auto same = std::find_if(last.begin(), last.end(),
                             [&](const Checkpoint& l) { return l.replay == c.replay && l.highscore == c.highscore; });
    if (same == last.end())
      last.push_back(c);
    else if (c.frame > same->frame)
      *same = c;
  }
  ASSERT_FALSE(last.empty());
  for (const auto& c : last) {
    TempDir dir;
    write_progress(dir, c.highscore);
    const Outcome run = invoke({"--headless", "--data-dir", dir.path().string(), "--replay",
                                (golden_dir / c.replay).string(), "--trace", "--frames", std::to_string(c.frame)});
    ASSERT_EQ(run.code, 0) << c.replay << ": " << run.err;
    EXPECT_EQ(trace_digest(lines(run.out)), c.trace) << c.replay << " frame " << c.frame;
  }
}

}  // namespace
}  // namespace taveru::testing
