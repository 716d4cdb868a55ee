// The game's fonts through SDL_ttf: metrics for the text layout in layout units, and each
// line rendered at the window's real pixel size so text stays sharp at any window size.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/bounded_cache.hpp"
#include "engine/color.hpp"
#include "engine/font_catalog.hpp"
#include "engine/font_metrics.hpp"
#include "platform/sdl/sdl_texture.hpp"

namespace taveru {

class SdlFonts final : public FontMetrics {
 public:
  // One rendered line: a texture in the line's colour and its size in pixels.
  struct Line {
    SDL_Texture* texture = nullptr;  // owned by the cache; null when nothing can be drawn
    int width = 0, height = 0;
  };

  // Lines kept besides those the last frame drew: 64 K pixels (256 KiB), a few lines that
  // come and go. A typewriter makes a new line every frame and never draws the old one
  // again, so a larger store only fills with lines no frame will ask for; with 1 M pixels
  // the line textures took 4 MiB of the peak through the menus into an episode.
  static constexpr std::size_t default_max_other_pixels = std::size_t{64} << 10;

  // Opens every font of `catalog`. A font that fails to open logs one line naming its file
  // and is measured by a fallback rule (half its size per code point); it draws nothing.
  // Each renderer keeps the lines of the frame it drew last, whatever they weigh, and at
  // most `max_other_pixels` pixels of others, those drawn longest ago going first.
  explicit SdlFonts(const FontCatalog& catalog, std::size_t max_other_pixels = default_max_other_pixels);
  ~SdlFonts() override;
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  // Width of one line in layout units, measured at four times the size for precision.
  double text_width(std::string_view font, std::string_view text) override;
  // The font's line skip in layout units.
  double line_height(std::string_view font) override;
  // The font's name, file and size: what its widths depend on.
  std::string_view identity(std::string_view font) override;

  // True when `font` opened and has a glyph of its own for `code_point`.
  bool has_glyph(std::string_view font, char32_t code_point);

  // `text` in `font` at `scale` pixels per layout unit, cached per renderer. The texture is
  // opaque in `color`'s red, green and blue; apply the alpha with SDL_SetTextureAlphaMod.
  Line line(SDL_Renderer* renderer, std::string_view font, double scale, Color color, std::string_view text);

  // A new frame begins on `renderer`: the lines of the frame before stay, and of the others
  // only the most recently drawn, within the budget.
  void start_frame(SDL_Renderer* renderer);

  // How many line textures were made so far (tests read it).
  std::size_t lines_made() const { return lines_made_; }

  // Destroys every texture made for `renderer`. Call it before destroying the renderer.
  void forget_renderer(SDL_Renderer* renderer);

 private:
  struct Face {
    std::string name;
    std::string file;
    double size = 16;             // layout units
    std::string identity;         // name, file and size
    TTF_Font* metrics = nullptr;  // opened at size * metrics_oversample; null when it failed
    bool owns_metrics = true;     // false when an earlier face of the same file and size opened it
  };
  struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
  };
  using OwnedFont = std::unique_ptr<TTF_Font, FontCloser>;
  struct CachedLine {
    OwnedTexture texture;
    int width = 0, height = 0;
    std::size_t drawn_in = 0;  // the renderer's frame that drew it last
  };
  // One renderer's lines under their font, pixel size, colour and text, bounded by count;
  // start_frame() keeps their pixels within the budget. What the frame under way has drawn
  // so far is counted, since those lines are the most recently used ones.
  struct RendererLines {
    explicit RendererLines(std::size_t max_lines) : cache(max_lines) {}
    BoundedCache<CachedLine> cache;
    std::size_t frame = 1;
    std::size_t drawn = 0;         // lines of this frame
    std::size_t drawn_pixels = 0;  // and their weight
  };

  Face* face(std::string_view font);
  TTF_Font* scaled_font(Face& face, int pixel_size);
  RendererLines& lines_of(SDL_Renderer* renderer);
  static void count_drawn(RendererLines& lines, CachedLine& line);

  bool ttf_ready_ = false;
  std::vector<Face> faces_;
  BoundedCache<OwnedFont> scaled_;  // fonts opened at a pixel size, under name@size
  std::size_t max_other_pixels_;
  std::size_t lines_made_ = 0;
  std::unordered_map<SDL_Renderer*, RendererLines> lines_;
  std::string line_key_;                         // the line being looked up
  std::set<std::string, std::less<>> reported_;  // unknown font names already logged
};

}  // namespace taveru
