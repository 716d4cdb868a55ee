// The object types of the story episodes: director, speakers, choices, portraits, figures,
// dressing, backgrounds and the transit.
#pragma once

#include "engine/object_registry.hpp"

namespace taveru {

// Registers every type the episode scenes and the transit scene use, with the figures and
// portraits that the menu also shows.
void register_story_types(ObjectRegistry& objects);

}  // namespace taveru
