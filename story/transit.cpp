// Transit controller.
#include "story/transit.hpp"

#include "engine/game.hpp"
#include "shell/globals.hpp"
#include "story/episode_table.hpp"

namespace taveru {

void Transit::on_create(Game& game) {
  auto& g = globals(game);
  g.petunjuk = 0;
  g.extra += 1;
  arm(game, 0, 1);
}

void Transit::on_timer(Game& game, int timer) {
  if (timer != 0) return;
  auto& g = globals(game);
  const auto scene = story::episode_scene(Value(g.nomor).whole().value_or(0));
  const bool extra_ok = g.extra == 1 || g.extra == 2 || g.extra == 3;
  if (g.extra_kamar != 1 || !extra_ok || !scene) return;
  // The switch is requested first; putar is still set in time for the new scene's creation.
  game.goto_scene(*scene);
  g.putar = g.extra;
}

}  // namespace taveru
