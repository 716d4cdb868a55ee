// The hint button o_petunjuk: tapped, it may show advertisements and, 20 frames later,
// sets the hint flag (button B starts to animate) and parks itself above the screen.
#pragma once

#include "engine/instance.hpp"

namespace taveru {

class HintButton final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_step(Game& game) override;
  void on_tap_released(Game& game, const Tap& tap) override;
  void on_timer(Game& game, int timer) override;

  static constexpr int delay = 20;
  static constexpr double parked_y = -120;

 private:
  int klik_ = 0;
};

}  // namespace taveru
