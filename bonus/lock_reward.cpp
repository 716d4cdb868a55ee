// Number-lock reward, clue and controller.
#include "bonus/lock_reward.hpp"

#include "engine/game.hpp"
#include "shell/fonts.hpp"
#include "shell/world.hpp"

namespace taveru {

void Reward::on_create(Game& game) {
  anim_speed = 0;
  pulse_.start(game, *this);
}

void Reward::on_step(Game& game) {
  const auto& g = globals(game);
  if (g.buka == 1 && g.benar == 1) {
    x = shown_x;
    y = shown_y;
    frame = g.yutup - 1;
  }
}

void Reward::on_timer(Game& game, int timer) {
  if (timer == 0) pulse_.beat(game, *this);
}

void Reward::on_space_held(Game& game) { game.restart_game(); }

void NumberClue::on_create(Game&) {
  show = 0;
  clue.clear();
  anim_speed = 0;
}

bool NumberClue::note_stage(Game& game) const { return globals(game).yutup == 3; }

void NumberClue::on_step(Game& game) {
  const auto& g = globals(game);
  if (g.yutup == 2) {
    frame = 0;
    x = 883;
    y = 215;
  } else if (note_stage(game)) {
    frame = 1;
    x = 233;
    y = 85;
    if (const content::Stage* stage = bonus_texts(game).stage(3)) {
      clue.clear();
      for (int d : stage->digits) clue += static_cast<char>('0' + d);
    }
  }
}

void NumberClue::on_draw(Game& game) {
  game.draw_self(*this);
  if (show == 1 && note_stage(game))
    game.draw_text({fonts::large, colors::dark_grey, HAlign::center, 0}, 233, 65, clue);
}

void NumberClue::on_tap_released(Game& game, const Tap&) {
  if (note_stage(game)) show = 1;
}

// From the stage's first frame, so an OK tap at once is judged against this stage.
void LockControl::on_create(Game& game) { take_answer(game); }

void LockControl::take_answer(Game& game) {
  auto& g = globals(game);
  if (const content::Stage* stage = bonus_texts(game).stage(g.yutup)) {
    g.jawaban_1 = Value(stage->digits[0]);
    g.jawaban_2 = Value(stage->digits[1]);
    g.jawaban_3 = Value(stage->digits[2]);
  }
}

void LockControl::on_back_released(Game& game) { game.goto_scene("r_menu"); }

}  // namespace taveru
