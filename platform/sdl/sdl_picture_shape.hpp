// PictureShape through SDL_image: each frame asked about is rasterised once at one pixel
// per layout unit, and a point is solid where that picture is mostly opaque.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/picture_shape.hpp"

namespace taveru {

class SdlPictureShape final : public PictureShape {
 public:
  bool solid(const SpriteDef& sprite, int frame, double x, double y) override;

 private:
  // One frame's opacity, a byte per pixel, row by row; empty when it could not be had.
  struct Mask {
    int width = 0, height = 0;
    std::vector<unsigned char> alpha;
  };
  const Mask& mask(const SpriteDef& sprite, int frame);

  std::map<std::pair<std::string, int>, Mask> masks_;
  // The frame asked about last: a check asks about one frame many times in a row.
  const SpriteDef* last_sprite_ = nullptr;
  int last_frame_ = -1;
  const Mask* last_mask_ = nullptr;
};

}  // namespace taveru
