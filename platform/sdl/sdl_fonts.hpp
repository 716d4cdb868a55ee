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

  // Opens every font of `catalog`. A font that fails to open logs one line naming its file
  // and is measured by a fallback rule (half its size per code point); it draws nothing.
  explicit SdlFonts(const FontCatalog& catalog);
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

  // Destroys every texture made for `renderer`. Call it before destroying the renderer.
  void forget_renderer(SDL_Renderer* renderer);

 private:
  struct Face {
    std::string name;
    std::string file;
    double size = 16;             // layout units
    std::string identity;         // name, file and size
    TTF_Font* metrics = nullptr;  // opened at size * metrics_oversample; null when it failed
  };
  struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
  };
  using OwnedFont = std::unique_ptr<TTF_Font, FontCloser>;
  struct CachedLine {
    OwnedTexture texture;
    int width = 0, height = 0;
  };
  // One renderer's lines under their font, pixel size, colour and text; bounded by count
  // and pixels.
  using LineCache = BoundedCache<CachedLine>;

  Face* face(std::string_view font);
  TTF_Font* scaled_font(Face& face, int pixel_size);
  LineCache& cache_of(SDL_Renderer* renderer);

  bool ttf_ready_ = false;
  std::vector<Face> faces_;
  BoundedCache<OwnedFont> scaled_;  // fonts opened at a pixel size, under name@size
  std::unordered_map<SDL_Renderer*, LineCache> lines_;
  std::string line_key_;                         // the line being looked up
  std::set<std::string, std::less<>> reported_;  // unknown font names already logged
};

}  // namespace taveru
