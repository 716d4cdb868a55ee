// The tap cue o_tap_cue: a small pulsing hand at the corner of the answer's balloon that
// tells the player the scene waits for a tap. It stands in every episode scene and only
// draws; it changes nothing.
#pragma once

#include "engine/instance.hpp"

namespace taveru {

class TapCue final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_draw(Game& game) override;

  // Frames of one pulse: the hand presses towards the balloon and lets go.
  static constexpr int pulse_frames = 24;
};

}  // namespace taveru
