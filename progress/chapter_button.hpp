// Chapter buttons o_level1 to o_level4: a press selects the chapter and parks the episode
// buttons, the release brings the chapter's row and bonus buttons.
#pragma once

#include "engine/instance.hpp"

namespace taveru {

// o_level1 .. o_level4.
class ChapterButton final : public Instance {
 public:
  explicit ChapterButton(int chapter) : chapter_(chapter) {}
  void on_create(Game& game) override;
  void on_draw(Game& game) override;
  void on_tap_pressed(Game& game, const Tap& tap) override;
  void on_tap_released(Game& game, const Tap& tap) override;
  void on_timer(Game& game, int timer) override;
  static constexpr int pressed_frames = 8;

 private:
  // Whether this chapter is the selected one and its row stands where this button put it.
  bool row_shown(Game& game) const;
  int chapter_;
};

}  // namespace taveru
