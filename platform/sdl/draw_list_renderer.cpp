// Draw list to SDL: sprites, text lines, rectangles and ellipses, in layout units scaled
// to the target's pixels.
#include "platform/sdl/draw_list_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace taveru {

namespace {

// How far a chord of an ellipse's polygon may stray from the true curve, in pixels.
constexpr double max_curve_error = 0.3;

// A line or ring never thins below one pixel, so it stays visible when scaled down.
double at_least_one_pixel(double units, const Viewport& v) { return std::max(1.0, units * v.scale); }

int segments_for(double radius_px) {
  if (radius_px <= max_curve_error) return 12;
  const double n = std::numbers::pi / std::acos(1 - max_curve_error / radius_px);
  return std::clamp(static_cast<int>(std::ceil(n)), 12, 360);
}

void set_color(SDL_Renderer* renderer, Color c) { SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a); }

Uint8 alpha_byte(double alpha) { return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)); }

}  // namespace

Viewport fit_viewport(int width, int height) {
  Viewport v;
  v.width = width;
  v.height = height;
  v.scale = std::max(0.0, std::min(width / double{layout_width}, height / double{layout_height}));
  v.offset_x = (width - layout_width * v.scale) / 2;
  v.offset_y = (height - layout_height * v.scale) / 2;
  return v;
}

void DrawListRenderer::render(SDL_Renderer* renderer, const DrawList& list, const Viewport& v) {
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);

  // Rounded edges, so the layout area and its clip rectangle meet the bars exactly.
  const int left = static_cast<int>(std::lround(v.offset_x));
  const int top = static_cast<int>(std::lround(v.offset_y));
  const SDL_Rect area{left, top, static_cast<int>(std::lround(v.offset_x + layout_width * v.scale)) - left,
                      static_cast<int>(std::lround(v.offset_y + layout_height * v.scale)) - top};
  if (area.w <= 0 || area.h <= 0) return;
  set_color(renderer, list.clear_color);
  SDL_RenderFillRect(renderer, &area);

  // Pictures not yet at hand are rasterised together before anything is drawn.
  images_.prepare(renderer, list, v.scale);
  fonts_.start_frame(renderer);

  // Commands may reach past the layout; the clip keeps the bars black.
  SDL_RenderSetClipRect(renderer, &area);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  for (const DrawCmd& cmd : list.commands) {
    std::visit([&](const auto& c) { draw(renderer, c, v); }, cmd);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

void DrawListRenderer::draw(SDL_Renderer* renderer, const SpriteCmd& cmd, const Viewport& v) {
  if (cmd.xscale == 0 || cmd.yscale == 0 || cmd.alpha <= 0) return;
  const SpriteDef* def = images_.find(cmd.sprite);
  if (!def) return;
  SDL_Texture* texture = images_.frame(renderer, *def, cmd.frame, v.scale);
  if (!texture) return;

  const double sx = std::abs(cmd.xscale) * v.scale;
  const double sy = std::abs(cmd.yscale) * v.scale;
  // A mirrored picture keeps its origin on the same spot of the drawing.
  const double ox = cmd.xscale < 0 ? def->width - def->origin_x : def->origin_x;
  const double oy = cmd.yscale < 0 ? def->height - def->origin_y : def->origin_y;
  const SDL_FRect dst{static_cast<float>(v.to_pixel_x(cmd.x) - ox * sx),
                      static_cast<float>(v.to_pixel_y(cmd.y) - oy * sy), static_cast<float>(def->width * sx),
                      static_cast<float>(def->height * sy)};
  const SDL_FPoint pivot{static_cast<float>(ox * sx), static_cast<float>(oy * sy)};
  const int flip = (cmd.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (cmd.yscale < 0 ? SDL_FLIP_VERTICAL : 0);

  SDL_SetTextureAlphaMod(texture, alpha_byte(cmd.alpha));
  // The game turns counter-clockwise; SDL turns clockwise on a y-down screen.
  SDL_RenderCopyExF(renderer, texture, nullptr, &dst, -cmd.angle, &pivot, static_cast<SDL_RendererFlip>(flip));
}

void DrawListRenderer::draw(SDL_Renderer* renderer, const TextCmd& cmd, const Viewport& v) {
  if (cmd.color.a == 0) return;
  for (const TextLine& line : cmd.lines) {
    const SdlFonts::Line drawn = fonts_.line(renderer, cmd.font, v.scale, cmd.color, line.text);
    if (!drawn.texture) continue;
    // Whole pixels: text drawn at its natural size between pixels would blur.
    const SDL_Rect dst{static_cast<int>(std::lround(v.to_pixel_x(line.x))),
                       static_cast<int>(std::lround(v.to_pixel_y(line.y))), drawn.width, drawn.height};
    SDL_SetTextureAlphaMod(drawn.texture, cmd.color.a);
    SDL_RenderCopy(renderer, drawn.texture, nullptr, &dst);
  }
}

void DrawListRenderer::draw(SDL_Renderer* renderer, const RectCmd& cmd, const Viewport& v) {
  const double x = v.to_pixel_x(std::min(cmd.x, cmd.x + cmd.w));
  const double y = v.to_pixel_y(std::min(cmd.y, cmd.y + cmd.h));
  const double w = std::abs(cmd.w) * v.scale;
  const double h = std::abs(cmd.h) * v.scale;
  if (w <= 0 || h <= 0 || cmd.color.a == 0) return;
  set_color(renderer, cmd.color);
  const auto fill = [&](double rx, double ry, double rw, double rh) {
    const SDL_FRect r{static_cast<float>(rx), static_cast<float>(ry), static_cast<float>(rw), static_cast<float>(rh)};
    SDL_RenderFillRectF(renderer, &r);
  };
  if (cmd.filled) {
    fill(x, y, w, h);
    return;
  }
  // The outline lies inside the rectangle; the four strips do not overlap, so a
  // translucent outline has no darker corners.
  const double t = std::min({at_least_one_pixel(cmd.thickness, v), w / 2, h / 2});
  fill(x, y, w, t);
  fill(x, y + h - t, w, t);
  fill(x, y + t, t, h - 2 * t);
  fill(x + w - t, y + t, t, h - 2 * t);
}

void DrawListRenderer::draw(SDL_Renderer* renderer, const EllipseCmd& cmd, const Viewport& v) {
  const double cx = v.to_pixel_x(cmd.x), cy = v.to_pixel_y(cmd.y);
  const double rx = cmd.rx * v.scale, ry = cmd.ry * v.scale;
  if (rx <= 0 || ry <= 0 || cmd.color.a == 0) return;
  const int n = segments_for(std::max(rx, ry));
  const SDL_Color color{cmd.color.r, cmd.color.g, cmd.color.b, cmd.color.a};
  const auto point = [&](double radius_x, double radius_y, int i) {
    const double a = 2 * std::numbers::pi * i / n;
    return SDL_Vertex{
        {static_cast<float>(cx + radius_x * std::cos(a)), static_cast<float>(cy + radius_y * std::sin(a))},
        color,
        {0, 0}};
  };

  vertices_.clear();
  indices_.clear();
  if (cmd.filled) {
    // A fan: the centre, then the rim.
    vertices_.push_back({{static_cast<float>(cx), static_cast<float>(cy)}, color, {0, 0}});
    for (int i = 0; i < n; ++i) vertices_.push_back(point(rx, ry, i));
    for (int i = 0; i < n; ++i) indices_.insert(indices_.end(), {0, 1 + i, 1 + (i + 1) % n});
  } else {
    // A band whose outer edge is the ellipse itself, like the rectangle's outline.
    const double t = at_least_one_pixel(cmd.thickness, v);
    const double ix = std::max(0.0, rx - t), iy = std::max(0.0, ry - t);
    for (int i = 0; i < n; ++i) {
      vertices_.push_back(point(rx, ry, i));
      vertices_.push_back(point(ix, iy, i));
    }
    for (int i = 0; i < n; ++i) {
      const int o0 = 2 * i, i0 = 2 * i + 1, o1 = 2 * ((i + 1) % n), i1 = o1 + 1;
      indices_.insert(indices_.end(), {o0, o1, i0, i0, o1, i1});
    }
  }
  SDL_RenderGeometry(renderer, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

}  // namespace taveru
