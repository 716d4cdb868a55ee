// Portraits and their expression tables.
#include "story/portrait.hpp"

#include <algorithm>
#include <array>

#include "content/choice_tree.hpp"
#include "engine/game.hpp"
#include "shell/globals.hpp"
#include "story/story_text.hpp"

namespace taveru {

bool going_badly(int code) {
  static constexpr std::array<int, 12> codes = {11, 12, 13, 21, 23, 31, 33, 211, 212, 221, 321, 322};
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::optional<int> expression_frame(ExpressionTable table, int code) {
  if (story::code_index(code) < 0) return std::nullopt;
  if (table == ExpressionTable::neutral) return 0;
  enum Group { start, first, badly, well };
  const Group group = code == 0 ? start : code <= 3 ? first : going_badly(code) ? badly : well;
  switch (table) {
    case ExpressionTable::a:
      return std::array{0, 3, 2, code == 32 ? 0 : 3}[group];
    case ExpressionTable::b:
      return std::array{3, 0, 1, 3}[group];
    case ExpressionTable::c:
      return std::array{0, 0, 1, 3}[group];
    default:
      return std::nullopt;
  }
}

std::optional<ExpressionTable> expression_table(std::string_view portrait, int episode) {
  const auto* staging = content::staging_of(episode);
  if (staging == nullptr) return std::nullopt;
  for (const auto& mood : staging->portraits)
    if (!mood.portrait.empty() && mood.portrait == portrait) return mood.table;
  return std::nullopt;
}

void TablePortrait::on_create(Game&) {
  frame = 0;
  anim_speed = cycle_speed;
}

void TablePortrait::on_step(Game& game) {
  const auto& g = globals(game);
  if (g.level_1 != 1 && g.level_2 != 1 && g.level_3 != 1 && g.level_4 != 1) return;
  const auto table = expression_table(type, current_episode(game));
  if (!table) return;
  if (const auto f = expression_frame(*table, current_code(game))) {
    frame = *f;
    anim_speed = 0;
  }
}

void CyclingPortrait::on_create(Game&) {
  frame = 0;
  anim_speed = TablePortrait::cycle_speed;
}

void MoodPortrait::on_create(Game&) {
  frame = 0;
  anim_speed = 0;
}

void MoodPortrait::on_step(Game& game) {
  anim_speed = 0;
  if (going_badly(current_code(game))) frame = 1;
}

void StillFigure::on_create(Game&) {
  frame = 0;
  anim_speed = 0;
}

}  // namespace taveru
