// The in-game message box: an overlay the game keeps running under (frames, timers and
// sounds go on). Several can be open, stacked. While one is open it takes every tap and
// key, as a phone's message box does: the top one closes on its OK button or the back key.
// How a box looks (its pictures, its font, where its panel and OK button sit) is the game's
// and handed in; the stack only knows how boxes open, take input and close.
#pragma once

#include <string>
#include <vector>

#include "engine/draw_list.hpp"
#include "engine/input.hpp"
#include "engine/text_layout.hpp"
#include "engine/text_layout_cache.hpp"

namespace taveru {

// Sprites are drawn at their centres; an empty sprite name draws nothing. Geometry is in
// layout units, so taps and drawing agree.
struct MessageBoxLook {
  std::string backdrop;   // drawn once under the whole stack, centred at (backdrop_x, backdrop_y)
  std::string panel;      // each box's panel, centred on the panel's rectangle
  std::string ok_button;  // each box's OK button, centred on the OK rectangle
  TextStyle text;         // the message, its top text_top below the panel's top
  double backdrop_x = 0, backdrop_y = 0;
  double panel_x = 0, panel_y = 0, panel_w = 0, panel_h = 0;
  double ok_x = 0, ok_y = 0, ok_w = 0, ok_h = 0;
  double text_top = 0;
  double stack_step = 0;  // each box under the top one is drawn this much higher, so a stack reads as one
};

class MessageBoxStack {
 public:
  explicit MessageBoxStack(MessageBoxLook look = {}) : look_(std::move(look)) {}

  void open(std::string text);
  // Offers a pointer event to the top box; true while a box is open, which takes them all.
  bool take(const PointerEvent& event);
  // Offers a key to the top box; true while a box is open. Letting go of the back key
  // closes the top box.
  bool take(KeyEvent key);
  bool empty() const { return boxes_.empty(); }
  void draw(DrawList& out, TextLayoutCache& text_layout) const;
  void clear() { boxes_.clear(); }

  std::size_t size() const { return boxes_.size(); }
  const std::vector<std::string>& texts() const { return boxes_; }
  const MessageBoxLook& look() const { return look_; }

 private:
  MessageBoxLook look_;
  std::vector<std::string> boxes_;
  int pressed_on_ok_ = -1;  // pointer id that pressed the OK button, -1 for none
};

}  // namespace taveru
