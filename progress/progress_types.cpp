// Progress, chapter select and result screen object types.
#include "progress/progress_types.hpp"

#include <string>

#include "progress/bonus_button.hpp"
#include "progress/chapter_button.hpp"
#include "progress/curtain.hpp"
#include "progress/episode_button.hpp"
#include "progress/result_screens.hpp"
#include "progress/row_panel.hpp"
#include "progress/save_score.hpp"
#include "progress/welcome_text.hpp"
#include "shell/depths.hpp"

namespace taveru {

void register_progress_types(ObjectRegistry& o) {
  o.add<SaveScore>("o_save_score");
  o.add<WelcomeText>("o_text_level", {.depth = depths::text});
  o.add<Curtain>("o_tirai", {.depth = depths::curtain});
  for (int c = 1; c <= 4; ++c) o.add_made<ChapterButton>("o_level" + std::to_string(c), {.depth = depths::button}, c);
  o.add<RowPanel>("op_level", {.depth = depths::panel});
  for (int slot = 1; slot <= 5; ++slot)
    o.add_made<EpisodeButton>("A" + std::to_string(slot), {.sprite = "episode_button", .depth = depths::button}, slot);
  for (int b = 1; b <= 5; ++b) o.add_made<BonusButton>("o_bonus_" + std::to_string(b), {.depth = depths::button}, b);
  o.add<FrameButton>("o_bonus_bingkai", {.depth = depths::button});
  o.add_made<ResultText>("text_menang", {.depth = depths::text}, true);
  o.add_made<ResultText>("text_game_over", {.depth = depths::text}, false);
  for (const char* bg : {"bg_level", "bg_menang", "bg_game_over"}) o.add<Instance>(bg, {.depth = depths::background});
}

}  // namespace taveru
