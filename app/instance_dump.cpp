// Instances as JSON lines.
#include "app/instance_dump.hpp"

#include <cmath>
#include <string>

#include "engine/game.hpp"
#include "engine/value.hpp"

namespace taveru::app {

namespace {

// A number as JSON in the shortest form that reads back exactly, as every dump writes it.
std::string number(double v) { return Value(v).to_json(); }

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
