// The particle effects.
#include "engine/effects.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/layout_size.hpp"

namespace taveru {

void Effects::add(const Particle& p) {
  if (particles_.size() < max_particles) particles_.push_back(p);
}

void Effects::spawn(EffectKind kind, double x, double y, double size, Color color, Random& rng) {
  switch (kind) {
    case EffectKind::ring:
    case EffectKind::ellipse:
      add({kind, x, y, 0, 0, size, color, 0, 15});
      break;
    case EffectKind::smoke: {
      const double across = size * puff_unit;
      for (int i = 0; i < 6; ++i)
        add({kind, x + rng.uniform(-across / 4, across / 4), y + rng.uniform(-across / 4, across / 4),
             rng.uniform(-0.5, 0.5), rng.uniform(-1.5, -0.5), across * rng.uniform(0.4, 0.7), color, 0, 30});
      break;
    }
    case EffectKind::explosion: {
      const double across = size * puff_unit;
      // A flash that fades where it stands, a shock ring that grows to the full size, and
      // sparks flying out.
      add({EffectKind::explosion, x, y, 0, 0, across * 0.6, color, 0, 10});
      add({EffectKind::ring, x, y, 0, 0, across, color, 0, 15});
      for (int i = 0; i < 12; ++i) {
        const double a = rng.uniform(0, 2 * std::numbers::pi);
        const double v = rng.uniform(3, 7) * across / 100;
        add({kind, x, y, std::cos(a) * v, std::sin(a) * v, across * 0.18, color, 0, 20});
      }
      break;
    }
    case EffectKind::rain:
      // A few drops per call: a scene that starts rain every frame keeps a steady shower.
      for (int i = 0; i < 3; ++i)
        add({kind, rng.uniform(0, layout_width), rng.uniform(-60, y), 0, size / 4, size, color, 0, 25});
      break;
  }
}

void Effects::update() {
  for (auto& p : particles_) {
    p.x += p.vx;
    p.y += p.vy;
    ++p.age;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void Effects::draw(DrawList& out) const {
  for (const auto& p : particles_) {
    const double t = static_cast<double>(p.age + 1) / p.life;  // 0..1 through the life
    Color c = p.color;
    c.a = static_cast<std::uint8_t>(std::clamp(255.0 * (1.0 - t * 0.8), 0.0, 255.0));
    switch (p.kind) {
      case EffectKind::ring:
        out.commands.push_back(EllipseCmd{p.x, p.y, p.size / 2 * t, p.size / 2 * t, c, false, 4});
        break;
      case EffectKind::ellipse:
        out.commands.push_back(EllipseCmd{p.x, p.y, p.size / 2 * t, p.size / 3 * t, c, true, 1});
        break;
      case EffectKind::smoke:
      case EffectKind::explosion:
        out.commands.push_back(EllipseCmd{p.x, p.y, p.size / 2, p.size / 2, c, true, 1});
        break;
      case EffectKind::rain:
        out.commands.push_back(RectCmd{p.x, p.y, 2, p.size / 2, c, true, 1});
        break;
    }
  }
}

}  // namespace taveru
