// The title o_judul: pulses, sets up the advertising service on every entry to the menu,
// and closes the game on the back key from 20 frames after it appears.
#pragma once

#include "engine/instance.hpp"
#include "shell/pulse.hpp"

namespace taveru {

class Title final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_timer(Game& game, int timer) override;
  void on_back_released(Game& game) override;

  static constexpr int back_ready_after = 20;
  static constexpr int close_delay = 10;
  static constexpr int banner_size_code = 6;

 private:
  int keluar_ = 0;  // 1 once the back key may close the game
  Pulse pulse_;
};

}  // namespace taveru
