// The transit controller o_extra, alone in r_extra: after a pick it counts the transit and,
// one frame later, opens the episode scene afresh at the new code.
#pragma once

#include "engine/instance.hpp"

namespace taveru {

class Transit final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_timer(Game& game, int timer) override;
};

}  // namespace taveru
