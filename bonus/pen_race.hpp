// The pen race in r_balap: two pen arrows, their fingerprint buttons, the trail marks a
// flick leaves, the arena switch and the track o_jalann (also the bonus host).
#pragma once

#include "bonus/restart_button.hpp"
#include "bonus/teacher_show.hpp"
#include "engine/instance.hpp"
#include "engine/layout_size.hpp"

namespace taveru {

struct Globals;

namespace pen {

inline constexpr double spin_per_frame = 20;
inline constexpr double flick_speed = 40;  // units per frame, for flick_frames frames
inline constexpr int flick_frames = 2;
inline constexpr double edge_margin = 50;  // a pen this near an edge is sent back at its flick

// Where pen 1 or 2 starts.
inline constexpr double start_x = 255;
inline constexpr double start_y(int pen) { return pen == 1 ? 145 : 178; }

// Whether a pen at (x, y) is too near an edge to be flicked.
constexpr bool near_edge(double x, double y) {
  return y > layout_height - edge_margin || x > layout_width - edge_margin || x < edge_margin || y < edge_margin;
}

// The type names of pen 1 or 2's arrow, button and trail marks.
const char* arrow_type(int pen);
const char* trail_type(int pen);
double& heading(Globals& g, int pen);
double& spinning(Globals& g, int pen);

// Puts a pen back at its start with heading 0 and hides its trail marks.
void send_back(Game& game, int pen);

}  // namespace pen

// o_arah, o_arah2: turns to its heading every frame, then keeps spinning while held.
class PenArrow final : public Instance {
 public:
  explicit PenArrow(int pen) : pen_(pen) {}
  void on_create(Game& game) override;
  void on_step(Game& game) override;
  void on_timer(Game& game, int timer) override;

 private:
  int pen_;
};

// o_sidik1, o_sidik2: holding it spins the pen; releasing on it flicks the pen.
class FingerprintButton final : public Instance {
 public:
  explicit FingerprintButton(int pen) : pen_(pen) {}
  void on_create(Game& game) override;
  void on_tap_pressed(Game& game, const Tap& tap) override;
  void on_tap_released(Game& game, const Tap& tap) override;
  void on_any_tap_released(Game& game, const Tap& tap) override;

 private:
  void flick(Game& game, Instance& arrow);
  int pen_;
  int finger_ = -1;  // the pointer that pressed it, while its picture shows pressed
};

// o_garis, o_garis2: a trail mark, turned once and for good to the heading of its flick.
class TrailMark final : public Instance {
 public:
  explicit TrailMark(int pen) : pen_(pen) {}
  void on_create(Game& game) override;

 private:
  int pen_;
};

// o_gantiarena: the next track picture, both pens back at their starts.
class ArenaSwitch final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_draw(Game& game) override;
  void on_tap_pressed(Game& game, const Tap& tap) override;
  void on_tap_released(Game& game, const Tap& tap) override;
};

// o_jalann: shows track picture `ganti`; hosts the teacher and the back key.
class Track final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_step(Game& game) override;
  void on_timer(Game& game, int timer) override;
  void on_back_released(Game& game) override;

  static constexpr TeacherShow teacher{0, 1, 400};
};

}  // namespace taveru
