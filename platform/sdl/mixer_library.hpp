// SDL_mixer, loaded when the sound opens rather than when the program starts. The library
// brings its music decoders with it (a synthesiser, tracker and MP3, Opus, FLAC and Vorbis
// readers, with what those need in turn: over 2 MiB resident), although the game plays
// only short WAV sounds; loaded late, none of that weighs on the first frame, nor on a run
// that finds no sound device and never plays a note.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace taveru {

// The SDL_mixer functions the game calls, as the loaded library has them.
struct MixerLibrary {
  decltype(&Mix_OpenAudio) open_audio = nullptr;
  decltype(&Mix_CloseAudio) close_audio = nullptr;
  decltype(&Mix_AllocateChannels) allocate_channels = nullptr;
  decltype(&Mix_LoadWAV_RW) load_wav = nullptr;
  decltype(&Mix_FreeChunk) free_chunk = nullptr;
  decltype(&Mix_PlayChannel) play_channel = nullptr;
  decltype(&Mix_HaltChannel) halt_channel = nullptr;
  decltype(&Mix_Playing) playing = nullptr;
  decltype(&Mix_GetChunk) get_chunk = nullptr;

  // The library, loaded on the first call and kept for the rest of the run; null when it
  // cannot be loaded or lacks a function, with why in `why`. Safe on any thread.
  static const MixerLibrary* get(std::string& why);
};

}  // namespace taveru
