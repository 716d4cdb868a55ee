// Damage between two draw lists. A pixel outside every box of the parted run is covered by
// the same commands in the same order in both lists (the common start, then the common
// end), so it comes out the same. In lists of one length the same holds for a pixel outside
// the boxes of the commands that differ at their place.
#include "engine/draw_damage.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace taveru {

namespace {

// Smoothed edges and a bitmap's filtering reach a little past a shape's own outline.
constexpr double edge_units = 2;

Box padded(Box b, double by) { return {b.left - by, b.top - by, b.right + by, b.bottom + by}; }

Box joined(const Box& a, const Box& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Adds `box`, merging it with every box it overlaps (and those the merged box then overlaps).
void add_merged(std::vector<Box>& boxes, Box box) {
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      if (!boxes[i].overlaps(box)) continue;
      box = joined(box, boxes[i]);
      boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(i));
      merged = true;
      break;
    }
  }
  boxes.push_back(box);
}

}  // namespace

std::optional<Box> DrawBounds::operator()(const DrawCmd& cmd) const {
  return std::visit([&](const auto& c) { return of(c); }, cmd);
}

std::optional<Box> DrawBounds::of(const SpriteCmd& c) const {
  if (c.xscale == 0 || c.yscale == 0 || c.alpha <= 0) return std::nullopt;
  const SpriteDef* def = sprites_.find(c.sprite);
  if (!def || c.frame < 0 || c.frame >= static_cast<int>(def->frames.size())) return std::nullopt;
  // The picture's corners about its origin, mirrored by negative scales, then turned
  // counter-clockwise on the y-down screen.
  const double w = def->width * std::abs(c.xscale), h = def->height * std::abs(c.yscale);
  const double ox = def->origin_x * std::abs(c.xscale), oy = def->origin_y * std::abs(c.yscale);
  const double sx = c.xscale < 0 ? -1 : 1, sy = c.yscale < 0 ? -1 : 1;
  const double turn = c.angle * std::numbers::pi / 180, cs = std::cos(turn), sn = std::sin(turn);
  Box box{c.x, c.y, c.x, c.y};
  for (const double u : {-ox, w - ox}) {
    for (const double v : {-oy, h - oy}) {
      const double px = u * sx, py = v * sy;
      const double x = c.x + px * cs + py * sn, y = c.y - px * sn + py * cs;
      box = joined(box, {x, y, x, y});
    }
  }
  return padded(box, edge_units);
}

std::optional<Box> DrawBounds::of(const TextCmd& c) const {
  if (c.color.a == 0) return std::nullopt;
  std::optional<Box> box;
  const double line = fonts_.line_height(c.font);
  for (const TextLine& l : c.lines) {
    if (l.text.empty()) continue;
    const Box b{l.x, l.y, l.x + l.width, l.y + line};
    box = box ? joined(*box, b) : b;
  }
  // Glyphs may reach past their advance and the line's box (slanted letters, accents).
  if (box) box = padded(*box, edge_units + line / 4);
  return box;
}

std::optional<Box> DrawBounds::of(const RectCmd& c) const {
  if (c.color.a == 0 || c.w == 0 || c.h == 0) return std::nullopt;
  return padded(
      {std::min(c.x, c.x + c.w), std::min(c.y, c.y + c.h), std::max(c.x, c.x + c.w), std::max(c.y, c.y + c.h)},
      edge_units);
}

std::optional<Box> DrawBounds::of(const EllipseCmd& c) const {
  if (c.color.a == 0 || c.rx <= 0 || c.ry <= 0) return std::nullopt;
  return padded({c.x - c.rx, c.y - c.ry, c.x + c.rx, c.y + c.ry}, edge_units);
}

std::vector<Box> damage(const DrawList& before, const DrawList& after, const DrawBounds& bounds) {
  const auto& a = before.commands;
  const auto& b = after.commands;
  std::size_t start = 0;
  while (start < a.size() && start < b.size() && a[start] == b[start]) ++start;
  std::size_t end = 0;  // commands equal at the end of both, after the common start
  while (end < a.size() - start && end < b.size() - start && a[a.size() - 1 - end] == b[b.size() - 1 - end]) ++end;
  // Lists of one length part command by command, the common frame where things move and
  // nothing comes or goes: a command equal in both at its place covers its pixels alike, so
  // only those that differ count (a still balloon between two spinning pens stays).
  const bool by_place = a.size() == b.size();
  std::vector<Box> boxes;
  for (const auto* list : {&a, &b}) {
    for (std::size_t i = start; i < list->size() - end; ++i) {
      if (by_place && a[i] == b[i]) continue;
      if (const auto box = bounds((*list)[i])) add_merged(boxes, *box);
    }
  }
  return boxes;
}

}  // namespace taveru
