// Recording audio.
#include "platform/headless/recording_audio.hpp"

namespace taveru {

void RecordingAudio::play(std::string_view sound) { calls_.push_back("play " + std::string(sound)); }

void RecordingAudio::stop(std::string_view sound) { calls_.push_back("stop " + std::string(sound)); }

void RecordingAudio::stop_all() { calls_.push_back("stop all"); }

}  // namespace taveru
