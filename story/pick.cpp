// Pick rule.
#include "story/pick.hpp"

#include "content/choice_tree.hpp"
#include "engine/game.hpp"
#include "shell/globals.hpp"

namespace taveru {

bool apply_pick(Game& game, int n) {
  auto& g = globals(game);
  const auto kamar = Value(g.kamar).whole();
  const auto putar = Value(g.putar).whole();
  if (!kamar || !putar) return false;
  const auto next = story::apply_pick(*kamar, *putar, n);
  if (!next) return false;
  g.kamar = *next;
  g.extra_kamar = 1;
  game.goto_scene("r_extra");
  return true;
}

}  // namespace taveru
