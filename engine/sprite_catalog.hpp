// Every sprite of the game: its frame pictures (SVG files) and its size and origin in
// layout units. Sizes come from the SVG headers, so a headless run knows every bounding
// box without rasterising a single picture.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/text_map.hpp"
#include "engine/violation.hpp"

namespace taveru {

struct SpriteDef {
  std::string name;
  std::vector<std::filesystem::path> frames;  // one SVG file per frame, frame 0 first
  double width = 0, height = 0;               // layout units, from frame 0
  double origin_x = 0, origin_y = 0;          // the point that stands at the instance's (x, y)
};

class SpriteCatalog {
 public:
  // Scans assets/sprites: each sprite is a folder <name>/ holding 0.svg, 1.svg, ...
  // The origin is the picture's centre. Problems are appended to `problems`.
  void load(const std::filesystem::path& sprites_dir, Violations& problems);

  // Adds or replaces a sprite (tests build small catalogs this way).
  void add(SpriteDef def);

  const SpriteDef* find(std::string_view name) const;
  const TextMap<SpriteDef>& all() const { return sprites_; }

 private:
  TextMap<SpriteDef> sprites_;
};

// Reads width and height (or the viewBox) from an SVG file's root element; false if absent.
bool read_svg_size(const std::filesystem::path& file, double& width, double& height);

}  // namespace taveru
