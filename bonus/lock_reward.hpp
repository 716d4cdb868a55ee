// The number-lock puzzle's reward picture (which also holds the held-space restart), the
// number clue of stages 2 and 3, and the scene's controller control_yutup.
#pragma once

#include "engine/instance.hpp"
#include "shell/pulse.hpp"

namespace taveru {

// oh: moves in and shows the stage's reward once the hand opens on a right number.
class Reward final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_step(Game& game) override;
  void on_timer(Game& game, int timer) override;
  void on_space_held(Game& game) override;
  static constexpr double shown_x = 770, shown_y = 210;

 private:
  Pulse pulse_;
};

// o_soalangka: in stage 2 a picture with the number on it; in stage 3 a note that shows
// the stage's digits once tapped. Elsewhere it stays where the layout put it.
class NumberClue final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_step(Game& game) override;
  void on_draw(Game& game) override;
  void on_tap_released(Game& game, const Tap& tap) override;

  int show = 0;      // the note has been opened in this stage
  std::string clue;  // the digits the note shows

 private:
  bool note_stage(Game& game) const;
};

// control_yutup: sets the stage's expected digits and leaves for r_menu on the back key.
class LockControl final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_back_released(Game& game) override;
  void on_data_reloaded(Game& game) override { take_answer(game); }

 private:
  // The digits of stage `yutup` become the expected ones.
  void take_answer(Game& game);
};

}  // namespace taveru
