// The pictures a scene shows as it opens, read from its layout and the object types: what
// the desktop rasterises while its window opens, and what the page's build lists for the
// page to read while its program still compiles.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/game_data.hpp"

namespace taveru::app {

// The scene code the start scene opens at: every global starts at 0, the story's too.
inline constexpr int start_scene_case = 0;

// (sprite, frame) of every placed instance with a picture, in layout order, each once: the
// placement's own picture for `scene_case` (its outfit), else its type's.
std::vector<std::pair<std::string, int>> scene_pictures(const GameData& data, std::string_view scene, int scene_case);

// The same as picture files, for the pictures and frames the catalog has.
std::vector<std::string> scene_picture_files(const GameData& data, std::string_view scene, int scene_case);

}  // namespace taveru::app
