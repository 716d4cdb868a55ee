// Screenshots: a software renderer drawing onto a plain surface, saved with SDL_image.
#include "platform/sdl/screenshot.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/sdl/draw_list_renderer.hpp"

namespace taveru {

namespace {

bool fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + SDL_GetError();
  return false;
}

}  // namespace

bool save_screenshot(const DrawList& list, SdlFonts& fonts, SdlImages& images, const std::filesystem::path& png,
                     int width, int height, std::string* error) {
  if (width <= 0 || height <= 0) {
    if (error) *error = "screenshot size must be positive";
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface)
    return fail(error, "cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " surface");
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    SDL_FreeSurface(surface);
    return fail(error, "cannot make a software renderer");
  }

  DrawListRenderer(fonts, images).render(renderer, list, fit_viewport(width, height));
  SDL_RenderFlush(renderer);
  // The caches hold textures of this renderer: they go first, while it still exists.
  fonts.forget_renderer(renderer);
  images.forget_renderer(renderer);
  SDL_DestroyRenderer(renderer);

  // The file is opened and closed here, not inside the PNG writer, so a write that only
  // fails when the data is flushed (a full disk) is caught too.
  SDL_RWops* file = SDL_RWFromFile(png.string().c_str(), "wb");
  if (!file) {
    SDL_FreeSurface(surface);
    return fail(error, "cannot open " + png.string());
  }
  const bool encoded = IMG_SavePNG_RW(surface, file, 0) == 0;
  SDL_FreeSurface(surface);
  const bool closed = SDL_RWclose(file) == 0;
  if (!encoded || !closed) return fail(error, "cannot write " + png.string());
  return true;
}

}  // namespace taveru
