// Opens links with the system's handler through SDL_OpenURL.
#pragma once

#include "engine/link_opener.hpp"

namespace taveru {

class SdlLinkOpener final : public LinkOpener {
 public:
  bool open(std::string_view url) override;
};

}  // namespace taveru
