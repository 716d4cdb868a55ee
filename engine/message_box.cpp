// Message box overlay.
#include "engine/message_box.hpp"

#include "engine/text_layout.hpp"

namespace taveru {

namespace {
bool inside(double px, double py, double x, double y, double w, double h) {
  return px >= x && px <= x + w && py >= y && py <= y + h;
}
}  // namespace

void MessageBoxStack::open(std::string text) { boxes_.push_back(std::move(text)); }

bool MessageBoxStack::take(const PointerEvent& event) {
  if (boxes_.empty()) return false;
  const bool on_ok = inside(event.x, event.y, ok_x, ok_y, ok_w, ok_h);
  if (event.kind == PointerEvent::Kind::press) {
    if (on_ok) pressed_on_ok_ = event.id;
    return true;
  }
  if (on_ok && pressed_on_ok_ == event.id) {
    boxes_.pop_back();
    pressed_on_ok_ = -1;
    return true;
  }
  if (pressed_on_ok_ == event.id) pressed_on_ok_ = -1;
  return true;
}

bool MessageBoxStack::take(KeyEvent key) {
  if (boxes_.empty()) return false;
  if (key == KeyEvent::back_up) {
    boxes_.pop_back();
    pressed_on_ok_ = -1;
  }
  return true;
}

void MessageBoxStack::draw(DrawList& out, TextLayoutCache& text_layout) const {
  if (boxes_.empty()) return;
  out.commands.push_back(SpriteCmd{"bg_fade", 0, 512, 340});
  // Each box sits a little higher than the one above it in the stack, so a stack reads as one.
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    const double shift = -8.0 * static_cast<double>(boxes_.size() - 1 - i);
    out.commands.push_back(SpriteCmd{"msgbox_panel", 0, panel_x + panel_w / 2, panel_y + panel_h / 2 + shift});
    TextStyle style{"font_24", Color::rgb(0x3B2A1E), HAlign::center, panel_w - 80};
    out.commands.push_back(text_layout.layout(style, panel_x + panel_w / 2, panel_y + 60 + shift, boxes_[i]));
    out.commands.push_back(SpriteCmd{"ok_button", 0, ok_x + ok_w / 2, ok_y + ok_h / 2 + shift});
  }
}

}  // namespace taveru
