// Chapter select.
#include "progress/chapter_select.hpp"

#include <array>

#include "engine/game.hpp"
#include "shell/fonts.hpp"
#include "shell/sounds.hpp"
#include "shell/world.hpp"

namespace taveru {

namespace {

constexpr std::array<const char*, 5> bonus_buttons = {"o_bonus_1", "o_bonus_2", "o_bonus_3", "o_bonus_4", "o_bonus_5"};
constexpr std::array<const char*, 5> episode_buttons = {"A1", "A2", "A3", "A4", "A5"};
constexpr std::array<const char*, 4> chapter_buttons = {"o_level1", "o_level2", "o_level3", "o_level4"};

// The chapter's row: where the panel goes, how many episode buttons it brings, which
// bonus buttons it shows. A2 and A4 sit 20 units higher than their neighbours.
struct Row {
  double y;
  int buttons;
  std::array<bool, 5> bonus;
};
constexpr std::array<Row, 4> rows = {{
    {160, 5, {true, false, false, false, false}},
    {300, 5, {false, true, false, false, false}},
    {440, 3, {false, false, true, false, false}},
    {580, 2, {false, false, false, true, true}},
}};

constexpr std::array<const char*, 4> chapter_names = {"Chapter 1#Masa SMA", "Chapter 2#Masa Kuliah",
                                                      "Chapter 3#Urusan Hati", "Chapter 4#Meraih Sukses"};

void set_y(Game& game, const char* type, double y) {
  game.each(type, [&](Instance& inst) { inst.y = y; });
}

}  // namespace

int selected_chapter(Game& game) {
  const auto& g = globals(game);
  if (g.level_1 == 1) return 1;
  if (g.level_2 == 1) return 2;
  if (g.level_3 == 1) return 3;
  if (g.level_4 == 1) return 4;
  return 0;
}

void WelcomeText::on_create(Game& game) {
  auto& g = globals(game);
  game.play_sound(sounds::opening);
  for (const char* b : bonus_buttons) game.hide(b);
  g.level_1 = g.level_2 = g.level_3 = g.level_4 = 0;
  reveal_.reset();
  g.extra = 0;
  a_ = 0;
  arm(game, 0, welcome_frames);
  game.ads().show_banner_top();
  g.perasaan_U = g.perasaan_M = 0;
}

void WelcomeText::on_step(Game&) { reveal_.step(welcome_text); }

void WelcomeText::on_draw(Game& game) {
  const bool shown = globals(game).back == 0 && a_ == 0;
  // A dark card behind the greeting keeps white text readable over the desk.
  if (shown) game.draw_sprite("welcome_panel", 0, 500, 282);
  game.draw_text({fonts::medium, colors::white, HAlign::center, 700}, 500, shown ? 140 : 1000, reveal_.tek);
}

void WelcomeText::on_timer(Game& game, int timer) {
  if (timer == 0) {
    a_ = 1;
    for (int t = 1; t <= 4; ++t) arm(game, t, 5 + 5 * t);
  } else if (timer >= 1 && timer <= 4) {
    game.show(chapter_buttons[static_cast<std::size_t>(timer - 1)]);
    game.play_sound(sounds::click);
  }
}

void Curtain::on_create(Game& game) {
  frame = 0;
  anim_speed = 0;
  globals(game).back = 0;
  for (const char* c : chapter_buttons) game.hide(c);
}

void Curtain::on_back_released(Game& game) {
  frame = 1;
  globals(game).back = 1;
  arm(game, 0, close_delay);
  for (const char* c : chapter_buttons) game.hide(c);
  set_y(game, "op_level", 1100);
  for (const char* a : episode_buttons) set_y(game, a, 1100);
  game.play_sound(sounds::back);
}

void Curtain::on_timer(Game& game, int timer) {
  if (timer == 0) game.goto_scene("r_menu");
}

void ChapterButton::on_create(Game&) {
  frame = 0;
  anim_speed = 0;
}

void ChapterButton::on_draw(Game& game) {
  game.draw_self(*this);
  // The name sits on the right part of the button, the icon on the left.
  const double top = y - 22 + (frame >= 1 ? 3 : 0);
  game.draw_text({fonts::story, colors::white, HAlign::center, 0}, x + 40, top,
                 chapter_names[static_cast<std::size_t>(chapter_ - 1)]);
}

void ChapterButton::on_tap_pressed(Game& game, const Tap&) {
  auto& g = globals(game);
  frame = 1;
  for (const char* a : {"A1", "A3", "A5"}) set_y(game, a, -160);
  for (const char* a : {"A2", "A4"}) set_y(game, a, -140);
  g.level_1 = chapter_ == 1;
  g.level_2 = chapter_ == 2;
  g.level_3 = chapter_ == 3;
  g.level_4 = chapter_ == 4;
  game.play_sound(sounds::button);
  arm(game, 0, pressed_frames);
  for (const char* b : bonus_buttons) game.hide(b);
}

void ChapterButton::on_timer(Game&, int timer) {
  if (timer == 0) frame = 0;
}

void ChapterButton::on_tap_released(Game& game, const Tap&) {
  const Row& row = rows[static_cast<std::size_t>(chapter_ - 1)];
  set_y(game, "op_level", row.y);
  for (int i = 0; i < row.buttons; ++i) set_y(game, episode_buttons[static_cast<std::size_t>(i)], i % 2 ? row.y - 20 : row.y);
  for (std::size_t i = 0; i < bonus_buttons.size(); ++i) game.set_active(bonus_buttons[i], row.bonus[i]);
  if (chapter_ == 4) game.ads().show_banner_top();
}

void RowPanel::on_create(Game&) { anim_speed = 0; }

void RowPanel::on_step(Game& game) {
  const int chapter = selected_chapter(game);
  if (chapter == 1 || chapter == 2) frame = 0;
  if (chapter == 3) frame = 1;
  if (chapter == 4) frame = 2;
}

}  // namespace taveru
