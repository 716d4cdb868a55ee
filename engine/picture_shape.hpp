// Where a sprite frame's picture is solid, for checks that a text stays on the picture it
// is written on (a balloon, a panel). The SDL backend rasterises the frame to answer.
#pragma once

#include "engine/sprite_catalog.hpp"

namespace taveru {

class PictureShape {
 public:
  virtual ~PictureShape() = default;
  // True when frame `frame` of `sprite` is solid at (x, y), in layout units from the
  // picture's top-left corner; false outside the picture, where it is see-through, or
  // when the picture cannot be had.
  virtual bool solid(const SpriteDef& sprite, int frame, double x, double y) = 0;
};

}  // namespace taveru
