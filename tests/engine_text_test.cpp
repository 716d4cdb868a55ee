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

// The validator's edges: the last code point before the surrogates and the first after
// them, the surrogates themselves (which UTF-8 never encodes), the overlong spellings of
// each sequence length, and the top of Unicode. Each row is one code point's bytes.
TEST(Utf8, ValidatorRefusesSurrogatesOverlongsAndCodePointsPastTheTop) {
  struct Case {
    const char* what;
    std::string bytes;
    bool valid;
  };
  const Case cases[] = {
      {"U+D7FF, the last before the surrogates", "\xED\x9F\xBF", true},
      {"U+D800, the first high surrogate", "\xED\xA0\x80", false},
      {"U+DBFF, the last high surrogate", "\xED\xAF\xBF", false},
      {"U+DC00, the first low surrogate", "\xED\xB0\x80", false},
      {"U+DFFF, the last low surrogate", "\xED\xBF\xBF", false},
      {"a surrogate pair spelt as two sequences (U+1F600)", "\xED\xA0\xBD\xED\xB8\x80", false},
      {"U+E000, the first after the surrogates", "\xEE\x80\x80", true},
      {"U+FFFD", "\xEF\xBF\xBD", true},
      {"U+10000, the first of four bytes", "\xF0\x90\x80\x80", true},
      {"U+10FFFF, the top of Unicode", "\xF4\x8F\xBF\xBF", true},
      {"U+110000, one past the top", "\xF4\x90\x80\x80", false},
      {"a lead byte past F4", "\xF5\x80\x80\x80", false},
      {"'/' overlong in two bytes", "\xC0\xAF", false},
      {"U+007F overlong in two bytes", "\xC1\xBF", false},
      {"U+0080, the first of two bytes", "\xC2\x80", true},
      {"U+07FF overlong in three bytes", "\xE0\x9F\xBF", false},
      {"U+0800, the first of three bytes", "\xE0\xA0\x80", true},
      {"U+FFFF overlong in four bytes", "\xF0\x8F\xBF\xBF", false},
      {"a lone continuation byte", "\x80", false},
      {"a three-byte sequence cut short", "\xE2\x80", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf8::is_valid(c.bytes), c.valid) << c.what;
    // Inside a text the verdict is the same: the check looks at every sequence, not the first.
    EXPECT_EQ(utf8::is_valid("Veru " + c.bytes + " ok"), c.valid) << c.what << ", inside a text";
  }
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
