// The draw list on the page's Canvas 2D context. Sprites are the browser's own rendering of
// the SVG files, rasterised once per size; text is drawn by the canvas with the game's fonts.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/draw_damage.hpp"
#include "engine/draw_list.hpp"
#include "engine/font_metrics.hpp"
#include "engine/game.hpp"
#include "engine/sprite_catalog.hpp"

namespace taveru::web {

class WebCanvas {
 public:
  WebCanvas(const SpriteCatalog& sprites, FontMetrics& fonts) : sprites_(sprites), bounds_(sprites, fonts) {}

  // Shows one frame. A list equal to the one shown is not drawn again; one that changed in a
  // small part repaints only the boxes where it paints differently; otherwise the whole
  // canvas: letterbox bars, the layout's background, then every command.
  void render(const DrawList& list);
  // Paints the list shown last again, whole (the browser test holds it against the
  // canvas that was painted in parts).
  void repaint_whole();
  // Asks the page to rasterise every frame of every sprite the scene's instances use, at
  // the size they are drawn; the loop holds the scene back until pictures_pending() is 0.
  void prepare_scene(Game& game);

 private:
  // The page's number for frame `frame` of `def`; -1 when the sprite has no such frame.
  int picture(const SpriteDef& def, int frame);
  void paint_whole(const DrawList& list);
  void paint_parts(const DrawList& list, const std::vector<Box>& boxes);
  // Tells the page a sprite stays on the screen though this frame does not paint it.
  void keep(const SpriteCmd& c);
  void draw(const SpriteCmd& c);
  void draw(const TextCmd& c);
  void draw(const RectCmd& c);
  void draw(const EllipseCmd& c);

  const SpriteCatalog& sprites_;
  std::unordered_map<std::string, std::vector<int>> ids_;  // sprite name -> page number per frame
  DrawBounds bounds_;
  DrawList shown_;             // what the canvas shows now
  bool shown_any_ = false;     // false until the first frame is painted
  std::vector<double> boxes_;  // damage boxes handed to the page, four numbers each
};

}  // namespace taveru::web
