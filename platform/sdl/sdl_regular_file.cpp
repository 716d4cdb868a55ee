// Regular files as SDL streams.
#include "platform/sdl/sdl_regular_file.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/regular_file.hpp"

namespace taveru {

SDL_RWops* open_regular_stream(const std::string& file) {
  std::string why;
  const int fd = open_regular_file(file, &why);
  if (fd < 0) {
    SDL_SetError("%s", why.c_str());
    return nullptr;
  }
  FILE* stream = ::fdopen(fd, "rb");
  if (stream == nullptr) {
    // The text is taken before close(), which may change errno. A failed fdopen() leaves the
    // descriptor ours to close.
    SDL_SetError("%s", std::strerror(errno));
    ::close(fd);
    return nullptr;
  }
  // SDL_TRUE makes SDL_RWclose() close the FILE and its descriptor too.
  SDL_RWops* rw = SDL_RWFromFP(stream, SDL_TRUE);
  if (rw == nullptr) std::fclose(stream);
  return rw;
}

}  // namespace taveru
