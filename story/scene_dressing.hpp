// Scene dressing: the narration panel behind the opening narration, the speech balloons,
// and the fixed speech caption bicara_taman.
#pragma once

#include "engine/instance.hpp"

namespace taveru {

// o_cerita: a tap on it only turns the counter kc through 0, 1, 2.
class NarrationPanel final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_tap_pressed(Game& game, const Tap& tap) override;
};

// o_bicara_L1, o_bicara_R1, o_bicara_L2, o_bicara_R2: a still balloon picture. Its frame,
// chosen by the scene layout, says on which side the name tag sits and where the tail
// points (scripts/make_balloons.py lists the frames), so it must never animate.
class Balloon final : public Instance {
 public:
  void on_create(Game& game) override;
};

// bicara_taman: "Halo Nur#Apa kabar?" in dark grey.
class SpeechCaption final : public Instance {
 public:
  void on_draw(Game& game) override;
  static constexpr const char* text = "Halo Nur#Apa kabar?";
};

}  // namespace taveru
