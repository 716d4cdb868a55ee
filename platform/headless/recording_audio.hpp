// Audio that plays nothing and remembers what it was asked to do, for tests and --headless.
#pragma once

#include <string>
#include <vector>

#include "engine/audio.hpp"

namespace taveru {

class RecordingAudio final : public Audio {
 public:
  void play(std::string_view sound) override;
  void stop(std::string_view sound) override;
  void stop_all() override;

  // Calls in order: "play x", "stop x", "stop all".
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  std::vector<std::string> calls_;
};

}  // namespace taveru
