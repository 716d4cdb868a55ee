// Sprite frames through SDL_image: each SVG frame rasterised at the window's pixel scale,
// so pictures stay sharp at any window size, and kept as a texture per renderer.
#pragma once

#include <SDL.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/sprite_catalog.hpp"

namespace taveru {

class SdlImages {
 public:
  // `catalog` says where each frame's file is and how big it is; it must outlive this.
  explicit SdlImages(const SpriteCatalog& catalog);
  ~SdlImages();
  SdlImages(const SdlImages&) = delete;
  SdlImages& operator=(const SdlImages&) = delete;

  // The sprite named `sprite`, or nullptr (logged once).
  const SpriteDef* find(std::string_view sprite);

  // Frame `frame` of `sprite` rasterised at `scale` pixels per layout unit; a frame number
  // past the last wraps round. Null when the picture cannot be had (logged once per file).
  SDL_Texture* frame(SDL_Renderer* renderer, const SpriteDef& sprite, int frame, double scale);

  // Destroys every texture made for `renderer`. Call it before destroying the renderer.
  void forget_renderer(SDL_Renderer* renderer);

 private:
  // One renderer's textures, all rasterised at `scale`; a new scale empties it, which keeps
  // it bounded by the number of frames however often the window is resized.
  struct RendererCache {
    double scale = 0;
    std::unordered_map<std::string, SDL_Texture*> textures;  // null marks a failed picture
  };

  void clear(RendererCache& cache);
  void report_once(const std::string& what, const std::string& line);

  const SpriteCatalog& catalog_;
  std::unordered_map<SDL_Renderer*, RendererCache> caches_;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace taveru
