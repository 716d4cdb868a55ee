// The screen mirror: reads one frame's draw list, and which instance drew what, into a
// ScreenDescription. It reads only what the frame put on screen, never the game's rules,
// and changes nothing, so the game runs the same frames with or without it.
#pragma once

#include "engine/game.hpp"
#include "mirror/screen_description.hpp"

namespace taveru::mirror {

// The description of the frame `game` drew last. Call between frames.
ScreenDescription describe_screen(const Game& game);

}  // namespace taveru::mirror
