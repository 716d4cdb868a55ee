// Screenshots: a software renderer drawing onto a plain surface, saved with SDL_image.
#include "platform/sdl/screenshot.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/ini_file.hpp"
#include "platform/sdl/draw_list_renderer.hpp"

namespace taveru {

namespace {

bool fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + SDL_GetError();
  return false;
}

// An SDL stream that appends whatever is written to it to `out`; it frees itself on close.
SDL_RWops* string_sink(std::string& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (rw == nullptr) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  rw->size = [](SDL_RWops* self) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
    // Only "where am I" is answered; the encoder writes straight through.
    const auto size = static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    return (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) ? size : SDL_SetError("cannot seek");
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  rw->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return rw;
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

  // Encoded in memory, then saved like vn.ini: through a new temporary file and a rename,
  // so a pipe or a device at `png` is refused instead of waiting or being written to, a
  // planted link at the temporary's name is never followed, and a full disk is caught.
  std::string bytes;
  SDL_RWops* sink = string_sink(bytes);
  const bool encoded = sink != nullptr && IMG_SavePNG_RW(surface, sink, 1) == 0;
  SDL_FreeSurface(surface);
  if (!encoded) return fail(error, "cannot encode the picture");
  return write_file_atomically(png, bytes, error);
}

}  // namespace taveru
