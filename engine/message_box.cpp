// Message box overlay.
#include "engine/message_box.hpp"

namespace taveru {

namespace {
bool inside(double px, double py, double x, double y, double w, double h) {
  return px >= x && px <= x + w && py >= y && py <= y + h;
}
}  // namespace

void MessageBoxStack::open(std::string text) { boxes_.push_back(std::move(text)); }

bool MessageBoxStack::take(const PointerEvent& event) {
  if (boxes_.empty()) return false;
  const bool on_ok = inside(event.x, event.y, look_.ok_x, look_.ok_y, look_.ok_w, look_.ok_h);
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
  const MessageBoxLook& l = look_;
  const auto sprite = [&out](const std::string& name, double x, double y) {
    if (!name.empty()) out.commands.push_back(SpriteCmd{name, 0, x, y});
  };
  sprite(l.backdrop, l.backdrop_x, l.backdrop_y);
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    const double shift = -l.stack_step * static_cast<double>(boxes_.size() - 1 - i);
    sprite(l.panel, l.panel_x + l.panel_w / 2, l.panel_y + l.panel_h / 2 + shift);
    out.commands.push_back(
        text_layout.layout(l.text, l.panel_x + l.panel_w / 2, l.panel_y + l.text_top + shift, boxes_[i]));
    sprite(l.ok_button, l.ok_x + l.ok_w / 2, l.ok_y + l.ok_h / 2 + shift);
  }
}

}  // namespace taveru
