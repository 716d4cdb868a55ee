// UTF-8 counting and text layout.
#include <gtest/gtest.h>

#include "engine/text_layout.hpp"
#include "engine/utf8.hpp"
#include "test_world.hpp"

namespace taveru::testing {
namespace {

TEST(Utf8, CountsCodePointsNotBytes) {
  const std::string ellipsis = "Jadi\u2026 kita";  // "…" is three bytes and one character
  EXPECT_EQ(ellipsis.size(), 12u);
  EXPECT_EQ(utf8::length(ellipsis), 10u);
  EXPECT_EQ(utf8::at(ellipsis, 5), "\u2026");
  EXPECT_EQ(utf8::at(ellipsis, 6), " ");
  EXPECT_EQ(utf8::at(ellipsis, 11), "");
  EXPECT_TRUE(utf8::is_valid(ellipsis));
  EXPECT_FALSE(utf8::is_valid("\xE2\x80"));  // cut short
  EXPECT_FALSE(utf8::is_valid("\xC0\xAF"));  // overlong
  EXPECT_EQ(utf8::length("\xE2\x80"), 2u);   // a broken sequence counts byte by byte
}

std::vector<std::string> lines_of(const TextCmd& cmd) {
  std::vector<std::string> out;
  for (const auto& l : cmd.lines) out.push_back(l.text);
  return out;
}

TEST(TextLayout, HashBreaksLinesAndWrapFollowsTheFontWidth) {
  FixedMetrics metrics;  // 10 units a character
  struct Case {
    const char* text;
    double wrap;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"SELAMAT#Kamu berhasil", 0, {"SELAMAT", "Kamu berhasil"}},
      {"satu##dua", 0, {"satu", "", "dua"}},                                // "##" leaves an empty line
      {"aku mau ke sekolah", 80, {"aku mau", "ke", "sekolah"}},             // 70 fits, "aku mau ke" (100) does not
      {"supercalifragilistik kata", 50, {"supercalifragilistik", "kata"}},  // a long word keeps its line
      {"pas sekali", 100, {"pas sekali"}},                                  // exactly the width still fits
  };
  for (const auto& c : cases) {
    const auto cmd = layout_text(metrics, {"font", colors::white, HAlign::center, c.wrap}, 500, 100, c.text);
    EXPECT_EQ(lines_of(cmd), c.lines) << c.text;
  }
}

TEST(TextLayout, LinesAreCentredWithTheirTopsAtTheLineHeight) {
  FixedMetrics metrics;
  const auto cmd = layout_text(metrics, {"font", colors::white, HAlign::center, 0}, 500, 540, "abcd#ab");
  ASSERT_EQ(cmd.lines.size(), 2u);
  EXPECT_DOUBLE_EQ(cmd.lines[0].x, 480);
  EXPECT_DOUBLE_EQ(cmd.lines[0].y, 540);
  EXPECT_DOUBLE_EQ(cmd.lines[1].x, 490);
  EXPECT_DOUBLE_EQ(cmd.lines[1].y, 560);
  const auto left = layout_text(metrics, {"font", colors::white, HAlign::left, 0}, 500, 0, "abcd");
  EXPECT_DOUBLE_EQ(left.lines[0].x, 500);
}

}  // namespace
}  // namespace taveru::testing
