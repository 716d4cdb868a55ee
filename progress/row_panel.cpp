// The row panel op_level.
#include "progress/row_panel.hpp"

#include "content/episode_staging.hpp"
#include "engine/game.hpp"
#include "progress/chapter_select.hpp"

namespace taveru {

void RowPanel::on_create(Game&) { anim_speed = 0; }

namespace {

// The panel's frames are drawn for rows of five, three and two buttons.
int frame_for_row_of(int buttons) { return buttons >= 5 ? 0 : buttons == 3 ? 1 : 2; }

}  // namespace

void RowPanel::on_step(Game& game) {
  const int chapter = selected_chapter(game);
  if (chapter < 1 || chapter > content::chapter_count) return;
  frame = frame_for_row_of(content::chapters[static_cast<std::size_t>(chapter - 1)].episodes);
}

}  // namespace taveru
