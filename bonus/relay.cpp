// Relay scenes.
#include "bonus/relay.hpp"

#include "engine/game.hpp"

namespace taveru {

void Relay::on_create(Game& game) {
  game.goto_scene(next_);
  if (adjust_) adjust_(globals(game));
}

}  // namespace taveru
