// The player's sound switch in front of the real audio. Muted, no sound is played at all
// (never played at volume 0); a switch applies from the next sound on, so a sound already
// playing ends on its own. Stopping always reaches the audio behind.
#pragma once

#include "engine/audio.hpp"

namespace taveru {

class SwitchedAudio final : public Audio {
 public:
  // `out` must outlive the switch.
  explicit SwitchedAudio(Audio& out, bool muted = false) : out_(out), muted_(muted) {}

  void play(std::string_view sound) override {
    if (!muted_) out_.play(sound);
  }
  void stop(std::string_view sound) override { out_.stop(sound); }
  void stop_all() override { out_.stop_all(); }

  bool muted() const { return muted_; }
  void set_muted(bool muted) { muted_ = muted; }

 private:
  Audio& out_;
  bool muted_;
};

}  // namespace taveru
