// The game's four sounds through SDL_mixer. Without a sound device the factory gives
// nothing and the caller plays on silently.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/audio.hpp"
#include "platform/sdl/mixer_library.hpp"

namespace taveru {

class SdlAudio final : public Audio {
 public:
  // Every sound the game plays, each from assets/sounds/<name>.wav.
  static constexpr std::array<std::string_view, 4> sound_names = {"sound_mh2", "sound_buka_level", "sound_go_back",
                                                                  "sound_terbuka_cerita"};

  // Opens the audio device and loads the sounds from `sounds_dir`. Returns nullptr when
  // there is no device (or it is busy) or no SDL_mixer, with the one line that says so in
  // `why`; a missing file only silences that sound (one line on stderr). SDL_mixer is
  // loaded only once a device has opened. Safe on any one thread at a time.
  static std::unique_ptr<SdlAudio> open(const std::filesystem::path& sounds_dir, std::string& why);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Plays `sound` once on a free channel; a sound played again overlaps itself.
  void play(std::string_view sound) override;
  // Stops every channel playing `sound`.
  void stop(std::string_view sound) override;
  void stop_all() override;

 private:
  explicit SdlAudio(const MixerLibrary& mix) : mix_(mix) {}
  Mix_Chunk* chunk(std::string_view sound);

  const MixerLibrary& mix_;
  std::array<Mix_Chunk*, sound_names.size()> chunks_{};  // null for a sound that failed to load
  std::set<std::string, std::less<>> reported_;          // unknown names already logged
};

}  // namespace taveru
