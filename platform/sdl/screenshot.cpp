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

  const bool saved = IMG_SavePNG(surface, png.string().c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) return fail(error, "cannot write " + png.string());
  return true;
}

}  // namespace taveru
