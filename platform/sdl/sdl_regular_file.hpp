// SDL streams over the game's files, opened the way every file the game reads by name is:
// only a regular file, opened without waiting, so a pipe or a device put in place of a
// font, a picture or a sound is an error line instead of a run that hangs.
#pragma once

#include <SDL.h>

#include <string>

namespace taveru {

// A read stream over the regular file `file` (closed with SDL_RWclose, or by the loader it
// is handed to); nullptr with SDL's error set to why, for anything else.
SDL_RWops* open_regular_stream(const std::string& file);

}  // namespace taveru
