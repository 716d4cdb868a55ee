// Short-lived particle effects drawn above the scene: ring, ellipse, smoke, explosion and
// rain, each with a size and a colour. Ring, ellipse and rain sizes are layout units (a
// ring of 200 grows to 200 across); smoke and explosion sizes count in puffs of
// `puff_unit` layout units, the small scale the games use (a smoke of 2, an explosion of 6).
#pragma once

#include <vector>

#include "engine/color.hpp"
#include "engine/draw_list.hpp"
#include "engine/random.hpp"

namespace taveru {

enum class EffectKind { ring, ellipse, smoke, explosion, rain };

class Effects {
 public:
  // Starts an effect centred on (x, y). Rain falls across the whole layout width.
  void spawn(EffectKind kind, double x, double y, double size, Color color, Random& rng);
  // Ages every particle by one frame and drops the finished ones.
  void update();
  // Appends the live particles to `out`, oldest first.
  void draw(DrawList& out) const;
  void clear() { particles_.clear(); }
  std::size_t live() const { return particles_.size(); }

  static constexpr std::size_t max_particles = 4000;  // bounds the cost of a runaway spawner
  static constexpr double puff_unit = 12;             // layout units per smoke or explosion size

 private:
  struct Particle {
    EffectKind kind;
    double x, y, vx, vy;
    double size;  // final diameter (ring, ellipse) or particle diameter
    Color color;
    int age = 0, life = 1;
  };
  void add(const Particle& p);
  std::vector<Particle> particles_;
};

}  // namespace taveru
