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
  const bool on_panel = inside(event.x, event.y, panel_x, panel_y, panel_w, panel_h);
  const bool on_ok = inside(event.x, event.y, ok_x, ok_y, ok_w, ok_h);
  if (event.kind == PointerEvent::Kind::press) {
    if (on_ok) pressed_on_ok_ = event.id;
    return on_panel;
  }
  if (on_ok && pressed_on_ok_ == event.id) {
    boxes_.pop_back();
    pressed_on_ok_ = -1;
    return true;
  }
  if (pressed_on_ok_ == event.id) pressed_on_ok_ = -1;
  return on_panel;
}

void MessageBoxStack::draw(DrawList& out, FontMetrics& metrics) const {
  // Each box sits a little lower than the one under it, so a stack reads as a stack.
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    const double shift = static_cast<double>(i == boxes_.size() - 1 ? 0 : (boxes_.size() - 1 - i)) * -8.0;
    out.commands.push_back(RectCmd{0, 0, 1024, 680, Color::rgb(0x000000, 70), true, 1});
    out.commands.push_back(RectCmd{panel_x + 6, panel_y + 8 + shift, panel_w, panel_h, Color::rgb(0x000000, 90), true, 1});
    out.commands.push_back(RectCmd{panel_x, panel_y + shift, panel_w, panel_h, Color::rgb(0xFFF7E6), true, 1});
    out.commands.push_back(RectCmd{panel_x, panel_y + shift, panel_w, panel_h, Color::rgb(0x5A3E2B), false, 4});
    TextStyle style{"font_24", Color::rgb(0x3B2A1E), HAlign::center, panel_w - 60};
    out.commands.push_back(layout_text(metrics, style, panel_x + panel_w / 2, panel_y + 40 + shift, boxes_[i]));
    out.commands.push_back(RectCmd{ok_x, ok_y + shift, ok_w, ok_h, Color::rgb(0xF2994A), true, 1});
    out.commands.push_back(RectCmd{ok_x, ok_y + shift, ok_w, ok_h, Color::rgb(0x5A3E2B), false, 3});
    TextStyle ok_style{"font_24", colors::white, HAlign::center, 0};
    out.commands.push_back(layout_text(metrics, ok_style, ok_x + ok_w / 2, ok_y + 12 + shift, "OK"));
  }
}

}  // namespace taveru
