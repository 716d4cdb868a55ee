// The teacher's turn in a bonus game: the host hides the teacher and the instruction
// balloon as the scene opens, shows them 20 frames later and hides them for good after a
// fixed time. Each host names the two timers it spends on this.
#pragma once

#include "engine/game.hpp"

namespace taveru {

struct TeacherShow {
  int show_timer = 0;
  int hide_timer = 1;
  int shown_for = 370;  // frames from showing to hiding
  static constexpr int show_after = 20;

  // Call from the host's creation handler.
  void start(Game& game, Instance& host) const {
    set_shown(game, false);
    host.arm(game, show_timer, show_after);
  }

  // Call from the host's timer handler; true when `timer` was one of the teacher's.
  bool on_timer(Game& game, Instance& host, int timer) const {
    if (timer == show_timer) {
      set_shown(game, true);
      host.arm(game, hide_timer, shown_for);
      return true;
    }
    if (timer == hide_timer) {
      set_shown(game, false);
      return true;
    }
    return false;
  }

  static void set_shown(Game& game, bool shown) {
    game.set_active("o_guru", shown);
    game.set_active("o_balon_guru", shown);
  }
};

}  // namespace taveru
