// The breathing pulse of titles and bonus buttons: the scale grows by 0.003 a frame to 1.05,
// then shrinks back to 1, driven by the owner's timer 0.
#pragma once

#include <cmath>

#include "engine/game.hpp"

namespace taveru {

struct Pulse {
  bool turning = false;  // shrinking back towards 1

  // Arms the owner's timer 0 for 5 frames; call from the owner's creation handler.
  void start(Game& game, Instance& owner) {
    turning = false;
    owner.arm(game, 0, 5);
  }

  // One beat; call when the owner's timer 0 runs out.
  void beat(Game& game, Instance& owner) {
    if (owner.xscale >= 1 && !turning) grow(owner, step);
    if (owner.xscale >= 1.05) turning = true;
    if (turning) {
      grow(owner, -step);
      if (owner.xscale <= 1) turning = false;
    }
    owner.arm(game, 0, 1);
  }

 private:
  static constexpr double step = 0.003;

  // Each step lands on a whole number of thousandths. Adding 0.003 in floating point
  // drifts: after one breath the scale came back as 0.9999999999999999, below the 1 that
  // starts the next, and the pulse stood still for good.
  static void grow(Instance& owner, double by) {
    owner.xscale = std::round((owner.xscale + by) * 1000) / 1000;
    owner.yscale = std::round((owner.yscale + by) * 1000) / 1000;
  }
};

}  // namespace taveru
