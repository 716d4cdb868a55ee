// The instruction balloon.
#include "bonus/instruction_balloon.hpp"

#include "engine/game.hpp"
#include "shell/fonts.hpp"
#include "shell/world.hpp"

namespace taveru {

void InstructionBalloon::on_step(Game& game) {
  const std::string* text = bonus_texts(game).instruction(globals(game).cara);
  reveal_.step(text ? *text : std::string_view());
}

void InstructionBalloon::on_data_reloaded(Game& game) {
  const std::string* text = bonus_texts(game).instruction(globals(game).cara);
  reveal_.rebase(text ? *text : std::string_view());
}

BalloonText InstructionBalloon::placed(double x, double y) {
  return {{fonts::bonus, colors::dark_grey, HAlign::center, wrap}, x + text_dx, y + text_dy, x, y + picture_dy};
}

void InstructionBalloon::on_draw(Game& game) {
  const BalloonText at = placed(x, y);
  game.draw_sprite(sprite, 0, at.picture_x, at.picture_y);
  game.draw_text(at.style, at.text_x, at.text_y, reveal_.tek);
}

}  // namespace taveru
