// A writer's jump straight into a scene: `taveru --warp EP:CODE` opens episode EP at scene
// code CODE with the globals a player has who got there by picks, so any moment of any
// scene is one command away.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "shell/globals.hpp"

namespace taveru::app {

struct WarpTarget {
  int episode = 1;  // 1 to 15
  int code = 0;     // one of the twenty codes of the choice tree
};

// Reads "EP:CODE"; on error, one line saying what is wrong.
std::variant<WarpTarget, std::string> parse_warp(std::string_view text);

// The scene the target plays in.
std::string warp_scene(const WarpTarget& target);

// Sets the globals as the road there leaves them: the menu's reset, chapter select with the
// episode's chapter chosen, the episode button, then one transit per pick. Call after the
// progress store's creation (it holds the saved value in skorN then) and before the
// scene's. Progress only rises in memory: at least the episode, as its button needed.
void arrive_by_picks(Globals& g, const WarpTarget& target);

}  // namespace taveru::app
