// Where a frame paints differently from the frame before: the boxes a painter must paint
// again so that the screen shows the new draw list, everywhere else keeping its pixels.
#pragma once

#include <optional>
#include <vector>

#include "engine/draw_list.hpp"
#include "engine/font_metrics.hpp"
#include "engine/sprite_catalog.hpp"

namespace taveru {

// An axis-aligned box in layout units; left <= right, top <= bottom.
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;

  double area() const { return (right - left) * (bottom - top); }
  bool overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
  friend bool operator==(const Box&, const Box&) = default;
};

// Every pixel a command can touch lies inside the box it answers, its edges' smoothing
// included; nothing when it paints nothing (no alpha, a zero scale, an unknown sprite).
class DrawBounds {
 public:
  DrawBounds(const SpriteCatalog& sprites, FontMetrics& fonts) : sprites_(sprites), fonts_(fonts) {}
  std::optional<Box> operator()(const DrawCmd& cmd) const;

 private:
  std::optional<Box> of(const SpriteCmd& c) const;
  std::optional<Box> of(const TextCmd& c) const;
  std::optional<Box> of(const RectCmd& c) const;
  std::optional<Box> of(const EllipseCmd& c) const;

  const SpriteCatalog& sprites_;
  FontMetrics& fonts_;
};

// Boxes that together hold every pixel where `after` paints differently from `before`
// (both over the same background colour): the commands of the run where the two lists part
// (what lies between their common start and common end), before's and after's; of lists of
// one length, only those of the run that differ at their place. Overlapping boxes are
// merged. None for equal lists.
std::vector<Box> damage(const DrawList& before, const DrawList& after, const DrawBounds& bounds);

}  // namespace taveru
