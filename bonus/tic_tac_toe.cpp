// Tic-tac-toe.
#include "bonus/tic_tac_toe.hpp"

#include "bonus/tic_lines.hpp"
#include "engine/game.hpp"
#include "shell/fonts.hpp"
#include "shell/globals.hpp"
#include "shell/sounds.hpp"

namespace taveru {

void TicHost::on_create(Game& game) {
  auto& g = globals(game);
  g.menang = 0;
  game.hide("o_menang");
  tic::clear_lines(g);
  teacher.start(game, *this);
}

void TicHost::on_step(Game& game) { game.set_active("o_menang", globals(game).menang == 1); }

void TicHost::on_timer(Game& game, int timer) { teacher.on_timer(game, *this, timer); }

void TicHost::on_back_released(Game& game) { game.goto_scene("r_menu"); }

void TicCell::on_create(Game& game) {
  frame = 0;
  anim_speed = 0;
  globals(game).giliran = 0;
  klik = 0;
}

void TicCell::on_tap_released(Game& game, const Tap&) {
  auto& g = globals(game);
  if (g.menang == 0 && ++klik == 1) {
    g.giliran += 1;
    if (g.giliran > 2) g.giliran = 1;
    const auto mark = g.giliran == 1 ? tic::Mark::cross : tic::Mark::nought;
    frame = g.giliran == 1 ? 1 : 2;
    game.play_sound(sounds::click);
    tic::mark_lines(g, cell_, mark);
  }
  // Judged after every release on a cell, whether or not it placed a mark.
  if (tic::any_line_won(g)) g.menang = 1;
}

void WinBanner::on_draw(Game& game) {
  game.draw_self(*this);
  game.draw_text({fonts::large, Color::rgb(0x3B2A1E), HAlign::center, 0}, x, y - 22, caption);
}

}  // namespace taveru
