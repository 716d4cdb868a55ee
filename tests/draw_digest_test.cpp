// The digest's canonical text and hash, held to the written format a page-side check
// computes the same way.
#include "draw_digest.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace taveru::testing {
namespace {

TEST(DrawDigest, NumbersAreRoundedToThousandthsAndWrittenOneWay) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {512, "512"},
      {0.5, "0.5"},
      {-12.125, "-12.125"},
      {0.1 + 0.2, "0.3"},
      {1.0005, "1.001"},    // a half rounds away from zero...
      {-1.0005, "-1.001"},  // ...on both sides
      {2.0004999, "2"},
      {-0.0004, "0"},  // no minus before a zero
      {-0.0, "0"},
      {1234567.0625, "1234567.063"},
      {1e20, "1000000000000"},  // clamped
      {-std::numeric_limits<double>::infinity(), "-1000000000000"},
      {std::nan(""), "nan"},
  };
  for (const auto& c : cases) EXPECT_EQ(canonical_number(c.value), c.text) << c.value;
}

TEST(DrawDigest, HashIsFnv1a64) {
  // The published FNV-1a test vectors.
  EXPECT_EQ(fnv1a_hex(""), "cbf29ce484222325");
  EXPECT_EQ(fnv1a_hex("a"), "af63dc4c8601ec8c");
  EXPECT_EQ(fnv1a_hex("foobar"), "85944171f73967e8");
}

TEST(DrawDigest, CanonicalTextWritesEveryCommandKind) {
  DrawList list;
  list.clear_color = Color::rgb(0x102030);
  list.commands.push_back(SpriteCmd{"o_judul", 2, 512, 120.25, 1.05, -1, 90, 0.5});
  list.commands.push_back(
      TextCmd{"font_24", Color::rgb(0x3B2A1E, 128), {{"Halo \\ dunia", 10, 20, 96}, {"#\n", 0, 40, 0}}});
  list.commands.push_back(RectCmd{0, -50, 1024, 10.0001, colors::white, false, 2});
  list.commands.push_back(EllipseCmd{300, 200, 36, 24, colors::yellow, true, 1});
  const std::string expected =
      "clear 16 32 48 255\n"
      "sprite o_judul 2 512 120.25 1.05 -1 90 0.5\n"
      "text font_24 59 42 30 128\n"
      "line 10 20 96 Halo \\\\ dunia\n"
      "line 0 40 0 #\\n\n"
      "rect 0 -50 1024 10 255 255 255 255 0 2\n"
      "ellipse 300 200 36 24 255 255 0 255 1 1\n";
  EXPECT_EQ(canonical_text(list), expected);
  EXPECT_EQ(draw_list_digest(list), fnv1a_hex(expected));
  list.commands.push_back(list.commands.front());  // one command more is another digest
  EXPECT_NE(draw_list_digest(list), fnv1a_hex(expected));
}

}  // namespace
}  // namespace taveru::testing
