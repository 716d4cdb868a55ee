// Sound output as the game uses it: play a named sound once, stop one, stop all.
#pragma once

#include <string_view>

namespace taveru {

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void play(std::string_view sound) = 0;
  virtual void stop(std::string_view sound) = 0;
  virtual void stop_all() = 0;
};

// Audio that plays nothing: headless runs and machines without a sound device.
class SilentAudio final : public Audio {
 public:
  void play(std::string_view) override {}
  void stop(std::string_view) override {}
  void stop_all() override {}
};

}  // namespace taveru
