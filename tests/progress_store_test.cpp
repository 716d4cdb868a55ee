// The progress store against real files: fresh installs, saved values, broken files,
// folders that cannot be written, and replacement that never loses the old file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/ini_file.hpp"
#include "progress/progress_file.hpp"
#include "test_world.hpp"

namespace taveru::testing {
namespace {

std::string read(const std::filesystem::path& p) { return read_file(p).value_or("<unreadable>"); }
void write(const std::filesystem::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

int saves(const Game& g) {
  int n = 0;
  for (const auto& line : const_cast<Game&>(g).trace().lines()) n += line.find(" save ") != std::string::npos;
  return n;
}

TEST(ProgressStore, FreshInstallCreatesAnEmptyFileAndStaysAtZero) {
  TempDir dir;
  GameHarness h(dir.path());
  h.step(60);
  EXPECT_EQ(h.g().highN, 0);
  EXPECT_EQ(read(dir.path() / "vn.ini"), "");
  EXPECT_EQ(saves(*h.game), 0);
}

TEST(ProgressStore, SavedValueIsLoadedAndWrittenBackOnceOnTheFirstFrame) {
  TempDir dir;
  write(dir.path() / "vn.ini", "[score]\nhighscore=5\n");
  GameHarness h(dir.path());
  EXPECT_EQ(h.g().highN, 0);  // raised on the store's first frame, not at creation
  h.step(30);
  EXPECT_EQ(h.g().highN, 5);
  EXPECT_EQ(read_highscore(read(dir.path() / "vn.ini")), 5);
  const auto& trace = h.game->trace().lines();
  EXPECT_NE(std::find(trace.begin(), trace.end(), "1 save highscore=5"), trace.end());
  EXPECT_EQ(saves(*h.game), 1);
}

TEST(ProgressStore, RisingCandidateIsSavedOnTheNextFrameAndLowerOnesAreIgnored) {
  TempDir dir;
  write(dir.path() / "vn.ini", "[score]\nhighscore=3\n[extra]\nkeep=yes\n");
  GameHarness h(dir.path());
  h.step(1);
  h.g().skorN = 2;  // an older episode won: nothing changes
  h.step(1);
  EXPECT_EQ(h.g().highN, 3);
  EXPECT_EQ(saves(*h.game), 1);
  h.g().skorN = 4;  // the newest open episode won
  h.step(1);
  EXPECT_EQ(h.g().highN, 4);
  EXPECT_EQ(saves(*h.game), 2);
  const auto doc = parse_ini(read(dir.path() / "vn.ini"));
  EXPECT_EQ(doc.get("score", "highscore"), "4");
  EXPECT_EQ(doc.get("extra", "keep"), "yes");  // other contents survive a save
}

TEST(ProgressStore, BrokenFilesReadAsTheirNumberOrZeroAndNeverCrash) {
  struct Case {
    const char* name;
    std::string text;
    double high_after_first_frame;
  };
  const Case cases[] = {
      {"empty file", "", 0},
      {"section without key", "[score]\n", 0},
      {"key in another section", "[other]\nhighscore=9\n", 0},
      {"not a number", "[score]\nhighscore=lima\n", 0},
      {"number with junk", "[score]\nhighscore=5abc\n", 0},
      {"empty value", "[score]\nhighscore=\n", 0},
      {"hex is not decimal", "[score]\nhighscore=0x10\n", 0},
      {"infinite", "[score]\nhighscore=1e999\n", 0},
      {"huge but finite, kept as it is", "[score]\nhighscore=99999999999999999999\n", 1e20},
      {"negative stays below zero progress", "[score]\nhighscore=-3\n", 0},
      {"fraction", "[score]\nhighscore=2.5\n", 2.5},
      {"spaces around", "[score]\nhighscore =  12  \n", 12},
      {"binary",
       std::string("\x7F"
                   "ELF\0\x01\x02[score]\nhighscore=3",
                   22),
       0},
      {"garbage lines around", "%%%\n[score]\n???\nhighscore=7\n", 7},
  };
  for (const auto& c : cases) {
    TempDir dir;
    write(dir.path() / "vn.ini", c.text);
    GameHarness h(dir.path());
    h.step(2);
    EXPECT_EQ(h.g().highN, c.high_after_first_frame) << c.name;
  }
}

TEST(ProgressStore, UnusableStorageKeepsProgressInMemory) {
  TempDir dir;
  // vn.ini is a folder: it cannot be read or replaced.
  std::filesystem::create_directory(dir.path() / "vn.ini");
  {
    GameHarness h(dir.path());
    h.step(1);
    h.g().skorN = 2;
    h.step(1);
    EXPECT_EQ(h.g().highN, 2);
    EXPECT_EQ(saves(*h.game), 0);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "vn.ini"));
  }
  // The storage folder lies under a plain file: nothing can be created there.
  write(dir.path() / "plain", "x");
  GameHarness h(dir.path() / "plain" / "sub");
  h.step(1);
  h.g().skorN = 6;
  h.step(1);
  EXPECT_EQ(h.g().highN, 6);
  EXPECT_EQ(saves(*h.game), 0);
}

TEST(ProgressStore, FailedWriteLeavesTheOldFileWhole) {
  TempDir dir;
  const auto file = dir.path() / "vn.ini";
  write(file, "[score]\nhighscore=4\n");
  EXPECT_FALSE(write_file_atomically(dir.path() / "missing" / "vn.ini", "x"));
  // Block the temporary file's name with a folder so the write cannot start.
  std::filesystem::create_directory(file.string() + ".tmp-" + std::to_string(::getpid()));
  std::string why;
  EXPECT_FALSE(write_file_atomically(file, "[score]\nhighscore=5\n", &why));
  EXPECT_FALSE(why.empty());
  EXPECT_EQ(read(file), "[score]\nhighscore=4\n");
  EXPECT_TRUE(write_file_atomically(dir.path() / "other.ini", "[score]\nhighscore=5\n"));
  EXPECT_EQ(read(dir.path() / "other.ini"), "[score]\nhighscore=5\n");
}

TEST(ProgressFile, WhatIsWrittenReadsBack) {
  for (const double v : {0.0, 1.0, 16.0, 2.5, 1e20}) {
    EXPECT_EQ(read_highscore(write_highscore("", v)), v);
    EXPECT_EQ(read_highscore(write_highscore("[score]\nhighscore=1\n", v)), v);
  }
  EXPECT_EQ(write_highscore("", 5), "[score]\nhighscore=5\n");
}

}  // namespace
}  // namespace taveru::testing
