// o_balon_guru: the teacher's balloon. While shown it reveals the instruction of the game
// being opened (`cara`) letter by letter; any other `cara` leaves it empty.
#pragma once

#include "bonus/balloon_text.hpp"
#include "engine/instance.hpp"
#include "shell/typewriter.hpp"

namespace taveru {

class InstructionBalloon final : public Instance {
 public:
  void on_step(Game& game) override;
  void on_draw(Game& game) override;
  bool typing() const override { return !reveal_.complete(); }
  void on_data_reloaded(Game& game) override;

  const std::string& shown_text() const { return reveal_.tek; }

  // The text hangs from (x - 35, y - 60); the picture sits lower so it frames all eight lines.
  static constexpr double text_dx = -35, text_dy = -60, wrap = 350;
  static constexpr double picture_dy = 70;
  // Its text and picture when the balloon stands at (x, y).
  static BalloonText placed(double x, double y);

 private:
  Typewriter reveal_;
};

}  // namespace taveru
