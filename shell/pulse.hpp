// The breathing pulse of titles and bonus buttons: the scale grows by 0.003 a frame to 1.05,
// then shrinks back to 1, driven by the owner's timer 0.
#pragma once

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
    if (owner.xscale >= 1 && !turning) {
      owner.xscale += 0.003;
      owner.yscale += 0.003;
    }
    if (owner.xscale >= 1.05) turning = true;
    if (turning) {
      owner.xscale -= 0.003;
      owner.yscale -= 0.003;
      if (owner.xscale <= 1) turning = false;
    }
    owner.arm(game, 0, 1);
  }
};

}  // namespace taveru
