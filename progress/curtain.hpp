// The curtain o_tirai of chapter select: the back key closes it and returns to the menu.
#pragma once

#include "engine/instance.hpp"

namespace taveru {

// o_tirai: the curtain; the back key closes it and returns to the menu.
class Curtain final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_back_released(Game& game) override;
  void on_timer(Game& game, int timer) override;
  static constexpr int close_delay = 25;
};

}  // namespace taveru
