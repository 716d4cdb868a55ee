// SDL link opener: checked links only, handed to the system, never to a shell.
#include "platform/sdl/sdl_link_opener.hpp"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace taveru {

bool SdlLinkOpener::open(std::string_view url) {
  if (!is_openable_link(url)) {
    std::fprintf(stderr, "LINK: refused to open '%.*s': not a web or store link\n", static_cast<int>(url.size()),
                 url.data());
    return false;
  }
  const std::string copy(url);
  if (SDL_OpenURL(copy.c_str()) != 0) {
    std::fprintf(stderr, "LINK: [%s] could not be opened: %s\n", copy.c_str(), SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace taveru
