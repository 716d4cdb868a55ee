// Chapter buttons o_level1 to o_level4.
#include "progress/chapter_button.hpp"

#include <array>

#include "content/episode_staging.hpp"
#include "engine/game.hpp"
#include "progress/chapter_select.hpp"
#include "shell/ad_calls.hpp"
#include "shell/fonts.hpp"
#include "shell/sounds.hpp"
#include "shell/world.hpp"

namespace taveru {

namespace {

// The chapter's row: where the panel goes and which bonus buttons it shows; it brings one
// episode button for each of the chapter's episodes. A2 and A4 sit 20 units higher than
// their neighbours.
struct Row {
  double y;
  std::array<bool, 5> bonus;
};
constexpr std::array<Row, content::chapter_count> rows = {{
    {160, {true, false, false, false, false}},
    {300, {false, true, false, false, false}},
    {440, {false, false, true, false, false}},
    {580, {false, false, false, true, true}},
}};

constexpr std::array<const char*, content::chapter_count> chapter_names = {
    "Chapter 1#Masa SMA", "Chapter 2#Masa Kuliah", "Chapter 3#Urusan Hati", "Chapter 4#Meraih Sukses"};

}  // namespace

void ChapterButton::on_create(Game&) {
  frame = 0;
  anim_speed = 0;
}

bool ChapterButton::row_shown(Game& game) const {
  const Instance* panel = game.first("op_level");
  return selected_chapter(game) == chapter_ && panel != nullptr &&
         panel->y == rows[static_cast<std::size_t>(chapter_ - 1)].y;
}

void ChapterButton::on_draw(Game& game) {
  // The chosen chapter stays marked, a frame and a pointer towards its row, for as long as
  // its row is out; the button's own frames keep their pressed-look rule.
  if (row_shown(game)) game.draw_sprite("chapter_chosen", 0, x + 12, y);
  game.draw_self(*this);
  // The name sits on the right part of the button, the icon on the left.
  const double top = y - 22 + (frame >= 1 ? 3 : 0);
  game.draw_text({fonts::story, colors::white, HAlign::center, 0}, x + 40, top,
                 chapter_names[static_cast<std::size_t>(chapter_ - 1)]);
}

void ChapterButton::on_tap_pressed(Game& game, const Tap&) {
  auto& g = globals(game);
  frame = 1;
  for (const char* a : {"A1", "A3", "A5"}) move_to_y(game, a, -160);
  for (const char* a : {"A2", "A4"}) move_to_y(game, a, -140);
  g.level_1 = chapter_ == 1;
  g.level_2 = chapter_ == 2;
  g.level_3 = chapter_ == 3;
  g.level_4 = chapter_ == 4;
  game.play_sound(sounds::button);
  arm(game, 0, pressed_frames);
  for (const char* b : bonus_button_types) game.hide(b);
}

void ChapterButton::on_timer(Game&, int timer) {
  if (timer == 0) frame = 0;
}

void ChapterButton::on_tap_released(Game& game, const Tap&) {
  const Row& row = rows[static_cast<std::size_t>(chapter_ - 1)];
  const int buttons = content::chapters[static_cast<std::size_t>(chapter_ - 1)].episodes;
  move_to_y(game, "op_level", row.y);
  for (int i = 0; i < buttons; ++i)
    move_to_y(game, episode_button_types[static_cast<std::size_t>(i)], i % 2 ? row.y - 20 : row.y);
  for (std::size_t i = 0; i < bonus_button_types.size(); ++i) game.set_active(bonus_button_types[i], row.bonus[i]);
  if (chapter_ == 4) show_banner_top(game.ads());
}

}  // namespace taveru
