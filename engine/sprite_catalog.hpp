// Every sprite of the game: its frame pictures (SVG files) and its size and origin in
// layout units. Sizes come from the SVG headers, so a headless run knows every bounding
// box without rasterising a single picture.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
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

// One sprite's folder as found: the .svg files in it, in any order.
struct SpriteFolder {
  std::filesystem::path folder;  // its file name is the sprite's name
  std::vector<std::filesystem::path> svg_files;
};

// The .svg files of a list of paths (a pack's, which has no folders to scan) grouped into
// the sprite folders right under `sprites_dir`; files anywhere else belong to no sprite.
std::vector<SpriteFolder> sprite_folders_of(std::vector<std::filesystem::path> files,
                                            const std::filesystem::path& sprites_dir);

// Reads a picture's width and height; false when it has none.
using SvgSizeReader = std::function<bool(const std::filesystem::path& file, double& width, double& height)>;

class SpriteCatalog {
 public:
  // Scans assets/sprites: each sprite is a folder <name>/ holding 0.svg, 1.svg, ...
  // The origin is the picture's centre. Problems are appended to `problems`.
  void load(const std::filesystem::path& sprites_dir, Violations& problems);
  // The same from folders listed elsewhere (the page's pack, which has no folders to scan),
  // each picture's size read by `size_of`: the same frame rules and the same problems.
  void load(std::vector<SpriteFolder> folders, const SvgSizeReader& size_of, Violations& problems);

  // Adds or replaces a sprite (tests build small catalogs this way).
  void add(SpriteDef def);

  const SpriteDef* find(std::string_view name) const;
  const TextMap<SpriteDef>& all() const { return sprites_; }

 private:
  TextMap<SpriteDef> sprites_;
};

// Reads width and height (or the viewBox) from an SVG file's root element; false if absent.
bool read_svg_size(const std::filesystem::path& file, double& width, double& height);
// The same from the file's first bytes; only the first svg_head_bytes count. The root
// element sits near the top of the file, after at most a prolog, comments and a doctype; a
// generous head keeps editors' long metadata blocks in reach.
bool svg_size_from_head(std::string_view head, double& width, double& height);
inline constexpr std::size_t svg_head_bytes = 16 * 1024;

}  // namespace taveru
