// The draw list: everything one frame puts on screen, in painting order, in layout units.
// The SDL backend renders it; tests read it to see where things landed.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/color.hpp"

namespace taveru {

// One frame of a sprite. (x, y) is where the sprite's origin lands; scale and rotation
// (degrees, counter-clockwise) turn about the origin.
struct SpriteCmd {
  std::string sprite;
  int frame = 0;
  double x = 0, y = 0;
  double xscale = 1, yscale = 1;
  double angle = 0;
  double alpha = 1;
  friend bool operator==(const SpriteCmd&, const SpriteCmd&) = default;
};

// One laid-out line of text: its top-left corner and its measured width.
struct TextLine {
  std::string text;
  double x = 0, y = 0;
  double width = 0;
  friend bool operator==(const TextLine&, const TextLine&) = default;
};

// A block of text already broken into lines by the text layout.
struct TextCmd {
  std::string font;
  Color color;
  std::vector<TextLine> lines;
  friend bool operator==(const TextCmd&, const TextCmd&) = default;
};

// An axis-aligned rectangle, filled or as an outline of `thickness` units.
struct RectCmd {
  double x = 0, y = 0, w = 0, h = 0;
  Color color;
  bool filled = true;
  double thickness = 1;
  friend bool operator==(const RectCmd&, const RectCmd&) = default;
};

// An ellipse centred on (x, y) with radii rx, ry; filled, or a ring of `thickness` units.
struct EllipseCmd {
  double x = 0, y = 0, rx = 0, ry = 0;
  Color color;
  bool filled = true;
  double thickness = 1;
  friend bool operator==(const EllipseCmd&, const EllipseCmd&) = default;
};

using DrawCmd = std::variant<SpriteCmd, TextCmd, RectCmd, EllipseCmd>;

struct DrawList {
  Color clear_color = colors::black;
  std::vector<DrawCmd> commands;

  void clear() { commands.clear(); }
  // Equal lists paint equal pictures on equal targets: the window skips a repeated frame.
  friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace taveru
