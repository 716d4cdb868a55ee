// SVG sprite frames rasterised by SDL_image at the size they are drawn, cached per renderer.
#include "platform/sdl/sdl_images.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace taveru {

SdlImages::SdlImages(const SpriteCatalog& catalog) : catalog_(catalog) {}

SdlImages::~SdlImages() {
  while (!caches_.empty()) forget_renderer(caches_.begin()->first);
}

void SdlImages::report_once(const std::string& what, const std::string& line) {
  if (reported_.insert(what).second) std::fprintf(stderr, "IMAGES: %s\n", line.c_str());
}

const SpriteDef* SdlImages::find(std::string_view sprite) {
  const SpriteDef* def = catalog_.find(sprite);
  if (!def) {
    const std::string name(sprite);
    report_once(name, "unknown sprite " + name + " (no folder under assets/sprites)");
  }
  return def;
}

SDL_Texture* SdlImages::frame(SDL_Renderer* renderer, const SpriteDef& sprite, int frame, double scale) {
  if (!renderer || sprite.frames.empty()) return nullptr;
  const int count = static_cast<int>(sprite.frames.size());
  frame = ((frame % count) + count) % count;

  RendererCache& cache = caches_[renderer];
  if (cache.scale != scale) {
    clear(cache);
    cache.scale = scale;
  }
  const std::string key = sprite.name + '#' + std::to_string(frame);
  if (const auto hit = cache.textures.find(key); hit != cache.textures.end()) return hit->second;

  SDL_Texture*& texture = cache.textures[key];  // stays null if anything below fails
  const std::string file = sprite.frames[static_cast<std::size_t>(frame)].string();
  if (!(sprite.width > 0 && sprite.height > 0)) {
    report_once(file, "[" + file + "] sprite " + sprite.name + " has no size, not drawn");
    return nullptr;
  }
  SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
  if (!source) {
    report_once(file, "[" + file + "] Failed to open: " + SDL_GetError());
    return nullptr;
  }
  const int w = std::max(1, static_cast<int>(std::lround(sprite.width * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(sprite.height * scale)));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, w, h);
  SDL_RWclose(source);
  if (!surface) {
    report_once(file, "[" + file + "] Failed to rasterise: " + IMG_GetError());
    return nullptr;
  }
  texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (!texture) {
    report_once(file, "[" + file + "] Failed to make a texture: " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

void SdlImages::clear(RendererCache& cache) {
  for (auto& [key, texture] : cache.textures) {
    if (texture) SDL_DestroyTexture(texture);
  }
  cache.textures.clear();
}

void SdlImages::forget_renderer(SDL_Renderer* renderer) {
  const auto it = caches_.find(renderer);
  if (it == caches_.end()) return;
  clear(it->second);
  caches_.erase(it);
}

}  // namespace taveru
