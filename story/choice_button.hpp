// Choice buttons pil_a, pil_b, pil_c: a label for the current scene, a pressed look, and
// the pick 10 frames after the tap. Button B animates while the hint flag is set.
#pragma once

#include "content/content_table.hpp"
#include "engine/instance.hpp"

namespace taveru {

class ChoiceButton final : public Instance {
 public:
  explicit ChoiceButton(int pick) : pick_(pick) {}
  void on_create(Game& game) override;
  void on_step(Game& game) override;
  void on_draw(Game& game) override;
  void on_tap_pressed(Game& game, const Tap& tap) override;
  void on_timer(Game& game, int timer) override;

  static constexpr int pick_delay = 10;
  static constexpr double hint_speed = 0.2;

 private:
  bool is_b() const { return pick_ == 2; }
  content::Slot slot() const;
  int pick_;  // 1 = A, 2 = B, 3 = C
};

// text_pilihan: writes placeholder letters over the three buttons. No scene needs it.
class ChoiceLetters final : public Instance {
 public:
  void on_draw(Game& game) override;
};

}  // namespace taveru
