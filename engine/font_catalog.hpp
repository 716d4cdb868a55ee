// The game's fonts by name (font_agency_16, font_24, ...): which file and which size in
// layout units. Read from assets/fonts/fonts.toml at start.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/violation.hpp"

namespace taveru {

struct FontDef {
  std::string name;            // font_agency_16
  std::filesystem::path file;  // absolute path of the TTF file
  double size = 16;            // point size in layout units
};

struct FontCatalog {
  std::vector<FontDef> fonts;

  // The font named `name`, or nullptr.
  const FontDef* find(std::string_view name) const;
};

// Reads the font table; its problems are appended to `problems`.
FontCatalog load_font_catalog(const std::filesystem::path& assets_dir, Violations& problems);

}  // namespace taveru
