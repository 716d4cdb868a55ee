// Every scene of the game, by name. The start scene is r_menu. Object types are registered
// by each game folder (register_*_types) and put together in app/.
#pragma once

#include "engine/scene_def.hpp"

namespace taveru {

inline constexpr const char* start_scene = "r_menu";

// Declares the thirty scenes of the game.
void declare_scenes(SceneTable& scenes);

}  // namespace taveru
