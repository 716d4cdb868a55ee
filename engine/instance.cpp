// Instance defaults: drawing its own sprite and motion helpers.
#include "engine/instance.hpp"

#include <cmath>
#include <numbers>

#include "engine/game.hpp"

namespace taveru {

void Instance::on_draw(Game& game) { game.draw_self(*this); }

void Instance::set_motion(double speed, double direction) {
  const double rad = direction * std::numbers::pi / 180.0;
  hspeed = speed * std::cos(rad);
  vspeed = -speed * std::sin(rad);  // y grows downward, directions turn counter-clockwise
}

double Instance::speed() const { return std::hypot(hspeed, vspeed); }

double Instance::direction() const {
  if (hspeed == 0 && vspeed == 0) return 0;
  double d = std::atan2(-vspeed, hspeed) * 180.0 / std::numbers::pi;
  return d < 0 ? d + 360 : d;
}

void Instance::arm(Game& game, int n, int frames) {
  if (n >= 0 && n < timer_count) timers[static_cast<std::size_t>(n)].arm(frames, game.scene_frame());
}

}  // namespace taveru
