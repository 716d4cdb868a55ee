// Tic-tac-toe in r_tic: the host `control` (teacher, win banner, back key), the nine cells
// and the win banner's caption. The restart button is a RestartButton.
#pragma once

#include "bonus/teacher_show.hpp"
#include "engine/instance.hpp"

namespace taveru {

// control: resets the board on creation, shows o_menang while the board is won, runs the
// teacher's timers 0 and 1, and leaves for r_menu on the back key.
class TicHost final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_step(Game& game) override;
  void on_timer(Game& game, int timer) override;
  void on_back_released(Game& game) override;

  static constexpr TeacherShow teacher{0, 1, 370};
};

// a11 .. c3: one cell; the first counted release on it places the next mark.
class TicCell final : public Instance {
 public:
  explicit TicCell(int cell) : cell_(cell) {}
  void on_create(Game& game) override;
  void on_tap_released(Game& game, const Tap& tap) override;

  int klik = 0;  // releases on this cell while the board was not won

 private:
  int cell_;  // index in tic::cell_names
};

// o_menang: the win banner. It does not say which mark won.
class WinBanner final : public Instance {
 public:
  void on_draw(Game& game) override;
  static constexpr const char* caption = "TIGA SEJAJAR!";
};

}  // namespace taveru
