// Bonus buttons.
#include "progress/bonus_button.hpp"

#include "engine/game.hpp"
#include "shell/sounds.hpp"
#include "shell/world.hpp"

namespace taveru {

double BonusButton::threshold(int index) {
  switch (index) {
    case 2:
      return 6;
    case 3:
      return 11;
    case 5:
      return 16;
    default:
      return 0;
  }
}

const char* BonusButton::lock_message(int index) {
  switch (index) {
    case 2:
      return "TERKUNCI. Kamu harus menyelesaikan Chapter 1 Taveru";
    case 3:
      return "TERKUNCI. Kamu harus menyelesaikan Chapter 2 Taveru";
    case 5:
      return "TERKUNCI. Kamu harus menyelesaikan Chapter 4 Taveru";
    default:
      return "";
  }
}

bool BonusButton::locked(Game& game) const {
  return threshold(index_) > 0 && !(globals(game).highN >= threshold(index_));
}

void BonusButton::on_create(Game& game) { pulse_.start(game, *this); }

void BonusButton::on_draw(Game& game) {
  game.draw_self(*this);
  if (locked(game)) game.draw_sprite("bonus_lock", 0, x + 36, y + 36);
}

void BonusButton::on_tap_released(Game& game, const Tap& tap) {
  game.effect(EffectKind::ring, tap.x, tap.y, 200, colors::yellow);
  if (locked(game)) {
    game.message_box(lock_message(index_));
    return;
  }
  game.play_sound(sounds::click);
  arm(game, 1, enter_delay);
}

void BonusButton::on_timer(Game& game, int timer) {
  if (timer == 0) pulse_.beat(game, *this);
  if (timer != 1) return;
  auto& g = globals(game);
  static constexpr const char* scenes[] = {"r_tic", "r_perang", "r_balap", "r_chat", "r_yutup"};
  game.goto_scene(scenes[index_ - 1]);
  // Set after the request: the new scene's creation handlers still see them.
  if (index_ <= 3) g.cara = index_;
  if (index_ == 4) g.chat = g.respon = 1;
  if (index_ == 5) g.yutup = 1;
}

void FrameButton::on_tap_released(Game& game, const Tap& tap) {
  game.play_sound(sounds::click);
  game.effect(EffectKind::ring, tap.x, tap.y, 200, colors::yellow);
  arm(game, 0, BonusButton::enter_delay);
}

void FrameButton::on_timer(Game& game, int timer) {
  if (timer != 0) return;
  game.goto_scene("r_yutup");
  globals(game).yutup = 1;
}

}  // namespace taveru
