// The composition root of the game's object types: the one place that knows every game
// folder, so each folder depends only on the ones below it.
#pragma once

#include "engine/object_registry.hpp"

namespace taveru::app {

// Registers every object type of the game: shell, progress, story and bonus games.
void register_game_types(ObjectRegistry& objects);

}  // namespace taveru::app
