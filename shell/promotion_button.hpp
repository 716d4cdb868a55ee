// The promotion button opromosi (it stands on chapter select): a release on it opens the
// store link set in the settings, and nothing else. Its caption says it leads to another game.
#pragma once

#include "engine/instance.hpp"

namespace taveru {

class PromotionButton final : public Instance {
 public:
  void on_tap_released(Game& game, const Tap& tap) override;
  void on_draw(Game& game) override;

  static constexpr const char* caption = "Game lain";
};

}  // namespace taveru
