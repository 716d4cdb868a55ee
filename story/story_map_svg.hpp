// Drawing the story maps: one SVG picture per episode and an HTML index of them, both
// plain text that any browser opens.
#pragma once

#include <string>
#include <vector>

#include "story/story_map.hpp"

namespace taveru::story {

// The file name of an episode's picture: "ep08.svg".
std::string story_map_file(int episode);

// `map` as a complete SVG document. Each node's full narration is its tooltip.
std::string story_map_svg(const StoryMap& map, const content::ContentTable& table);

// A page linking every map in `maps`, each shown small with its episode's opening words.
std::string story_map_index(const std::vector<StoryMap>& maps, const content::ContentTable& table);

// `text` with the five XML special characters written as entities.
std::string xml_escaped(const std::string& text);

}  // namespace taveru::story
