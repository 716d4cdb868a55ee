// The paper war in r_perang: the controller o_control_perang (placing soldiers, shots and
// their three timers, the teacher, the back key), the ink blots that hit enemy soldiers,
// and the start button. Soldiers are plain pictures; the restart is a RestartButton.
#pragma once

#include <string>

#include "bonus/restart_button.hpp"
#include "bonus/teacher_show.hpp"
#include "engine/instance.hpp"

namespace taveru {

class WarController final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_any_tap_pressed(Game& game, const Tap& tap) override;
  void on_timer(Game& game, int timer) override;
  void on_back_released(Game& game) override;

  static constexpr int jump_delay = 5;    // tap to jump
  static constexpr int settle_delay = 5;  // jump to bullets away and lock off
  static constexpr TeacherShow teacher{3, 4, 400};

  double shot_offset = 0;  // distance of the last fired shot's tap from the centre line

 private:
  void place_soldier(Game& game, const Tap& tap);
  void fire(Game& game, const Tap& tap);
  void jump(Game& game);
};

// o_peluru, o_peluru_2: an ink blot. Every enemy soldier it touches explodes and is gone;
// the blot stays, so it takes all the soldiers under it.
class InkBlot final : public Instance {
 public:
  void on_touch(Game& game, Instance& soldier) override;
};

// o_mulai_pertempuran: its release starts the battle and sends the button out of reach.
class StartBattleButton final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_draw(Game& game) override;
  void on_tap_pressed(Game& game, const Tap& tap) override;
  void on_tap_released(Game& game, const Tap& tap) override;
};

}  // namespace taveru
