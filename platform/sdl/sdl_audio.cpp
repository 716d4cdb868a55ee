// SDL_mixer playback of the game's short sound effects.
#include "platform/sdl/sdl_audio.hpp"

#include <SDL.h>

#include <cstdio>

#include "platform/sdl/sdl_regular_file.hpp"

namespace taveru {

namespace {

// Enough for every sound at once, twice over: they are short and may overlap.
constexpr int mixer_channels = 8;
// A small buffer keeps a tap's click close to the tap.
constexpr int mixer_buffer = 1024;

// Whether SDL can open a device as the mixer will ask for one; closed again at once. SDL's
// error text says why not.
bool device_opens() {
  SDL_AudioSpec wanted{};
  wanted.freq = MIX_DEFAULT_FREQUENCY;
  wanted.format = MIX_DEFAULT_FORMAT;
  wanted.channels = 2;
  wanted.samples = mixer_buffer;
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) return false;
  SDL_CloseAudioDevice(device);
  return true;
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::open(const std::filesystem::path& sounds_dir, std::string& why) {
  // `what` is "no audio device (SDL's reason)" or the like.
  const auto silent = [&](const std::string& what) {
    why = "AUDIO: " + what + "; playing without sound";
    // This waits for SDL's device watcher, up to a tenth of a second: LateAudio runs it
    // away from the frames.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  };
  const auto no_device = [&] { return silent(std::string("no audio device (") + SDL_GetError() + ")"); };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = std::string("AUDIO: no audio device (") + SDL_GetError() + "); playing without sound";
    return nullptr;
  }
  // Without a device there is nothing to mix for, and SDL_mixer is never loaded.
  if (!device_opens()) return no_device();
  std::string no_mixer;
  const MixerLibrary* mix = MixerLibrary::get(no_mixer);
  if (!mix) return silent(no_mixer);
  if (mix->open_audio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, mixer_buffer) != 0) return no_device();
  mix->allocate_channels(mixer_channels);

  std::unique_ptr<SdlAudio> audio(new SdlAudio(*mix));
  for (std::size_t i = 0; i < sound_names.size(); ++i) {
    const std::filesystem::path file = sounds_dir / (std::string(sound_names[i]) + ".wav");
    SDL_RWops* stream = open_regular_stream(file.string());
    audio->chunks_[i] = stream ? mix->load_wav(stream, 1) : nullptr;
    if (!audio->chunks_[i])
      std::fprintf(stderr, "AUDIO: [%s] Failed to load: %s\n", file.string().c_str(), Mix_GetError());
  }
  return audio;
}

SdlAudio::~SdlAudio() {
  // Channels still playing a chunk must stop before the chunk is freed.
  mix_.halt_channel(-1);
  for (Mix_Chunk* c : chunks_) {
    if (c) mix_.free_chunk(c);
  }
  mix_.close_audio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk(std::string_view sound) {
  for (std::size_t i = 0; i < sound_names.size(); ++i) {
    if (sound_names[i] == sound) return chunks_[i];
  }
  if (reported_.emplace(sound).second) {
    std::fprintf(stderr, "AUDIO: unknown sound %.*s\n", static_cast<int>(sound.size()), sound.data());
  }
  return nullptr;
}

void SdlAudio::play(std::string_view sound) {
  if (Mix_Chunk* c = chunk(sound)) mix_.play_channel(-1, c, 0);
}

void SdlAudio::stop(std::string_view sound) {
  Mix_Chunk* c = chunk(sound);
  if (!c) return;
  for (int channel = 0; channel < mix_.allocate_channels(-1); ++channel) {
    if (mix_.playing(channel) && mix_.get_chunk(channel) == c) mix_.halt_channel(channel);
  }
}

void SdlAudio::stop_all() { mix_.halt_channel(-1); }

}  // namespace taveru
