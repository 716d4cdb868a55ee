// A texture that destroys itself: the caches of rendered lines and pictures hold these, so
// dropping an entry, clearing a cache or forgetting a renderer frees its textures with it.
#pragma once

#include <SDL.h>

#include <memory>

namespace taveru {

struct TextureDestroyer {
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

// Null when there is no texture (a picture that failed, a line that drew nothing).
using OwnedTexture = std::unique_ptr<SDL_Texture, TextureDestroyer>;

}  // namespace taveru
