// The benchmarks' stand-in for a typical instance: timers armed again and again, a step that
// moves it across the layout.
#pragma once

#include "engine/game.hpp"

namespace taveru::testing {

class Busy : public Instance {
 public:
  void on_create(Game& g) override {
    for (int t = 0; t < 4; ++t) arm(g, t, 1 + t);
  }
  void on_timer(Game& g, int n) override { arm(g, n, 1 + n); }
  void on_step(Game&) override {
    x += 1;
    if (x > 1024) x = 0;
  }
};

}  // namespace taveru::testing
