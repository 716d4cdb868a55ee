// Hint button.
#include "story/hint_button.hpp"

#include "engine/game.hpp"
#include "shell/ad_calls.hpp"
#include "shell/globals.hpp"

namespace taveru {

void HintButton::on_create(Game&) {
  frame = 0;
  anim_speed = 0;
  klik_ = 0;
}

void HintButton::on_step(Game&) {
  frame = klik_ == 1 ? 1 : 0;
  anim_speed = 0;
}

void HintButton::on_tap_released(Game& game, const Tap&) {
  klik_ = 1;
  const double nomor = globals(game).nomor;
  if (nomor > 2) show_banner_top(game.ads());
  if (nomor > 4) show_interstitial(game.ads());
  arm(game, 0, delay);
}

void HintButton::on_timer(Game& game, int timer) {
  if (timer != 0) return;
  klik_ = 0;
  globals(game).petunjuk = 1;
  y = parked_y;
}

}  // namespace taveru
