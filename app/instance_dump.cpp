// Instances as JSON lines.
#include "app/instance_dump.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/game.hpp"

namespace taveru::app {

namespace {

// A number as JSON: whole values without a fraction, others with enough digits to read back.
std::string number(double v) {
  if (!std::isfinite(v)) return "null";
  if (v == std::floor(v) && std::abs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.10g", v);
  return buffer;
}

}  // namespace

void write_instances_json(Game& game, std::ostream& out) {
  for (const Instance* i : game.instances()) {
    // Type and sprite names are plain identifiers, so they need no escaping.
    out << "{\"type\":\"" << i->type << "\",\"x\":" << number(i->x) << ",\"y\":" << number(i->y)
        << ",\"shown\":" << (i->active ? "true" : "false") << ",\"frame\":" << number(std::floor(i->frame))
        << ",\"rotation\":" << number(i->angle) << ",\"depth\":" << i->depth << ",\"speed\":" << number(i->speed())
        << ",\"direction\":" << number(i->direction()) << ",\"xscale\":" << number(i->xscale)
        << ",\"yscale\":" << number(i->yscale) << ",\"sprite\":\"" << i->sprite << "\",\"id\":" << i->id << "}\n";
  }
}

}  // namespace taveru::app
