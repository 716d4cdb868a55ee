// One countdown timer of an instance. Armed for N frames in frame f (creation counts as
// frame 0 of the scene), it runs out in frame f + N. It counts only in frames in which its
// instance is active, so a hidden instance's timers stand still.
#pragma once

namespace taveru {

class Timer {
 public:
  // Arms the timer for `frames` frames (at least 1) from scene frame `now`; re-arming restarts it.
  void arm(int frames, int now) {
    remaining_ = frames < 1 ? 1 : frames;
    armed_in_ = now;
  }
  void disarm() { remaining_ = 0; }

  // Counts one frame of scene frame `now`; true when the timer runs out in this frame.
  // A timer armed during `now` itself does not count until the next frame.
  bool tick(int now) {
    if (remaining_ <= 0 || armed_in_ >= now) return false;
    return --remaining_ == 0;
  }

 private:
  int remaining_ = 0;
  int armed_in_ = 0;
};

}  // namespace taveru
