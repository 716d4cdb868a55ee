// Helpers for driving episode scenes headless the way a player does.
#pragma once

#include <string>
#include <vector>

#include "story/episode_table.hpp"
#include "test_world.hpp"

namespace taveru::testing {

// Enters an episode as chapter select and an episode button leave it: the chapter flag
// set, extra 0, nomor the episode, kamar and putar 0.
inline void enter_episode(GameHarness& h, int episode) {
  auto& g = h.g();
  const int chapter = episode <= 5 ? 1 : episode <= 10 ? 2 : episode <= 13 ? 3 : 4;
  g.level_1 = chapter == 1;
  g.level_2 = chapter == 2;
  g.level_3 = chapter == 3;
  g.level_4 = chapter == 4;
  g.extra = 0;
  g.nomor = episode;
  g.kamar = 0;
  g.putar = 0;
  h.game->goto_scene(std::string(*story::episode_scene(episode)));
  h.step(1);
}

// Steps until the scene frame is `frame` (the frame has run).
inline void run_to_frame(GameHarness& h, int frame) {
  while (h.game->scene_frame() < frame) h.step(1);
}

// Plays `episode` from its start until its first choices stand out: the second exchange
// whole by frame 600, a tap there, and 50 frames for the buttons to come up.
inline void play_to_choices(GameHarness& h, int episode) {
  enter_episode(h, episode);
  run_to_frame(h, 600);
  h.step(1, press(60, 60));
  h.step(1, release(60, 60));
  run_to_frame(h, 650);
}

inline FrameInput tap_at(double x, double y, bool down) { return down ? press(x, y) : release(x, y); }

}  // namespace taveru::testing
