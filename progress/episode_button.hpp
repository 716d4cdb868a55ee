// Episode buttons A1 .. A5: the episode a button opens depends on the selected chapter. An
// open episode shows frame 3; a locked one cycles its frames. A tap sets the episode state
// and, 15 frames later, opens the episode if progress allows.
#pragma once

#include <optional>
#include <string_view>

#include "engine/instance.hpp"

namespace taveru {

struct EpisodeEntry {
  int episode;
  std::string_view scene;
};

// The episode of button `slot` (1 to 5) in `chapter` (1 to 4), or nothing.
std::optional<EpisodeEntry> episode_entry(int chapter, int slot);

struct ButtonPlace {
  int chapter;  // 1 to 4
  int slot;     // 1 to 5: A1 to A5
};
// The chapter and button that open `episode` (1 to 15); chapter 0 outside that range.
ButtonPlace episode_button_of(int episode);

// What an episode button shows over its frames for progress `high` (highN): won (a star),
// the next one to play (a ring behind it) or locked (its number on a badge).
struct EpisodeMarks {
  bool won = false, next = false, locked = false;
};
EpisodeMarks episode_marks(double high, int episode);

class EpisodeButton final : public Instance {
 public:
  explicit EpisodeButton(int slot) : slot_(slot) {}
  void on_create(Game& game) override;
  void on_step(Game& game) override;
  void on_draw(Game& game) override;
  void on_tap_pressed(Game& game, const Tap& tap) override;
  void on_timer(Game& game, int timer) override;

  static constexpr int open_delay = 15;
  static constexpr int open_frame = 3;
  static constexpr double locked_speed = 0.5;
  static constexpr int won_mark = 0, number_badge = 1;  // frames of the episode_marks sprite
  static constexpr int next_pulse_frames = 45;

 private:
  bool open(Game& game) const;
  int slot_;
};

}  // namespace taveru
