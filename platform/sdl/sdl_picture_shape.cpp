// Picture shapes from SVG frames.
#include "platform/sdl/sdl_picture_shape.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>

#include "platform/sdl/sdl_regular_file.hpp"

namespace taveru {

namespace {
// From half opacity up a pixel counts as the picture: a see-through balloon's body does,
// a drop shadow's faint fringe does not.
constexpr unsigned char solid_alpha = 128;
}  // namespace

// Finds a frame's opacity by sprite name and frame number, rasterising it on the first request
// only. Frame numbers do not wrap here: one out of range gets an empty mask.
const SdlPictureShape::Mask& SdlPictureShape::mask(const SpriteDef& sprite, int frame) {
  const auto key = std::make_pair(sprite.name, frame);
  if (auto found = masks_.find(key); found != masks_.end()) return found->second;
  // The entry goes in before anything can fail, so each early return leaves a 0 x 0 mask and a
  // failed frame is neither read nor logged again.
  Mask& m = masks_[key];
  if (frame < 0 || static_cast<std::size_t>(frame) >= sprite.frames.size()) return m;
  const std::string file = sprite.frames[static_cast<std::size_t>(frame)].string();
  const int width = static_cast<int>(std::lround(sprite.width)), height = static_cast<int>(std::lround(sprite.height));
  SDL_RWops* source = open_regular_stream(file);
  SDL_Surface* raster = source ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr;
  if (source) SDL_RWclose(source);
  // RGBA32 fixes the byte order in memory whatever the machine's endianness, so alpha is byte 3 of
  // each pixel.
  SDL_Surface* rgba = raster ? SDL_ConvertSurfaceFormat(raster, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (raster) SDL_FreeSurface(raster);
  if (!rgba) {
    std::fprintf(stderr, "IMAGE: [%s] cannot be measured: %s\n", file.c_str(), SDL_GetError());
    return m;
  }
  m.width = rgba->w;
  m.height = rgba->h;
  m.alpha.resize(static_cast<std::size_t>(m.width) * static_cast<std::size_t>(m.height));
  SDL_LockSurface(rgba);
  for (int y = 0; y < m.height; ++y) {
    // Rows lie `pitch` bytes apart, which may be more than width * 4.
    const auto* row = static_cast<const unsigned char*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < m.width; ++x)
      m.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(m.width) + static_cast<std::size_t>(x)] =
          row[x * 4 + 3];
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return m;
}

bool SdlPictureShape::solid(const SpriteDef& sprite, int frame, double x, double y) {
  if (last_sprite_ != &sprite || last_frame_ != frame) {
    last_mask_ = &mask(sprite, frame);  // std::map keeps its elements where they are
    last_sprite_ = &sprite;
    last_frame_ = frame;
  }
  const Mask& m = *last_mask_;
  // Rounding down turns -0.5 into -1, which is rejected below; a plain cast would make it 0,
  // inside the picture. An empty mask rejects every point.
  const int px = static_cast<int>(std::floor(x)), py = static_cast<int>(std::floor(y));
  if (px < 0 || py < 0 || px >= m.width || py >= m.height) return false;
  // In a mask 10 wide, point (3.7, 2.2) reads index 2 * 10 + 3 = 23.
  return m.alpha[static_cast<std::size_t>(py) * static_cast<std::size_t>(m.width) + static_cast<std::size_t>(px)] >=
         solid_alpha;
}

}  // namespace taveru
