// Chapter select: the selected chapter and moving rows.
#include "progress/chapter_select.hpp"

#include "engine/game.hpp"
#include "shell/globals.hpp"

namespace taveru {

int selected_chapter(Game& game) {
  const auto& g = globals(game);
  if (g.level_1 == 1) return 1;
  if (g.level_2 == 1) return 2;
  if (g.level_3 == 1) return 3;
  if (g.level_4 == 1) return 4;
  return 0;
}

void move_to_y(Game& game, const char* type, double y) {
  game.each(type, [&](Instance& inst) { inst.y = y; });
}

}  // namespace taveru
