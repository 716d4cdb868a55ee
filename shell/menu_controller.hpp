// The menu controller o_ctrl_menu: resets the shared state on every entry to the menu,
// waits, then takes one tap anywhere to run the start sequence that moves the title and the
// characters away one by one and enters chapter select.
#pragma once

#include "engine/instance.hpp"

namespace taveru {

class MenuController final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_step(Game& game) override;
  void on_any_tap_pressed(Game& game, const Tap& tap) override;
  void on_any_tap_released(Game& game, const Tap& tap) override;
  void on_timer(Game& game, int timer) override;

  static constexpr int start_wait = 100;
  static constexpr int reset_wait = 10;
  static constexpr double shift = 1200;

  // Whether the menu leads on to chapter select from progress `high`: a whole number from 1
  // to 20. Anything else is possible only through an edited progress file, and the menu
  // then stays where it is.
  static bool goes_on_from(double high);
  // The highest progress goes_on_from accepts.
  static constexpr int highest_progress = 20;

  int mulai = 0;      // taps are accepted
  int run_mulai = 0;  // an accepted tap has been released
  double geser = 0;   // how far the start sequence moves things
  int klik = 0;       // releases since creation or the last reset

 private:
  void reset_globals(Game& game);
  void enter_chapter_select(Game& game);
};

}  // namespace taveru
