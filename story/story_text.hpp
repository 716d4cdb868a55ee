// Looking up the current scene's texts: the entry of a slot at (nomor, kamar).
#pragma once

#include <string>

#include "content/content_table.hpp"
#include "engine/game.hpp"

namespace taveru {

// The entry of `slot` for the current episode and scene code, or nullptr when there is none
// (including when nomor or kamar is not a whole number).
const std::string* story_text(Game& game, content::Slot slot);

// The current episode and scene code as whole numbers, or -1 when they are not.
int current_episode(Game& game);
int current_code(Game& game);

}  // namespace taveru
