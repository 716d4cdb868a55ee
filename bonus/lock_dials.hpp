// The number-lock puzzle's controls: the three digit dials, their cursor, the OK button
// with its four timers, the hand that rises with the result, and the result marker.
#pragma once

#include "engine/instance.hpp"
#include "shell/pulse.hpp"

namespace taveru {

// key1, key2, key3: a tap turns the digit on, 9 to 0, while no check is running.
class Dial final : public Instance {
 public:
  explicit Dial(int dial) : dial_(dial) {}
  void on_create(Game& game) override;
  void on_draw(Game& game) override;
  void on_tap_released(Game& game, const Tap& tap) override;
  void on_timer(Game& game, int timer) override;

  // The place each dial stands for, written under it, so seven reads as 0 0 7.
  static constexpr const char* place_names[] = {"ratusan", "puluhan", "satuan"};
  static constexpr double place_name_dy = 64;  // top of the name below the dial's position

 private:
  int dial_;  // 1..3
};

// cur: marks the dial tapped last; breathes and blinks slowly.
class DialCursor final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_timer(Game& game, int timer) override;

 private:
  Pulse pulse_;
};

// o_oke: resets the stage's state on creation; a release runs the check.
class OkButton final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_tap_released(Game& game, const Tap& tap) override;
  void on_timer(Game& game, int timer) override;

  static constexpr int hand_opens = 95, check_ends = 350, next_stage = 360;
  static constexpr double hand_rest_y = 800, cursor_parked_x = -100;
};

// o_tangan: rises 3 units a frame while `tangan` is 1; open while `buka` is 1.
class Hand final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_step(Game& game) override;
  void on_draw(Game& game) override;
  static constexpr double rise = 3;
  // The arm reaches below the screen when raised; drawn this much lower, it is also out of
  // sight entirely at its resting place, y 800.
  static constexpr double picture_dy = 55;
};

// benar_salah: stands at x 650 while the hand is open, right or wrong; bobs by 2 units.
class ResultMarker final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_step(Game& game) override;
  void on_timer(Game& game, int timer) override;
  static constexpr double shown_x = 650, parked_x = 1300;

 private:
  bool risen_ = false;
};

}  // namespace taveru
