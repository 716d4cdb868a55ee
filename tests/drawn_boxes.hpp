// Where a frame draws things: boxes read from the draw list with the real pictures' sizes,
// for tests that check what covers what on screen.
#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "test_world.hpp"

namespace taveru::testing {

struct Box {
  std::string name;
  double left, top, right, bottom;
};

inline bool overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

inline std::string describe(const Box& b) {
  return b.name + " [" + std::to_string(b.left) + ", " + std::to_string(b.top) + "; " + std::to_string(b.right) + ", " +
         std::to_string(b.bottom) + "]";
}

// Where this frame draws `sprite` (its first drawing), if it does.
inline std::optional<Box> drawn(GameHarness& h, const std::string& sprite) {
  for (const auto& cmd : h.game->draw_list().commands) {
    const auto* s = std::get_if<SpriteCmd>(&cmd);
    if (!s || s->sprite != sprite) continue;
    const SpriteDef* def = real_game_data().sprites.find(sprite);
    if (!def) return std::nullopt;
    const double x1 = s->x - def->origin_x * s->xscale, x2 = s->x + (def->width - def->origin_x) * s->xscale;
    const double y1 = s->y - def->origin_y * s->yscale, y2 = s->y + (def->height - def->origin_y) * s->yscale;
    return Box{sprite, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  }
  return std::nullopt;
}

// The position of `sprite`'s first drawing in this frame's list (later is drawn on top).
inline std::optional<std::size_t> draw_index(GameHarness& h, const std::string& sprite) {
  const auto& commands = h.game->draw_list().commands;
  for (std::size_t i = 0; i < commands.size(); ++i)
    if (const auto* s = std::get_if<SpriteCmd>(&commands[i]); s && s->sprite == sprite) return i;
  return std::nullopt;
}

}  // namespace taveru::testing
