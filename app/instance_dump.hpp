// --dump-instances: every live instance of the running game as one JSON line, in creation
// order, so tests and tools can see what a replay did to a scene.
#pragma once

#include <ostream>

namespace taveru {
class Game;
}

namespace taveru::app {

// Writes {"type":"o_arah","x":175,"y":145,"shown":true,...} for each live instance.
void write_instances_json(Game& game, std::ostream& out);

}  // namespace taveru::app
