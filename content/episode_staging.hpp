// How each episode is staged, in one table: its scene, its two speakers (name tag and
// where they write), the portraits whose faces follow the choices, which texts an ending
// shows and how its scene closes, the figures the director keeps in or out, the side
// remarks, and the episode-bound rules of its texts. The content checks, the director, the
// speakers and the portraits all read it, so a fact about an episode is written once.
// What each scene code pictures (`sprite` / `sprite_at` in the scene layouts) stays there.
//
// The table sits beside the texts it describes: the checks read it within content/, and
// story/ already reads content/, so no folder gains a dependency. It knows the choice tree
// only through the code lists content/ already uses.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "content/choice_tree.hpp"

namespace taveru::content {

inline constexpr int episode_count = 15;
inline constexpr int chapter_count = 4;

// A chapter is a run of episodes, one button each in its row of chapter select.
struct Chapter {
  int first_episode;
  int episodes;
};
inline constexpr std::array<Chapter, chapter_count> chapters = {{{1, 5}, {6, 5}, {11, 3}, {14, 2}}};

constexpr bool chapters_cover_every_episode() {
  int next = 1;
  for (const Chapter& c : chapters) {
    if (c.first_episode != next || c.episodes < 1) return false;
    next += c.episodes;
  }
  return next == episode_count + 1;
}
static_assert(chapters_cover_every_episode(), "the chapters run through every episode once, in order");

// A handful of scene codes, written out where the table needs them.
class Codes {
 public:
  constexpr Codes() = default;
  constexpr Codes(std::initializer_list<int> codes) {
    for (int c : codes) add(c);
  }
  template <std::size_t N>
  constexpr explicit Codes(const std::array<int, N>& codes) {
    for (int c : codes) add(c);
  }

  constexpr bool has(int code) const {
    for (std::size_t i = 0; i < count_; ++i)
      if (list_[i] == code) return true;
    return false;
  }
  constexpr bool empty() const { return count_ == 0; }
  constexpr const int* begin() const { return list_.data(); }
  constexpr const int* end() const { return list_.data() + count_; }

  constexpr Codes with(const Codes& more) const {
    Codes out = *this;
    for (int c : more) out.add(c);
    return out;
  }
  constexpr Codes without(const Codes& less) const {
    Codes out;
    for (int c : *this)
      if (!less.has(c)) out.add(c);
    return out;
  }

 private:
  constexpr void add(int code) {
    if (has(code) || count_ == list_.size()) return;
    list_[count_++] = code;
  }
  std::array<int, story::all_codes.size()> list_{};
  std::size_t count_ = 0;
};

inline constexpr Codes every_ending = Codes(story::losing_codes).with(Codes(story::winning_codes));

// Where a speaker writes its line and its name tag.
struct SpeakerPlacement {
  double line_x, line_y;  // centre x and top of the first line
  double wrap;            // wrap width
  double tag_x, tag_y;    // centre x and top of the name tag
};

// One of an episode's two speakers: its tag, and its fixed place on screen, or nothing
// when it writes in its balloon wherever the balloon stands.
struct SpeakerStage {
  std::string_view tag;
  std::optional<SpeakerPlacement> fixed;
};

// The expression a portrait shows at each scene code.
enum class ExpressionTable { a, b, c, neutral };

// A portrait whose face follows the story in this episode; an empty name is no entry.
struct PortraitMood {
  std::string_view portrait;
  ExpressionTable table = ExpressionTable::neutral;
};

// How far an ending scene plays before it closes: the first exchange's opening line, the
// whole first exchange, or both exchanges.
enum class EndingPlays { first_line, first_exchange, both_exchanges };

struct EndingClose {
  EndingPlays plays = EndingPlays::first_exchange;
  int frame = 0;  // scene frame in which the ending timer runs out
};

// How the endings of an episode close: `usual` for each ending, `early_loss` for the
// first-pick losses 11 12 13, and up to three codes of their own (code 0: no entry).
struct EndingCloses {
  EndingClose usual;
  EndingClose early_loss;
  struct Own {
    int code = 0;
    EndingClose close;
  };
  std::array<Own, 3> own{};
};

inline constexpr Codes early_losses = {11, 12, 13};

// Which of the texts after an ending's opening line it holds; the opening line and the
// narration are always there.
struct EndingTexts {
  Codes text_ku;
  Codes text_org2;
  Codes text_ku2;
};

// A figure group the director shows or hides by scene code; at any other code the
// figures stand as the scene lays them out.
struct FigureCue {
  std::array<std::string_view, 6> types{};  // empty names are no entry
  Codes shown_at_open;
  Codes hidden_at_open;
  Codes kept_away;                      // hidden at open and again every frame
  bool enters_with_first_line = false;  // shown as the first line is spoken...
  Codes not_with_first_line;            // ...except at these codes
};

// The two side speakers who speak only in some episodes, in balloons of their own.
struct SideRemarks {
  Codes shared;                 // each side repeats one remark word for word at these codes...
  Codes own;                    // ...and speaks one of its own at these
  int left_frame, right_frame;  // scene frames at which the left and right remarks come in
  SpeakerPlacement left, right;
  std::string_view left_tag, right_tag;
};

// The narration's line breaks: '#' is refused except at `at`, where the narration holds
// exactly one, either a plain line break or, doubled, an empty line before a short note.
struct NarrationBreaks {
  enum Kind { none, line_break, note_after_empty_line } kind = none;
  Codes at;
};

struct EpisodeStaging {
  std::string_view scene;
  SpeakerStage left, right;
  std::array<PortraitMood, 4> portraits{};
  EndingCloses closes;
  EndingTexts ending_texts;
  std::array<FigureCue, 1> figures{};
  std::optional<SideRemarks> side_remarks;
  NarrationBreaks narration_breaks;
  bool trails_off = false;  // one text_org and one pil_b end in an ellipsis, nothing else does
};

namespace staging_rows {

using enum ExpressionTable;
using enum EndingPlays;

constexpr SpeakerStage fixed(std::string_view tag, SpeakerPlacement place) { return {tag, place}; }
constexpr SpeakerStage in_balloon(std::string_view tag) { return {tag, std::nullopt}; }

constexpr PortraitMood untile_mood = {"omw_untile2", a};
constexpr EndingCloses usual_closes = {{first_exchange, 450}, {first_exchange, 460}, {}};
constexpr EndingCloses first_line_closes = {{first_line, 400}, {first_line, 400}, {}};
constexpr EndingTexts one_exchange_texts = {every_ending, {}, {}};
constexpr EndingTexts opening_line_only = {{}, {}, {}};

constexpr EpisodeStaging row(std::string_view scene, SpeakerStage left, SpeakerStage right,
                             std::array<PortraitMood, 4> portraits) {
  return {scene, left, right, portraits, usual_closes, one_exchange_texts, {}, std::nullopt, {}, false};
}

constexpr std::array<EpisodeStaging, episode_count> make() {
  std::array<EpisodeStaging, episode_count> t = {
      row("r_kamar", fixed("MAMA", {431, 310, 250, 347, 252}), fixed("AKU", {685, 418, 280, 766, 364}),
          {untile_mood, {"omw_mama", b}}),
      row("r_kota", fixed("OJEK", {313, 572, 250, 393, 517}), fixed("AKU", {800, 557, 280, 715, 502}),
          {untile_mood, {"omw_ojek", b}}),
      row("r_taman", fixed("AKU", {218, 563, 250, 134, 506}), fixed("PUTRI", {786, 502, 280, 873, 445}),
          {untile_mood, {"omw_putri", c}}),
      row("r_kelas", fixed("Pak BUDI", {186, 354, 250, 98, 300}), fixed("AKU", {823, 535, 280, 909, 477}),
          {untile_mood, {"omw_anto", b}, {"omw_guru", b}, {"omw_nur", b}}),
      row("r_kantin", fixed("AKU", {526, 456, 250, 441, 405}), fixed("PUTRI", {842, 536, 280, 925, 482}),
          {untile_mood, {"omw_putri", b}, {"omw_anto", neutral}, {"omw_guru", neutral}}),
      row("r_kuliah_1", fixed("AKU", {226, 514, 250, 141, 461}), fixed("ANTO", {756, 547, 260, 837, 494}),
          {untile_mood, {"omw_putri", b}, {"omw_anto", b}}),
      row("r_kuliah_2", in_balloon("DINDA"), in_balloon("AKU"), {untile_mood, {"omw_putri", b}, {"omw_dinda", b}}),
      row("r_kuliah_3", in_balloon("AKU"), in_balloon("DIMAS"), {untile_mood, {"omw_putri", b}, {"omw_dimas", b}}),
      row("r_kuliah_4", in_balloon("AKU"), in_balloon("AYU"), {untile_mood, {"omw_putri", b}, {"omw_ayu", b}}),
      row("r_kuliah_5", in_balloon("AKU"), in_balloon("PUTRI"), {untile_mood, {"omw_putri", b}}),
      row("r_hati_1", in_balloon("AKU"), in_balloon("PUTRI"), {untile_mood, {"omw_putri", b}}),
      row("r_hati_2", in_balloon("AKU"), in_balloon("PUTRI"), {untile_mood, {"omw_putri", b}}),
      row("r_hati_3", in_balloon("AKU"), in_balloon("PUTRI"), {untile_mood, {"omw_putri", b}}),
      row("r_sukses_1", in_balloon("AKU"), in_balloon("PUTRI"), {untile_mood, {"omw_putri", b}}),
      row("r_sukses_2", in_balloon("AKU"), in_balloon("BOS"), {untile_mood, {"omw_putri", b}, {"omw_bos", b}}),
  };
  auto& e1 = t[0];
  e1.closes = first_line_closes;
  e1.ending_texts = opening_line_only;
  // Mama is in the room once the talk has moved on, and comes in with the first line.
  e1.figures[0] = {.types = {"o_mama", "omw_mama"},
                   .shown_at_open = {21, 22, 23, 31, 33, 211, 212, 221, 222, 321, 322, 323},
                   .hidden_at_open = {0, 1, 2, 3, 32},
                   .enters_with_first_line = true,
                   .not_with_first_line = {0, 1, 3}};
  e1.narration_breaks = {NarrationBreaks::note_after_empty_line, {0, 11, 12}};

  auto& e2 = t[1];
  e2.closes = first_line_closes;
  e2.ending_texts = opening_line_only;

  auto& e3 = t[2];
  e3.closes = first_line_closes;
  e3.closes.own = {{{222, {both_exchanges, 620}}, {323, {both_exchanges, 620}}}};
  e3.ending_texts = {.text_ku = {221, 222, 323}, .text_org2 = {222, 323}, .text_ku2 = {222, 323}};
  e3.narration_breaks = {NarrationBreaks::line_break, {0, 211, 212}};

  auto& e4 = t[3];
  // The classmates stay away at the start of the tree and its first-pick losses.
  e4.figures[0] = {.types = {"o_untile", "omw_untile2", "o_anto", "omw_anto", "o_nur", "omw_nur"},
                   .kept_away = {0, 1, 2, 3, 11, 12, 13}};
  // Both remarks are read before the episode's endings close at 450.
  e4.side_remarks = SideRemarks{.shared = {23, 31, 33, 211, 212, 322},
                                .own = {222, 323},
                                .left_frame = 330,
                                .right_frame = 380,
                                .left = {430, 510, 250, 341, 456},
                                .right = {634, 399, 280, 727, 346},
                                .left_tag = "NUR",
                                .right_tag = "ANTO"};

  auto& e5 = t[4];
  e5.closes.own = {{{222, {both_exchanges, 650}}, {323, {first_line, 400}}, {321, {first_line, 350}}}};
  e5.ending_texts = {.text_ku = every_ending.without({321, 323}), .text_org2 = {222}, .text_ku2 = {222}};

  auto& e12 = t[11];
  e12.ending_texts = {.text_ku = every_ending, .text_org2 = {323}, .text_ku2 = {222, 323}};

  auto& e13 = t[12];
  e13.ending_texts = {.text_ku = every_ending, .text_org2 = {222, 323}, .text_ku2 = {222, 323}};
  e13.trails_off = true;
  return t;
}

}  // namespace staging_rows

inline constexpr std::array<EpisodeStaging, episode_count> episode_staging_table = staging_rows::make();

// The staging of `episode` (1 to episode_count), or nullptr.
constexpr const EpisodeStaging* staging_of(int episode) {
  if (episode < 1 || episode > episode_count) return nullptr;
  return &episode_staging_table[static_cast<std::size_t>(episode - 1)];
}

// Whether `episode` has side speakers.
constexpr bool has_side_remarks(int episode) {
  const EpisodeStaging* staging = staging_of(episode);
  return staging != nullptr && staging->side_remarks.has_value();
}

// How the ending `code` of a staged episode closes.
constexpr EndingClose ending_close(const EpisodeStaging& staging, int code) {
  for (const auto& own : staging.closes.own)
    if (own.code != 0 && own.code == code) return own.close;
  return early_losses.has(code) ? staging.closes.early_loss : staging.closes.usual;
}

// The episode whose lines trail off, for the rule's wording; 0 when none does.
constexpr int trailing_off_episode() {
  for (int e = 1; e <= episode_count; ++e)
    if (staging_of(e)->trails_off) return e;
  return 0;
}

}  // namespace taveru::content
