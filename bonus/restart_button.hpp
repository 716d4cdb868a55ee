// restart (tic-tac-toe) and o_ulang_pertempuran (paper war): a press/release button that
// plays its sound on release and, a few frames later, leaves for the game's relay scene,
// which opens the game afresh. A release outside leaves it pressed and does nothing.
#pragma once

#include <string>

#include "engine/instance.hpp"

namespace taveru {

struct ButtonCaption {
  std::string text;       // drawn in white on the button, or in dark under it
  double dx = 0, dy = 0;  // top centre of the caption from the button's position
  bool on_button = true;
};

class RestartButton final : public Instance {
 public:
  RestartButton(std::string relay, int delay, ButtonCaption caption)
      : relay_(std::move(relay)), delay_(delay), caption_(std::move(caption)) {}
  void on_create(Game& game) override;
  void on_draw(Game& game) override;
  void on_tap_pressed(Game& game, const Tap& tap) override;
  void on_tap_released(Game& game, const Tap& tap) override;
  void on_timer(Game& game, int timer) override;

 private:
  std::string relay_;
  int delay_;
  ButtonCaption caption_;
};

// Draws a button's caption; shared by the bonus games' buttons.
void draw_caption(Game& game, const Instance& button, const ButtonCaption& caption);

}  // namespace taveru
