// Bonus buttons o_bonus_1 .. o_bonus_5 (pulsing, some behind progress locks) and the frame
// button o_bonus_bingkai (always open), leading to the bonus games.
#pragma once

#include "engine/instance.hpp"
#include "shell/pulse.hpp"

namespace taveru {

class BonusButton final : public Instance {
 public:
  explicit BonusButton(int index) : index_(index) {}
  void on_create(Game& game) override;
  void on_draw(Game& game) override;
  void on_tap_released(Game& game, const Tap& tap) override;
  void on_timer(Game& game, int timer) override;

  static constexpr int enter_delay = 20;
  // The progress that opens bonus game `index` (0: always open).
  static double threshold(int index);
  static const char* lock_message(int index);

 private:
  bool locked(Game& game) const;
  int index_;
  Pulse pulse_;
};

class FrameButton final : public Instance {
 public:
  void on_tap_released(Game& game, const Tap& tap) override;
  void on_timer(Game& game, int timer) override;
};

}  // namespace taveru
