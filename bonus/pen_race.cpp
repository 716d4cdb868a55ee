// Pen race.
#include "bonus/pen_race.hpp"

#include "engine/game.hpp"
#include "shell/globals.hpp"
#include "shell/sounds.hpp"

namespace taveru {

namespace pen {

const char* arrow_type(int pen) { return pen == 1 ? "o_arah" : "o_arah2"; }
const char* trail_type(int pen) { return pen == 1 ? "o_garis" : "o_garis2"; }
double& heading(Globals& g, int pen) { return pen == 1 ? g.direction1 : g.direction2; }
double& spinning(Globals& g, int pen) { return pen == 1 ? g.press1 : g.press2; }

void send_back(Game& game, int pen) {
  game.each(arrow_type(pen), [&](Instance& arrow) {
    arrow.x = start_x;
    arrow.y = start_y(pen);
  });
  game.hide(trail_type(pen));
  heading(globals(game), pen) = 0;
}

}  // namespace pen

void PenArrow::on_create(Game& game) {
  x = pen::start_x;
  y = pen::start_y(pen_);
  anim_speed = 0.1;
  pen::heading(globals(game), pen_) = 0;
  pen::spinning(globals(game), pen_) = 0;
}

void PenArrow::on_step(Game& game) {
  auto& g = globals(game);
  angle = pen::heading(g, pen_);
  if (pen::spinning(g, pen_) == 1) pen::heading(g, pen_) += pen::spin_per_frame;
}

void PenArrow::on_timer(Game&, int timer) {
  if (timer == 0) set_motion(0, 0);
}

void FingerprintButton::on_create(Game&) {
  frame = 0;
  anim_speed = 0;
}

void FingerprintButton::on_tap_pressed(Game& game, const Tap& tap) {
  pen::spinning(globals(game), pen_) = 1;
  frame = 1;
  finger_ = tap.id;
}

void FingerprintButton::on_any_tap_released(Game&, const Tap& tap) {
  // Two players share the screen: only the finger that pressed this button lifts its
  // pressed look, so one player's release never changes the other's button.
  if (finger_ < 0 || tap.id == finger_) {
    frame = 0;
    finger_ = -1;
  }
}

void FingerprintButton::on_tap_released(Game& game, const Tap&) {
  game.each(pen::arrow_type(pen_), [&](Instance& arrow) { flick(game, arrow); });
}

void FingerprintButton::flick(Game& game, Instance& arrow) {
  auto& g = globals(game);
  pen::spinning(g, pen_) = 0;
  game.create(pen::trail_type(pen_), arrow.x, arrow.y);
  arrow.set_motion(pen::flick_speed, pen::heading(g, pen_));
  arrow.arm(game, 0, pen::flick_frames);
  // Judged where the pen stands before it moves.
  if (pen::near_edge(arrow.x, arrow.y)) {
    arrow.set_motion(0, 0);
    pen::send_back(game, pen_);
  }
  game.play_sound(sounds::click);
}

void TrailMark::on_create(Game& game) { angle = pen::heading(globals(game), pen_); }

void ArenaSwitch::on_create(Game& game) {
  frame = 0;
  anim_speed = 0;
  globals(game).ganti = 0;
}

void ArenaSwitch::on_draw(Game& game) {
  game.draw_self(*this);
  draw_caption(game, *this, {"GANTI ARENA", 0, 52, false});
}

void ArenaSwitch::on_tap_pressed(Game&, const Tap&) { frame = 1; }

void ArenaSwitch::on_tap_released(Game& game, const Tap&) {
  frame = 0;
  globals(game).ganti += 1;
  // The spins and a flick under way are left as they are.
  pen::send_back(game, 1);
  pen::send_back(game, 2);
}

void Track::on_create(Game& game) {
  globals(game).permainan = 0;
  anim_speed = 0;
  teacher.start(game, *this);
}

void Track::on_step(Game& game) {
  auto& g = globals(game);
  if (g.ganti > 3) g.ganti = 0;
  frame = g.ganti;
}

void Track::on_timer(Game& game, int timer) { teacher.on_timer(game, *this, timer); }

void Track::on_back_released(Game& game) { game.goto_scene("r_menu"); }

}  // namespace taveru
