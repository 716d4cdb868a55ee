// The text layout cache: the same lines as the uncached layout, measured once, bounded, and
// never serving one font's widths for another.
#include "engine/text_layout_cache.hpp"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "engine/utf8.hpp"
#include "platform/sdl/sdl_fonts.hpp"
#include "test_world.hpp"

namespace taveru::testing {
namespace {

const std::string story_font = "font_agency_16";

TEST(TextLayoutCache, GivesExactlyTheUncachedLinesWithRealFonts) {
  SdlFonts fonts(real_game_data().fonts);
  TextLayoutCache cache(fonts);
  struct Case {
    std::string font;
    double wrap;
    HAlign align;
    std::string text;
  };
  const Case cases[] = {
      {story_font, 0, HAlign::center, "SELAMAT"},
      {story_font, 0, HAlign::center, "SELAMAT#Kamu berhasil menyelesaikan episode ini"},
      {story_font, 0, HAlign::center, "satu##dua"},
      {story_font, 700, HAlign::center,
       "Pagi ini aku bangun terlambat lagi, dan ibu sudah memanggil dari dapur sejak "
       "tadi, tapi aku masih saja menarik selimut sampai menutupi kepala."},
      {story_font, 250, HAlign::center, "Jadi\u2026 kamu mau ikut atau tidak\u2026?"},
      {story_font, 120, HAlign::center, "Tidak-mungkin-itu-terjadi-sekarang kata"},  // a word wider than the wrap
      {story_font, 200, HAlign::center, "dua  spasi dan spasi di akhir "},
      {story_font, 300, HAlign::left, "Rina: Ayo cepat!#Nanti kita terlambat masuk kelas pertama."},
      {"font_bonus", 200, HAlign::center, "Apa yang punya lubang tapi tetap bisa menampung air?"},
      {"font_35", 700, HAlign::center, "SELAMAT!#Kamu berhasil menyelesaikan episode ini"},
      {story_font, 300, HAlign::center, ""},
  };
  for (const Case& c : cases) {
    const TextStyle style{c.font, colors::white, c.align, c.wrap};
    const TextCmd uncached = layout_text(fonts, style, 500, 120, c.text);
    EXPECT_EQ(cache.layout(style, 500, 120, c.text), uncached) << c.text;  // laid out now
    EXPECT_EQ(cache.layout(style, 500, 120, c.text), uncached) << c.text;  // from the cache
    // The cache keeps lines, not positions: the same text elsewhere lands elsewhere.
    EXPECT_EQ(cache.layout(style, 37.25, 410.5, c.text), layout_text(fonts, style, 37.25, 410.5, c.text)) << c.text;
  }
}

TEST(TextLayoutCache, EveryContentTextMatchesTheUncachedLayout) {
  const auto& data = real_game_data();
  SdlFonts fonts(data.fonts);
  TextLayoutCache cache(fonts);
  const TextStyle style{story_font, colors::white, HAlign::center, 330};
  for (const auto& e : data.content.table.entries()) {
    EXPECT_EQ(cache.layout(style, 0, 0, e.text), layout_text(fonts, style, 0, 0, e.text)) << e.text;
  }
}

TEST(TextLayoutCache, ATypewriterFrameMeasuresOnlyTheGrowingRun) {
  SdlFonts fonts(real_game_data().fonts);
  TextLayoutCache cache(fonts);
  const std::string text = "Ibu: Sudah jam tujuh\u2026 cepat turun!#Sarapanmu sudah dingin dari tadi, Nak.";
  const TextStyle style{story_font, colors::white, HAlign::center, 160};
  for (std::size_t n = 0; n <= utf8::length(text); ++n) {
    const std::string shown(utf8::prefix(text, n));  // as a typewriter has revealed it
    const std::size_t before = cache.measurements();
    EXPECT_EQ(cache.layout(style, 500, 540, shown), layout_text(fonts, style, 500, 540, shown)) << shown;
    // The run that ends in the new character; a second one when that word moved down a line.
    EXPECT_LE(cache.measurements() - before, 2u) << shown;
  }
  // A frame in which nothing changed measures nothing.
  const std::size_t before = cache.measurements();
  cache.layout(style, 500, 540, text);
  EXPECT_EQ(cache.measurements(), before);
}

// Metrics whose widths depend on a size, as a font's do; the identity names the size.
class SizedMetrics final : public FontMetrics {
 public:
  void set_size(double per_character) {
    per_character_ = per_character;
    identity_ = "size " + std::to_string(per_character);
  }
  double text_width(std::string_view, std::string_view text) override {
    return per_character_ * static_cast<double>(utf8::length(text));
  }
  double line_height(std::string_view) override { return 2 * per_character_; }
  std::string_view identity(std::string_view) override { return identity_; }

 private:
  double per_character_ = 10;
  std::string identity_ = "size 10";
};

// Ten units a character, except "fi", which is drawn as one glyph five units wide.
class LigatureMetrics final : public FontMetrics {
 public:
  double text_width(std::string_view, std::string_view text) override {
    double width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const bool ligature = text.compare(i, 2, "fi") == 0;
      width += ligature ? 5 : 10;
      if (ligature) ++i;
    }
    return width;
  }
  double line_height(std::string_view) override { return 20; }
};

TEST(TextLayoutCache, EveryTypedPrefixBreaksAsTheWholeLayoutWould) {
  // A typewriter frame reuses the widths of the frame before, so every frame must still
  // break as the whole layout does: a cut word that fits now and moves down later, a word
  // wider than the wrap, double and trailing spaces, "#" breaks, two texts typed in turns.
  SizedMetrics metrics;
  struct Case {
    double wrap;
    std::string text;
  };
  const Case cases[] = {
      {80, "aku mau ke sekolahan besok pagi"},
      {60, "a panjangsekalikatanya b cc ddd"},
      {70, "dua  spasi   tiga  di akhir  "},
      {90, "baris satu#baris dua yang panjang##akhir# "},
      {0, "tanpa batas#tetap dipecah di pagar"},
      {40, "x xxxxx x xxxx"},
      {300, "Halo!# Apa kabar"},  // a paragraph that begins with a space
      {90, "satu#  dua tiga"},
      {40, "aaaa  b cc"},  // a break inside a run of spaces
  };
  const auto type_every_prefix = [](FontMetrics& m, const Case& c) {
    TextLayoutCache cache(m);
    const TextStyle style{"font", colors::white, HAlign::center, c.wrap};
    for (std::size_t n = 0; n <= c.text.size(); ++n) {
      const std::string shown = c.text.substr(0, n);
      EXPECT_EQ(cache.layout(style, 50, 10, shown), layout_text(m, style, 50, 10, shown)) << "[" << shown << "]";
    }
  };
  for (const Case& c : cases) type_every_prefix(metrics, c);
  // With a ligature a longer word can be narrower: "bf" does not fit after "aa", "bfi" does.
  LigatureMetrics ligatures;
  type_every_prefix(ligatures, {45, "aa bfi cc"});
  // Two texts typed in turns, and a text that shrank (a new line started), in one cache.
  TextLayoutCache cache(metrics);
  const TextStyle narrow{"font", colors::white, HAlign::center, 50};
  const TextStyle wide{"font", colors::white, HAlign::left, 120};
  const std::string first = "ini kalimat yang pertama", second = "dan ini kalimat kedua yang lebih panjang";
  for (std::size_t n = 0; n <= second.size(); ++n) {
    const std::string a = first.substr(0, n), b = second.substr(0, n);
    EXPECT_EQ(cache.layout(narrow, 0, 0, a), layout_text(metrics, narrow, 0, 0, a)) << a;
    EXPECT_EQ(cache.layout(wide, 0, 0, b), layout_text(metrics, wide, 0, 0, b)) << b;
    EXPECT_EQ(cache.layout(narrow, 0, 0, b), layout_text(metrics, narrow, 0, 0, b)) << b;
  }
  EXPECT_EQ(cache.layout(narrow, 0, 0, "ini"), layout_text(metrics, narrow, 0, 0, "ini"));
}

TEST(TextLayoutCache, RandomTypedTextsBreakAsTheWholeLayoutWould) {
  // Short texts of letters, ligature pairs, runs of spaces and "#", typed a character at a
  // time at several wraps: the places a hand-made table can miss (a paragraph that begins
  // with a space, a break inside a run of spaces).
  std::mt19937 random(20261225);
  const std::string alphabet = "aaif  #";
  SizedMetrics sized;
  LigatureMetrics ligatures;
  for (int round = 0; round < 400; ++round) {
    std::string text(1 + random() % 24, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    FontMetrics& metrics = round % 2 == 0 ? static_cast<FontMetrics&>(sized) : ligatures;
    const TextStyle style{"font", colors::white, HAlign::center, std::array{0.0, 30.0, 45.0, 70.0}[random() % 4]};
    TextLayoutCache cache(metrics);
    for (std::size_t n = 0; n <= text.size(); ++n) {
      const std::string shown = text.substr(0, n);
      ASSERT_EQ(cache.layout(style, 0, 0, shown), layout_text(metrics, style, 0, 0, shown))
          << "[" << shown << "] of [" << text << "] at " << style.wrap_width;
    }
  }
}

TEST(TextLayoutCache, ANewFontSizeIsMeasuredAfresh) {
  SizedMetrics metrics;
  TextLayoutCache cache(metrics);
  const TextStyle style{"font", colors::white, HAlign::center, 80};
  const std::string text = "aku mau ke sekolah";
  EXPECT_EQ(cache.layout(style, 0, 0, text).lines.size(), 3u);  // "aku mau", "ke", "sekolah"
  metrics.set_size(7);                                          // another size: every width changes
  const TextCmd resized = cache.layout(style, 0, 0, text);
  EXPECT_EQ(resized, layout_text(metrics, style, 0, 0, text));
  EXPECT_EQ(resized.lines.size(), 2u);  // "aku mau ke" fits 80 units now
}

TEST(TextLayoutCache, StaysWithinItsBoundsAndStaysRight) {
  FixedMetrics metrics;
  TextLayoutCache cache(metrics, 4, 8);
  const TextStyle style{"font", colors::white, HAlign::center, 60};
  for (int i = 0; i < 50; ++i) {
    const std::string text = "kata " + std::to_string(i) + " lagi dan lagi";
    EXPECT_EQ(cache.layout(style, 0, 0, text), layout_text(metrics, style, 0, 0, text)) << text;
  }
  // The first text was dropped long ago, so it is measured again.
  const std::size_t before = cache.measurements();
  cache.layout(style, 0, 0, "kata 0 lagi dan lagi");
  EXPECT_GT(cache.measurements(), before);
}

TEST(TextLayoutCache, AfterClearingItMeasuresAfreshAndStaysRight) {
  FixedMetrics metrics;
  TextLayoutCache cache(metrics);
  const TextStyle style{"font", colors::white, HAlign::center, 60};
  const std::string text = "kata demi kata#baris baru";
  const TextCmd first = cache.layout(style, 10, 20, text);
  const std::size_t measured = cache.measurements();
  cache.clear();
  EXPECT_EQ(cache.layout(style, 10, 20, text), first);
  EXPECT_EQ(cache.measurements(), 2 * measured);
}

}  // namespace
}  // namespace taveru::testing
