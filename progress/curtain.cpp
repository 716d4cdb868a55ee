// The curtain o_tirai of chapter select.
#include "progress/curtain.hpp"

#include "engine/game.hpp"
#include "progress/chapter_select.hpp"
#include "shell/sounds.hpp"
#include "shell/world.hpp"

namespace taveru {

void Curtain::on_create(Game& game) {
  frame = 0;
  anim_speed = 0;
  globals(game).back = 0;
  for (const char* c : chapter_button_types) game.hide(c);
}

void Curtain::on_back_released(Game& game) {
  frame = 1;
  globals(game).back = 1;
  arm(game, 0, close_delay);
  for (const char* c : chapter_button_types) game.hide(c);
  move_to_y(game, "op_level", 1100);
  for (const char* a : episode_button_types) move_to_y(game, a, 1100);
  game.play_sound(sounds::back);
}

void Curtain::on_timer(Game& game, int timer) {
  if (timer == 0) game.goto_scene("r_menu");
}

}  // namespace taveru
