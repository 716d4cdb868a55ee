// Scene dressing: the narration panel behind the opening narration, and the fixed speech
// caption bicara_taman.
#pragma once

#include "engine/instance.hpp"

namespace taveru {

// o_cerita: a tap on it only turns the counter kc through 0, 1, 2.
class NarrationPanel final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_tap_pressed(Game& game, const Tap& tap) override;
};

// bicara_taman: "Halo Nur#Apa kabar?" in dark grey.
class SpeechCaption final : public Instance {
 public:
  void on_draw(Game& game) override;
  static constexpr const char* text = "Halo Nur#Apa kabar?";
};

}  // namespace taveru
