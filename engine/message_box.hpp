// The in-game message box: an overlay the game keeps running under. Several can be open,
// stacked; the top one takes the taps that land on it and closes on its OK button.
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
  // Offers a pointer event to the top box; true when the box took it.
  bool take(const PointerEvent& event);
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
