// Every scene of the game and every object type, by name. The start scene is r_menu.
#pragma once

#include "engine/object_registry.hpp"
#include "engine/scene_def.hpp"

namespace taveru {

inline constexpr const char* start_scene = "r_menu";

// Declares the thirty scenes of the game.
void declare_scenes(SceneTable& scenes);
// Registers every object type with its behaviour class.
void register_objects(ObjectRegistry& objects);

}  // namespace taveru
