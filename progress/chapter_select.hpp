// Chapter select r_level: what its objects share. The scene holds the welcome text, the
// curtain, four chapter buttons, the row panel with episode buttons A1 to A5, and the
// bonus buttons.
#pragma once

#include <array>

#include "content/episode_staging.hpp"

namespace taveru {

class Game;

inline constexpr std::array<const char*, 5> bonus_button_types = {"o_bonus_1", "o_bonus_2", "o_bonus_3", "o_bonus_4",
                                                                  "o_bonus_5"};
inline constexpr std::array<const char*, 5> episode_button_types = {"A1", "A2", "A3", "A4", "A5"};
inline constexpr std::array<const char*, content::chapter_count> chapter_button_types = {"o_level1", "o_level2",
                                                                                         "o_level3", "o_level4"};

// The selected chapter, 1 to 4, or 0 when none is.
int selected_chapter(Game& game);

// Moves every instance of `type` to height y, keeping x.
void move_to_y(Game& game, const char* type, double y);

}  // namespace taveru
