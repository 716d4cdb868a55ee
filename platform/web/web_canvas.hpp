// The draw list on the page's Canvas 2D context. Sprites are the browser's own rendering of
// the SVG files, rasterised once per size; text is drawn by the canvas with the game's fonts.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/draw_list.hpp"
#include "engine/game.hpp"
#include "engine/sprite_catalog.hpp"

namespace taveru::web {

class WebCanvas {
 public:
  explicit WebCanvas(const SpriteCatalog& sprites) : sprites_(sprites) {}

  // Paints one frame: letterbox bars, the layout's background, then every command.
  void render(const DrawList& list);
  // Asks the page to rasterise every frame of every sprite the scene's instances use, at
  // the size they are drawn; the loop holds the scene back until pictures_pending() is 0.
  void prepare_scene(Game& game);

 private:
  // The page's number for frame `frame` of `def`; -1 when the sprite has no such frame.
  int picture(const SpriteDef& def, int frame);
  void draw(const SpriteCmd& c);
  void draw(const TextCmd& c);
  void draw(const RectCmd& c);
  void draw(const EllipseCmd& c);

  const SpriteCatalog& sprites_;
  std::unordered_map<std::string, std::vector<int>> ids_;  // sprite name -> page number per frame
};

}  // namespace taveru::web
