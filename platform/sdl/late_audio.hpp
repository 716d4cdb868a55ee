// Sound that opens in the background: the window's first frame never waits for a sound
// device, nor for SDL's audio to shut down again when there is none (which can take a
// tenth of a second). What the game plays before the device is ready is kept and played
// once it is; without a device the run plays on silently after one line.
#pragma once

#include <SDL.h>

#include <atomic>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.hpp"

namespace taveru {

class LateAudio final : public Audio {
 public:
  // Opens a device, or gives nothing and says why in `why`. It runs on a thread of its own.
  using Opener = std::function<std::unique_ptr<Audio>(std::string& why)>;

  explicit LateAudio(Opener open) : open_(std::move(open)) {}
  ~LateAudio() override;  // waits for an opening under way
  LateAudio(const LateAudio&) = delete;
  LateAudio& operator=(const LateAudio&) = delete;

  // Starts opening the device on another thread; only the first call does anything. Call
  // it once the first frame is shown.
  void start();
  // Between frames: once the opening has ended, hands the device what was played so far,
  // or writes to `err` the one line that says why there is no sound.
  void poll(std::ostream& err);
  // Waits for an opening under way and does what poll() does: at the end of a run, so its
  // line is never lost.
  void finish(std::ostream& err);

  void play(std::string_view sound) override;
  void stop(std::string_view sound) override;
  void stop_all() override;

  // True once a device plays the game's sounds.
  bool playing_through_device() const { return device_ != nullptr; }

 private:
  // A call made before the device was there, to make on it once it is.
  struct Call {
    enum class Kind { play, stop, stop_all } kind;
    std::string sound;
  };
  void take_result(std::ostream& err);

  Opener open_;
  SDL_Thread* worker_ = nullptr;
  std::atomic<bool> opened_{false};  // the worker has filled result_ and why_
  std::unique_ptr<Audio> result_;    // written by the worker before opened_
  std::string why_;
  bool taken_ = false;             // the result has been handed over (main thread only)
  std::unique_ptr<Audio> device_;  // null: not yet open, or no device
  std::vector<Call> waiting_;      // calls made before the result was taken
};

}  // namespace taveru
