// SDL_mixer through SDL's own library loader, so the program does not link it.
#include "platform/sdl/mixer_library.hpp"

#include <SDL.h>

namespace taveru {

namespace {

// The names the library goes by where the game runs.
constexpr const char* library_names[] = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer-2.0.0.dylib", "SDL2_mixer.dll"};

// Points `function` at the library's `name`; false when it has none.
template <typename Function>
bool find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
  return function != nullptr;
}

struct Loaded {
  MixerLibrary functions;
  bool usable = false;
  std::string why;
};

Loaded load() {
  Loaded loaded;
  void* library = nullptr;
  for (const char* name : library_names) {
    if ((library = SDL_LoadObject(name))) break;
  }
  if (!library) {
    loaded.why = std::string("SDL_mixer cannot be loaded: ") + SDL_GetError();
    return loaded;
  }
  // Never unloaded: its decoders may have started threads of their own.
  MixerLibrary& f = loaded.functions;
  loaded.usable = find(library, "Mix_OpenAudio", f.open_audio) && find(library, "Mix_CloseAudio", f.close_audio) &&
                  find(library, "Mix_AllocateChannels", f.allocate_channels) &&
                  find(library, "Mix_LoadWAV_RW", f.load_wav) && find(library, "Mix_FreeChunk", f.free_chunk) &&
                  find(library, "Mix_PlayChannel", f.play_channel) &&
                  find(library, "Mix_HaltChannel", f.halt_channel) && find(library, "Mix_Playing", f.playing) &&
                  find(library, "Mix_GetChunk", f.get_chunk);
  if (!loaded.usable) loaded.why = std::string("SDL_mixer is not the version the game needs: ") + SDL_GetError();
  return loaded;
}

}  // namespace

const MixerLibrary* MixerLibrary::get(std::string& why) {
  static const Loaded loaded = load();  // once, whichever thread asks first
  if (!loaded.usable) why = loaded.why;
  return loaded.usable ? &loaded.functions : nullptr;
}

}  // namespace taveru
