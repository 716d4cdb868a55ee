// The in-game message box: an overlay the game keeps running under (frames, timers and
// sounds go on). Several can be open, stacked. While one is open it takes every tap and
// key, as a phone's message box does: the top one closes on its OK button or the back key.
#pragma once

#include <string>
#include <vector>

#include "engine/draw_list.hpp"
#include "engine/input.hpp"
#include "engine/text_layout_cache.hpp"

namespace taveru {

class MessageBoxStack {
 public:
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

  // Geometry in layout units, so taps and drawing agree.
  static constexpr double panel_x = 212, panel_y = 200, panel_w = 600, panel_h = 260;
  static constexpr double ok_x = 452, ok_y = 380, ok_w = 120, ok_h = 56;

 private:
  std::vector<std::string> boxes_;
  int pressed_on_ok_ = -1;  // pointer id that pressed the OK button, -1 for none
};

}  // namespace taveru
