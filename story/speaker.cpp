// Speakers and their places on screen.
#include "story/speaker.hpp"

#include <array>

#include "engine/game.hpp"
#include "shell/fonts.hpp"
#include "story/story_text.hpp"

namespace taveru {

namespace {

// Episodes 1 to 6 place their speakers at fixed points.
constexpr std::array<SpeakerPlacement, 6> fixed_right = {{
    {685, 418, 280, 766, 364},
    {800, 557, 280, 715, 502},
    {786, 502, 280, 873, 445},
    {823, 535, 280, 909, 477},
    {842, 536, 280, 925, 482},
    {756, 547, 260, 837, 494},
}};
constexpr std::array<SpeakerPlacement, 6> fixed_left = {{
    {431, 310, 250, 347, 252},
    {313, 572, 250, 393, 517},
    {218, 563, 250, 134, 506},
    {186, 354, 250, 98, 300},
    {526, 456, 250, 441, 405},
    {226, 514, 250, 141, 461},
}};

// Which balloon a speaker of each side writes in.
constexpr const char* balloon_of(SpeakerSide side) { return side == SpeakerSide::left ? "o_bicara_L1" : "o_bicara_R1"; }

}  // namespace

std::optional<SpeakerPlacement> speaker_placement(SpeakerSide side, int episode, double bx, double by) {
  if (episode < 1 || episode > 15) return std::nullopt;
  if (episode <= 6) {
    const auto& table = side == SpeakerSide::left ? fixed_left : fixed_right;
    return table[static_cast<std::size_t>(episode - 1)];
  }
  const double tag_dx = side == SpeakerSide::left ? -82 : 82;
  return SpeakerPlacement{bx, by - 12, 250, bx + tag_dx, by - 64};
}

SpeakerPlacement side_remark_placement(content::Slot slot) {
  return slot == content::Slot::text_kiri ? SpeakerPlacement{430, 510, 250, 341, 456}
                                          : SpeakerPlacement{634, 399, 280, 727, 346};
}

std::string_view side_remark_tag(content::Slot slot) { return slot == content::Slot::text_kiri ? "NUR" : "ANTO"; }

std::optional<std::string_view> speaker_tag(SpeakerSide side, int episode) {
  static constexpr std::array<std::string_view, 15> left = {"MAMA", "OJEK", "AKU", "Pak BUDI", "AKU",
                                                            "AKU",  "DINDA", "AKU", "AKU", "AKU",
                                                            "AKU",  "AKU",  "AKU", "AKU", "AKU"};
  static constexpr std::array<std::string_view, 15> right = {"AKU",   "AKU",   "PUTRI", "AKU",   "PUTRI",
                                                             "ANTO",  "AKU",   "DIMAS", "AYU",   "PUTRI",
                                                             "PUTRI", "PUTRI", "PUTRI", "PUTRI", "BOS"};
  if (episode < 1 || episode > 15) return std::nullopt;
  return (side == SpeakerSide::left ? left : right)[static_cast<std::size_t>(episode - 1)];
}

void Speaker::on_create(Game& game) {
  reveal_.reset();
  // The first exchange's opener asks for the banner too, as the director does.
  if (slot_ == content::Slot::text_org) game.ads().show_banner_top();
}

void Speaker::on_step(Game& game) {
  if (side_remark() && current_episode(game) != 4) return;
  if (const std::string* line = story_text(game, slot_)) reveal_.step(*line);
}

void Speaker::on_data_reloaded(Game& game) {
  const std::string* line = story_text(game, slot_);
  reveal_.rebase(line ? *line : std::string_view());
}

void Speaker::on_draw(Game& game) {
  const int episode = current_episode(game);
  std::optional<SpeakerPlacement> place;
  std::optional<std::string_view> tag;
  if (side_remark()) {
    if (episode != 4) return;
    place = side_remark_placement(slot_);
    tag = side_remark_tag(slot_);
  } else {
    double bx = 0, by = 0;
    if (episode >= 7) {
      // The line hangs from the balloon, so it follows the balloon wherever it stands.
      Instance* balloon = game.first(balloon_of(side_));
      if (balloon == nullptr) return;
      bx = balloon->x;
      by = balloon->y;
    }
    place = speaker_placement(side_, episode, bx, by);
    tag = speaker_tag(side_, episode);
  }
  if (!place || !tag) return;
  game.draw_text({fonts::story, colors::white, HAlign::center, place->wrap}, place->line_x, place->line_y, reveal_.tek);
  game.draw_text({fonts::story, colors::white, HAlign::center, 0}, place->tag_x, place->tag_y, *tag);
}

}  // namespace taveru
