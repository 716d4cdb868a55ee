// Restart buttons.
#include "bonus/restart_button.hpp"

#include "engine/game.hpp"
#include "shell/fonts.hpp"
#include "shell/sounds.hpp"

namespace taveru {

void draw_caption(Game& game, const Instance& button, const ButtonCaption& caption) {
  if (caption.text.empty()) return;
  // A pressed button sinks a little; its caption sinks with it.
  const double sink = caption.on_button && button.frame >= 1 ? 3 : 0;
  const Color color = caption.on_button ? colors::white : Color::rgb(0x3B2A1E);
  game.draw_text({caption.on_button ? fonts::medium : fonts::label, color, HAlign::center, 0}, button.x + caption.dx,
                 button.y + caption.dy + sink, caption.text);
}

void RestartButton::on_create(Game&) {
  frame = 0;
  anim_speed = 0;
}

void RestartButton::on_draw(Game& game) {
  game.draw_self(*this);
  draw_caption(game, *this, caption_);
}

void RestartButton::on_tap_pressed(Game&, const Tap&) { frame = 1; }

void RestartButton::on_tap_released(Game& game, const Tap&) {
  frame = 0;
  game.play_sound(sounds::button);
  arm(game, 0, delay_);
}

void RestartButton::on_timer(Game& game, int timer) {
  if (timer == 0) game.goto_scene(relay_);
}

}  // namespace taveru
