// Promotion button.
#include "shell/promotion_button.hpp"

#include "engine/game.hpp"
#include "shell/fonts.hpp"
#include "shell/world.hpp"

namespace taveru {

void PromotionButton::on_tap_released(Game& game, const Tap&) { game.open_link(settings(game).promotion_link); }

void PromotionButton::on_draw(Game& game) {
  game.draw_self(*this);
  // The gamepad is on the pill's left; the caption fills its right part.
  game.draw_text({fonts::label, colors::white, HAlign::center, 0}, x + 30 * xscale, y - 15 * yscale, caption);
}

}  // namespace taveru
