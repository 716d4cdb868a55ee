// Number-lock dials, OK button, hand and marker.
#include "bonus/lock_dials.hpp"

#include "engine/game.hpp"
#include "shell/fonts.hpp"
#include "shell/sounds.hpp"
#include "shell/world.hpp"

namespace taveru {

namespace {

double& digit(Globals& g, int dial) { return dial == 1 ? g.key_1 : dial == 2 ? g.key_2 : g.key_3; }

// The dials hold numbers; the expected digits hold a number too once the stage has set them
// (the menu leaves the empty text, which no digit equals).
bool all_digits_right(Globals& g) {
  return Value(g.key_1) == g.jawaban_1 && Value(g.key_2) == g.jawaban_2 && Value(g.key_3) == g.jawaban_3;
}

}  // namespace

void Dial::on_create(Game&) {
  frame = 0;
  anim_speed = 0;
}

void Dial::on_draw(Game& game) {
  game.draw_self(*this);
  const double value = digit(globals(game), dial_);
  game.draw_text({fonts::large, colors::dark_grey, HAlign::center, 0}, x, y - 38,
                 std::to_string(static_cast<int>(value)));
  game.draw_text({fonts::label, Color::rgb(0x5A3A22), HAlign::center, 0}, x, y + place_name_dy, place_names[dial_ - 1]);
}

void Dial::on_tap_released(Game& game, const Tap&) {
  auto& g = globals(game);
  if (g.pencet_oke != 0) return;
  frame = 1;
  arm(game, 0, 10);
  game.each("cur", [&](Instance& cursor) { cursor.x = x; });
  double& d = digit(g, dial_);
  d += 1;
  if (d >= 10) d = 0;
  game.play_sound(sounds::click);
}

void Dial::on_timer(Game&, int timer) {
  if (timer == 0) frame = 0;
}

void DialCursor::on_create(Game& game) {
  anim_speed = 0.1;
  pulse_.start(game, *this);
}

void DialCursor::on_timer(Game& game, int timer) {
  if (timer == 0) pulse_.beat(game, *this);
}

void OkButton::on_create(Game& game) {
  auto& g = globals(game);
  g.key_1 = g.key_2 = g.key_3 = 0;
  g.pencet_oke = g.benar = g.buka = g.tangan = g.salah = 0;
  frame = 0;
  anim_speed = 0;
}

void OkButton::on_tap_released(Game& game, const Tap&) {
  auto& g = globals(game);
  if (g.pencet_oke == 0) {
    frame = 1;
    arm(game, 0, 10);
    game.each("cur", [](Instance& cursor) { cursor.x = cursor_parked_x; });
    game.each("o_tangan", [](Instance& hand) { hand.y = hand_rest_y; });
    g.tangan = 1;
    arm(game, 1, hand_opens);
    arm(game, 2, check_ends);
    game.play_sound(sounds::button);
  }
  g.pencet_oke = 1;
  // Judged on every release, also during a check: a right number re-arms the way on.
  if (all_digits_right(g)) {
    g.benar = 1;
    arm(game, 3, next_stage);
  } else {
    g.benar = 0;
  }
}

void OkButton::on_timer(Game& game, int timer) {
  auto& g = globals(game);
  switch (timer) {
    case 0:
      frame = 0;
      break;
    case 1:
      g.tangan = 0;
      g.buka = 1;
      break;
    case 2:
      g.pencet_oke = g.tangan = g.buka = 0;
      game.each("o_tangan", [](Instance& hand) { hand.y = hand_rest_y; });
      break;
    case 3:
      game.goto_scene("r_yutup2");
      break;
    default:
      break;
  }
}

void Hand::on_create(Game&) { anim_speed = 0; }

void Hand::on_step(Game& game) {
  const auto& g = globals(game);
  vspeed = g.tangan == 1 ? -rise : 0;
  frame = g.buka == 1 ? 1 : 0;
}

void Hand::on_draw(Game& game) {
  if (!sprite.empty()) game.draw_sprite(sprite, static_cast<int>(frame), x, y + picture_dy);
}

void ResultMarker::on_create(Game& game) {
  anim_speed = 0;
  risen_ = false;
  arm(game, 0, 11);
}

void ResultMarker::on_step(Game& game) {
  const auto& g = globals(game);
  x = g.buka == 1 ? shown_x : parked_x;
  frame = g.benar == 1 ? 0 : 1;
}

void ResultMarker::on_timer(Game& game, int timer) {
  if (timer != 0) return;
  y += risen_ ? 2 : -2;
  risen_ = !risen_;
  arm(game, 0, 20);
}

}  // namespace taveru
