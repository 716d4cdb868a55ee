// The promotion button opromosi (it stands on chapter select): a release on it opens the
// store link set in the settings, and nothing else.
#pragma once

#include "engine/instance.hpp"

namespace taveru {

class PromotionButton final : public Instance {
 public:
  void on_tap_released(Game& game, const Tap& tap) override;
};

}  // namespace taveru
