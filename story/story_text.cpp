// Scene text lookup.
#include "story/story_text.hpp"

#include "shell/world.hpp"

namespace taveru {

int current_episode(Game& game) { return Value(globals(game).nomor).whole().value_or(-1); }
int current_code(Game& game) { return Value(globals(game).kamar).whole().value_or(-1); }

const std::string* story_text(Game& game, content::Slot slot) {
  return content_table(game).find(current_episode(game), current_code(game), slot);
}

}  // namespace taveru
