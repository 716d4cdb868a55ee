// Paints a frame's draw list onto an SDL renderer: the layout scaled to fit the target,
// centred, with black bars on the sides that do not fit.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/draw_list.hpp"
#include "engine/layout_size.hpp"
#include "platform/sdl/sdl_fonts.hpp"
#include "platform/sdl/sdl_images.hpp"

namespace taveru {

// Where the layout lands on a target: pixel = offset + layout * scale.
struct Viewport {
  double scale = 1;
  double offset_x = 0, offset_y = 0;
  int width = 0, height = 0;  // the whole target in pixels, bars included

  double to_pixel_x(double x) const { return offset_x + x * scale; }
  double to_pixel_y(double y) const { return offset_y + y * scale; }
  double to_layout_x(double px) const { return (px - offset_x) / scale; }
  double to_layout_y(double py) const { return (py - offset_y) / scale; }
  friend bool operator==(const Viewport&, const Viewport&) = default;
};

// The largest scale at which the whole layout fits a `width` x `height` pixel target, centred.
Viewport fit_viewport(int width, int height);

class DrawListRenderer {
 public:
  // Fonts and images are shared with whoever else draws; both must outlive this.
  DrawListRenderer(SdlFonts& fonts, SdlImages& images) : fonts_(fonts), images_(images) {}

  // Clears the target (bars black, layout in the list's clear colour) and paints every
  // command in order, clipped to the layout area. Does not present.
  void render(SDL_Renderer* renderer, const DrawList& list, const Viewport& viewport);

 private:
  void draw(SDL_Renderer* renderer, const SpriteCmd& cmd, const Viewport& v);
  void draw(SDL_Renderer* renderer, const TextCmd& cmd, const Viewport& v);
  void draw(SDL_Renderer* renderer, const RectCmd& cmd, const Viewport& v);
  void draw(SDL_Renderer* renderer, const EllipseCmd& cmd, const Viewport& v);

  SdlFonts& fonts_;
  SdlImages& images_;
  std::vector<SDL_Vertex> vertices_;  // reused by every ellipse
  std::vector<int> indices_;
};

}  // namespace taveru
