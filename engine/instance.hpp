// An instance of an object type: what the runtime moves, animates and draws, plus the
// handlers a behaviour class overrides. Every handler has an empty default except drawing,
// which draws the instance's own sprite.
#pragma once

#include <array>
#include <string>

#include "engine/input.hpp"
#include "engine/timer.hpp"

namespace taveru {

class Game;
struct ObjectType;

// Where a tap landed, in layout units, and which pointer made it.
struct Tap {
  double x = 0, y = 0;
  int id = 0;
};

inline constexpr int timer_count = 12;

class Instance {
 public:
  virtual ~Instance() = default;

  // --- handlers -----------------------------------------------------------------------
  virtual void on_create(Game&) {}
  virtual void on_step(Game&) {}
  virtual void on_draw(Game& game);
  virtual void on_tap_pressed(Game&, const Tap&) {}       // a press on this instance
  virtual void on_tap_released(Game&, const Tap&) {}      // a release on this instance
  virtual void on_any_tap_pressed(Game&, const Tap&) {}   // a press anywhere
  virtual void on_any_tap_released(Game&, const Tap&) {}  // a release anywhere
  virtual void on_back_pressed(Game&) {}
  virtual void on_back_released(Game&) {}
  virtual void on_space_held(Game&) {}                  // every frame the space key is down
  virtual void on_key_typed(Game&, const TypedKey&) {}  // a key typed on a physical keyboard
  virtual void on_touch(Game&, Instance& /*other*/) {}  // overlapping a type this type touches
  virtual void on_timer(Game&, int /*timer*/) {}
  // The data the handlers read (the texts) was replaced between two frames; an instance
  // that keeps a copy of some takes the new one here.
  virtual void on_data_reloaded(Game&) {}
  // True while a text this instance draws is still appearing letter by letter; what reads
  // the screen aloud waits for the whole line.
  virtual bool typing() const { return false; }

  // --- state the runtime moves and draws ------------------------------------------------
  std::string type;    // object type name, e.g. "pil_a"
  std::string sprite;  // sprite name; empty for an instance that draws nothing
  int id = 0;          // unique within the run, in creation order
  double x = 0, y = 0;
  double frame = 0;       // sprite frame; the integer part is drawn
  double anim_speed = 1;  // sprite frames advanced per game frame
  double xscale = 1, yscale = 1;
  double angle = 0;               // degrees, counter-clockwise
  double hspeed = 0, vspeed = 0;  // movement per frame, applied after the step
  int depth = 0;                  // higher depth is drawn first (further back)
  bool active = true;             // hidden instances are skipped by every phase
  bool persistent = false;        // survives scene switches
  std::array<Timer, timer_count> timers;

  // Sets hspeed/vspeed from a speed and a direction in degrees (0 right, 90 up).
  void set_motion(double speed, double direction);
  double speed() const;
  double direction() const;

  // Arms timer `n` for `frames` frames from now.
  void arm(Game& game, int n, int frames);

  bool destroyed() const { return destroyed_; }

 private:
  friend class Game;
  bool destroyed_ = false;
  const ObjectType* kind_ = nullptr;  // the registration it was made from, for the per-frame phases
};

}  // namespace taveru
