// The row panel op_level.
#include "progress/row_panel.hpp"

#include "engine/game.hpp"
#include "progress/chapter_select.hpp"

namespace taveru {

void RowPanel::on_create(Game&) { anim_speed = 0; }

void RowPanel::on_step(Game& game) {
  const int chapter = selected_chapter(game);
  if (chapter == 1 || chapter == 2) frame = 0;
  if (chapter == 3) frame = 1;
  if (chapter == 4) frame = 2;
}

}  // namespace taveru
