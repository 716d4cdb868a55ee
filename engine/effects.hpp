// Short-lived particle effects drawn above the scene: ring, ellipse, smoke, explosion and
// rain, each with a size (in layout units) and a colour.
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

 private:
  struct Particle {
    EffectKind kind;
    double x, y, vx, vy;
    double size;       // final diameter (ring, ellipse) or particle diameter
    Color color;
    int age = 0, life = 1;
  };
  void add(const Particle& p);
  std::vector<Particle> particles_;
};

}  // namespace taveru
