// SDL_ttf fonts: measured finely for the layout, rendered per window scale for sharpness.
#include "platform/sdl/sdl_fonts.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/utf8.hpp"
#include "platform/sdl/sdl_regular_file.hpp"

namespace taveru {

namespace {

// Metrics come from a font opened this many times larger, so that glyph advances are not
// rounded to whole layout units and widths match the rendering at any window scale.
constexpr int metrics_oversample = 4;
// Fonts opened at window pixel sizes; a resize opens new ones, so keep only a few.
constexpr std::size_t max_scaled_fonts = 16;
// Line textures kept per renderer at most, however light: a frame draws a few dozen.
constexpr std::size_t max_cached_lines = 512;

// Fallback measures for a font that could not be opened.
constexpr double fallback_advance = 0.5;  // of the size, per code point
constexpr double fallback_line = 1.25;    // of the size
constexpr double unknown_font_size = 16;

TTF_Font* open_font(const std::string& file, int pixel_size) {
  SDL_RWops* stream = open_regular_stream(file);
  if (stream == nullptr) return nullptr;
  TTF_Font* font = TTF_OpenFontRW(stream, 1, std::max(1, pixel_size));
  // Light hinting with subpixel positioning keeps advances close to the font's design,
  // which is what the layout measured.
  if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
  return font;
}

}  // namespace

SdlFonts::SdlFonts(const FontCatalog& catalog, std::size_t max_other_pixels)
    : scaled_(max_scaled_fonts), max_other_pixels_(max_other_pixels) {
  // TTF_Init counts its callers, so each SdlFonts owns one reference.
  ttf_ready_ = TTF_Init() == 0;
  if (!ttf_ready_) std::fprintf(stderr, "FONTS: SDL_ttf failed to start (%s); text is not drawn\n", TTF_GetError());
  for (const FontDef& def : catalog.fonts) {
    Face f{def.name, def.file.string(), def.size, {}, nullptr};
    f.identity = f.name + '|' + f.file + '|' + std::to_string(f.size);
    // Two names for one font at one size (the story text and the captions) share it: each
    // opened font holds some 150 KiB of tables.
    const auto same = std::find_if(faces_.begin(), faces_.end(),
                                   [&](const Face& e) { return e.file == f.file && e.size == f.size && e.metrics; });
    if (same != faces_.end()) {
      f.metrics = same->metrics;
      f.owns_metrics = false;
    } else if (ttf_ready_) {
      f.metrics = open_font(f.file, static_cast<int>(std::lround(def.size * metrics_oversample)));
      if (!f.metrics) {
        std::fprintf(stderr, "FONTS: [%s] Failed to open font %s: %s\n", f.file.c_str(), f.name.c_str(),
                     TTF_GetError());
      }
    }
    faces_.push_back(std::move(f));
  }
}

SdlFonts::~SdlFonts() {
  lines_.clear();   // destroys every line's texture
  scaled_.clear();  // closes every font opened at a pixel size, before SDL_ttf stops
  for (Face& f : faces_) {
    if (f.metrics && f.owns_metrics) TTF_CloseFont(f.metrics);
  }
  if (ttf_ready_) TTF_Quit();
}

SdlFonts::Face* SdlFonts::face(std::string_view font) {
  for (Face& f : faces_) {
    if (f.name == font) return &f;
  }
  if (reported_.find(font) == reported_.end()) {
    std::fprintf(stderr, "FONTS: unknown font %.*s (not in fonts.toml)\n", static_cast<int>(font.size()), font.data());
    reported_.emplace(font);
  }
  return nullptr;
}

double SdlFonts::text_width(std::string_view font, std::string_view text) {
  if (text.empty()) return 0;
  const Face* f = face(font);
  if (!f || !f->metrics) {
    const double size = f ? f->size : unknown_font_size;
    return fallback_advance * size * static_cast<double>(utf8::length(text));
  }
  int w = 0, h = 0;
  const std::string copy(text);
  if (TTF_SizeUTF8(f->metrics, copy.c_str(), &w, &h) != 0) return 0;
  return static_cast<double>(w) / metrics_oversample;
}

std::string_view SdlFonts::identity(std::string_view font) {
  const Face* f = face(font);
  return f ? std::string_view(f->identity) : font;
}

double SdlFonts::line_height(std::string_view font) {
  const Face* f = face(font);
  if (!f || !f->metrics) return fallback_line * (f ? f->size : unknown_font_size);
  return static_cast<double>(TTF_FontLineSkip(f->metrics)) / metrics_oversample;
}

bool SdlFonts::has_glyph(std::string_view font, char32_t code_point) {
  const Face* f = face(font);
  return f && f->metrics && TTF_GlyphIsProvided32(f->metrics, code_point) != 0;
}

TTF_Font* SdlFonts::scaled_font(Face& f, int pixel_size) {
  // Under the file, so two names for one font share what they open.
  const std::string key = f.file + '@' + std::to_string(pixel_size);
  if (OwnedFont* open = scaled_.find(key)) return open->get();
  OwnedFont font(open_font(f.file, pixel_size));
  if (!font) return nullptr;
  // Safe to close at any time: rendered lines keep their own textures, not the font.
  return scaled_.insert(key, std::move(font)).get();
}

SdlFonts::Line SdlFonts::line(SDL_Renderer* renderer, std::string_view font, double scale, Color color,
                              std::string_view text) {
  if (text.empty() || !renderer) return {};
  Face* f = face(font);
  if (!f || !f->metrics) return {};
  const int pixel_size = std::max(1, static_cast<int>(std::lround(f->size * scale)));

  // Font, pixel size, colour and text, into a reused buffer: a line drawn the frame before
  // is found without an allocation.
  std::string& key = line_key_;
  key.assign(f->name);
  key += '\0';
  char digits[16];
  key.append(digits, std::to_chars(digits, digits + sizeof digits, pixel_size).ptr);
  key += '\0';
  key += {static_cast<char>(color.r), static_cast<char>(color.g), static_cast<char>(color.b)};
  key += text;

  RendererLines& lines = lines_of(renderer);
  if (CachedLine* hit = lines.cache.find(key)) {
    count_drawn(lines, *hit);
    return {hit->texture.get(), hit->width, hit->height};
  }

  TTF_Font* ttf = scaled_font(*f, pixel_size);
  if (!ttf) return {};
  const std::string copy(text);
  SDL_Surface* surface = TTF_RenderUTF8_Blended(ttf, copy.c_str(), SDL_Color{color.r, color.g, color.b, 255});
  if (!surface) return {};
  CachedLine made{OwnedTexture(SDL_CreateTextureFromSurface(renderer, surface)), surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (!made.texture) return {};
  ++lines_made_;
  SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);

  // The newest line always stays, however large: it is about to be drawn.
  const std::size_t pixels = static_cast<std::size_t>(made.width) * static_cast<std::size_t>(made.height);
  CachedLine& kept = lines.cache.insert(key, std::move(made), pixels);
  count_drawn(lines, kept);
  return {kept.texture.get(), kept.width, kept.height};
}

void SdlFonts::count_drawn(RendererLines& lines, CachedLine& line) {
  if (line.drawn_in == lines.frame) return;  // a line drawn twice in a frame weighs once
  line.drawn_in = lines.frame;
  ++lines.drawn;
  lines.drawn_pixels += static_cast<std::size_t>(line.width) * static_cast<std::size_t>(line.height);
}

void SdlFonts::start_frame(SDL_Renderer* renderer) {
  RendererLines& lines = lines_of(renderer);
  // The frame before's lines are the most recently used ones, so they are never dropped.
  lines.cache.trim_to(lines.drawn_pixels + max_other_pixels_, lines.drawn);
  ++lines.frame;
  lines.drawn = 0;
  lines.drawn_pixels = 0;
}

SdlFonts::RendererLines& SdlFonts::lines_of(SDL_Renderer* renderer) {
  return lines_.try_emplace(renderer, max_cached_lines).first->second;
}

void SdlFonts::forget_renderer(SDL_Renderer* renderer) { lines_.erase(renderer); }

}  // namespace taveru
