// The number-lock puzzle's people: the mother om on her walk about the house with her
// balloon, and the child ou swaying with theirs. Each figure switches its balloon on and
// off by its timers; each balloon follows its figure and draws the stage's text.
#pragma once

#include "bonus/balloon_text.hpp"
#include "engine/instance.hpp"

namespace taveru {

// om: walks 2 units a frame along a fixed chain of legs that takes 1660 frames and repeats.
class Mother final : public Instance {
 public:
  enum class Heading { none, left, right, up, down };
  void on_create(Game& game) override;
  void on_step(Game& game) override;
  void on_draw(Game& game) override;
  void on_timer(Game& game, int timer) override;

  static constexpr double pace = 2;
  Heading heading() const { return heading_; }

  // Her walk's point lies above and right of her figure, so the balloon, which keeps a
  // fixed place from that point, stands readable beside her head the whole way round.
  static constexpr double figure_dx = -120, figure_dy = 135;

 private:
  void go(Heading heading);
  Heading heading_ = Heading::none;
};

// o_balonbicara: at the mother's position moved by (-159, -75); shows the stage's question.
class MotherBalloon final : public Instance {
 public:
  void on_step(Game& game) override;
  void on_draw(Game& game) override;
  static constexpr double from_mother_x = -159, from_mother_y = -75;
  // Its text and picture when the balloon stands at (x, y).
  static BalloonText placed(double x, double y);
};

// ou: sways 30 frames left and 29 right; its balloon is shown 300 frames, hidden 49.
class Child final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_step(Game& game) override;
  void on_draw(Game& game) override;
  void on_timer(Game& game, int timer) override;

  static constexpr double sway = 0.3;
  static constexpr double figure_dx = 78, figure_dy = -53;  // figure right of the balloon, at its height
};

// o_balonbicara_mc: at the child's position moved by (-82, -47); shows the stage's request.
class ChildBalloon final : public Instance {
 public:
  void on_step(Game& game) override;
  void on_draw(Game& game) override;
  static constexpr double from_child_x = -82, from_child_y = -47;
  // Its text and picture when the balloon stands at (x, y).
  static BalloonText placed(double x, double y);
};

}  // namespace taveru
