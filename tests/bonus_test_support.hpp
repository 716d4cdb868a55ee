// Helpers for driving the bonus games headless: open a game as its chapter-select button
// does, tap with a given finger, count what the trace says.
#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "story_test_support.hpp"

namespace taveru::testing {

// Opens `scene` the way a bonus button does: `setup` adjusts the globals the button sets,
// then the scene is created; its first frame has not run yet.
inline void open_bonus(GameHarness& h, const std::string& scene, const std::function<void(Globals&)>& setup = {}) {
  h.game->goto_scene(scene);
  if (setup) setup(h.g());
  h.step(1);
}

// A tap with finger `id` at (x, y): pressed in one frame, released in the next.
inline void tap_point(GameHarness& h, double x, double y, int id = 0) {
  h.step(1, press(x, y, id));
  h.step(1, release(x, y, id));
}

// Trace lines since `from` (an index into the trace) that contain `text`.
inline long trace_count(GameHarness& h, std::size_t from, const std::string& text) {
  const auto& lines = h.game->trace().lines();
  return std::count_if(lines.begin() + static_cast<long>(std::min(from, lines.size())), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

inline std::size_t trace_mark(GameHarness& h) { return h.game->trace().lines().size(); }

inline bool is_shown(GameHarness& h, const char* type) { return h.game->first_shown(type) != nullptr; }

}  // namespace taveru::testing
