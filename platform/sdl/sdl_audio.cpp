// SDL_mixer playback of the game's short sound effects.
#include "platform/sdl/sdl_audio.hpp"

#include <SDL.h>

#include <cstdio>

#include "platform/sdl/sdl_regular_file.hpp"

namespace taveru {

namespace {

// Enough for every sound at once, twice over: they are short and may overlap.
constexpr int mixer_channels = 8;

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::open(const std::filesystem::path& sounds_dir, std::string& why) {
  const auto no_device = [&](const char* error) {
    why = std::string("AUDIO: no audio device (") + error + "); playing without sound";
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return no_device(SDL_GetError());
  // A small buffer keeps a tap's click close to the tap.
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    const std::string error = Mix_GetError();
    // This waits for SDL's device watcher, up to a tenth of a second: LateAudio runs it
    // away from the frames.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return no_device(error.c_str());
  }
  Mix_AllocateChannels(mixer_channels);

  std::unique_ptr<SdlAudio> audio(new SdlAudio());
  for (std::size_t i = 0; i < sound_names.size(); ++i) {
    const std::filesystem::path file = sounds_dir / (std::string(sound_names[i]) + ".wav");
    SDL_RWops* stream = open_regular_stream(file.string());
    audio->chunks_[i] = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!audio->chunks_[i])
      std::fprintf(stderr, "AUDIO: [%s] Failed to load: %s\n", file.string().c_str(), Mix_GetError());
  }
  return audio;
}

SdlAudio::~SdlAudio() {
  // Channels still playing a chunk must stop before the chunk is freed.
  Mix_HaltChannel(-1);
  for (Mix_Chunk* c : chunks_) {
    if (c) Mix_FreeChunk(c);
  }
  Mix_CloseAudio();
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
  if (Mix_Chunk* c = chunk(sound)) Mix_PlayChannel(-1, c, 0);
}

void SdlAudio::stop(std::string_view sound) {
  Mix_Chunk* c = chunk(sound);
  if (!c) return;
  for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
    if (Mix_Playing(channel) && Mix_GetChunk(channel) == c) Mix_HaltChannel(channel);
  }
}

void SdlAudio::stop_all() { Mix_HaltChannel(-1); }

}  // namespace taveru
