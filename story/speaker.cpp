// Speakers and their places on screen.
#include "story/speaker.hpp"

#include "engine/game.hpp"
#include "shell/ad_calls.hpp"
#include "shell/fonts.hpp"
#include "story/story_text.hpp"

namespace taveru {

namespace {

// Which balloon a speaker of each side writes in.
constexpr const char* balloon_of(SpeakerSide side) { return side == SpeakerSide::left ? "o_bicara_L1" : "o_bicara_R1"; }

const content::SpeakerStage* speaker_stage(SpeakerSide side, int episode) {
  const auto* staging = content::staging_of(episode);
  if (staging == nullptr) return nullptr;
  return side == SpeakerSide::left ? &staging->left : &staging->right;
}

const content::SideRemarks* side_remarks(int episode) {
  const auto* staging = content::staging_of(episode);
  return staging != nullptr && staging->side_remarks ? &*staging->side_remarks : nullptr;
}

}  // namespace

bool writes_in_balloon(SpeakerSide side, int episode) {
  const auto* stage = speaker_stage(side, episode);
  return stage != nullptr && !stage->fixed;
}

std::optional<SpeakerPlacement> speaker_placement(SpeakerSide side, int episode, double bx, double by) {
  const auto* stage = speaker_stage(side, episode);
  if (stage == nullptr) return std::nullopt;
  if (stage->fixed) return stage->fixed;
  const double tag_dx = side == SpeakerSide::left ? -82 : 82;
  return SpeakerPlacement{bx, by - 12, 250, bx + tag_dx, by - 64};
}

std::optional<SpeakerPlacement> side_remark_placement(int episode, content::Slot slot) {
  const auto* remarks = side_remarks(episode);
  if (remarks == nullptr) return std::nullopt;
  return slot == content::Slot::text_kiri ? remarks->left : remarks->right;
}

std::optional<std::string_view> side_remark_tag(int episode, content::Slot slot) {
  const auto* remarks = side_remarks(episode);
  if (remarks == nullptr) return std::nullopt;
  return slot == content::Slot::text_kiri ? remarks->left_tag : remarks->right_tag;
}

std::optional<std::string_view> speaker_tag(SpeakerSide side, int episode) {
  const auto* stage = speaker_stage(side, episode);
  if (stage == nullptr) return std::nullopt;
  return stage->tag;
}

void Speaker::on_create(Game& game) {
  reveal_.reset();
  // The first exchange's opener asks for the banner too, as the director does.
  if (slot_ == content::Slot::text_org) show_banner_top(game.ads());
}

void Speaker::on_step(Game& game) {
  if (side_remark() && !content::has_side_remarks(current_episode(game))) return;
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
    place = side_remark_placement(episode, slot_);
    tag = side_remark_tag(episode, slot_);
  } else {
    double bx = 0, by = 0;
    if (writes_in_balloon(side_, episode)) {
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
