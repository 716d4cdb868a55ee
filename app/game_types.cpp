// Every game folder registers its own types; this puts them together.
#include "app/game_types.hpp"

#include "bonus/bonus_types.hpp"
#include "progress/progress_types.hpp"
#include "shell/shell_types.hpp"
#include "story/story_types.hpp"

namespace taveru::app {

void register_game_types(ObjectRegistry& objects) {
  register_shell_types(objects);
  register_progress_types(objects);
  register_story_types(objects);
  register_bonus_types(objects);
}

}  // namespace taveru::app
