// Promotion button.
#include "shell/promotion_button.hpp"

#include "engine/game.hpp"
#include "shell/world.hpp"

namespace taveru {

void PromotionButton::on_tap_released(Game& game, const Tap&) { game.open_link(settings(game).promotion_link); }

}  // namespace taveru
