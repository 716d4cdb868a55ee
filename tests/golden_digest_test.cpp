// Golden digests of a few replays: the draw list and the trace at fixed frames must come
// out as tests/fixtures/golden/digests.txt says, so any build that gives the same values
// runs the same game (the page's check program plays the same rows with the same code).
// TAVERU_RENEW_DIGESTS=1 writes the values of this build instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "draw_digest.hpp"
#include "engine/ini_file.hpp"
#include "golden_replay.hpp"
#include "program_run.hpp"
#include "test_world.hpp"

namespace taveru::testing {
namespace {

const std::filesystem::path golden_dir = std::filesystem::path(TAVERU_TEST_FIXTURES) / "golden";

void write_progress(const TempDir& dir, int highscore) {
  if (highscore > 0) std::ofstream(dir.path() / "vn.ini") << "[score]\nhighscore=" << highscore << "\n";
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
  std::vector<std::unique_ptr<TempDir>> folders;
  const std::string why = play_checkpoints(real_game_data(), golden_dir, actual, [&] {
    folders.push_back(std::make_unique<TempDir>());
    return folders.back()->path();
  });
  ASSERT_EQ(why, "") << "a replay that broke renews nothing";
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
