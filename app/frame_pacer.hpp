// Game frames at the game's rate on any clock. The desktop's window sleeps until the next
// frame is due; the page looks at every animation frame whether it is. Times are in
// milliseconds of whichever clock the backend keeps.
#pragma once

namespace taveru::app {

class FramePacer {
 public:
  explicit FramePacer(double frame_ms) : frame_ms_(frame_ms) {}

  // The next frame is due at `now`: at the start, and after a wait for pictures.
  void restart(double now) { next_ = now; }
  bool due(double now) const { return now >= next_; }
  // When the next frame is due.
  double next_due() const { return next_; }
  // A due frame starts at `now`. A frame started within one frame time of its due time
  // keeps the schedule, so a clock that ticks unevenly (a page's animation frames) still
  // gives the game's rate; one started later starts the schedule afresh, so a slow frame
  // never makes the next ones hurry.
  void frame_started(double now) { next_ = now - next_ > frame_ms_ ? now + frame_ms_ : next_ + frame_ms_; }

 private:
  double frame_ms_;
  double next_ = 0;
};

}  // namespace taveru::app
