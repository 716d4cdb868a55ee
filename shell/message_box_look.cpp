// The game's message box look.
#include "shell/message_box_look.hpp"

#include "engine/layout_size.hpp"
#include "shell/fonts.hpp"

namespace taveru {

// Fills a look with fixed layout positions. The panel (212 + 600 / 2) and the OK button (452 + 120
// / 2) share the centre line x = 512, so moving or resizing one means adjusting the other.
MessageBoxLook message_box_look() {
  MessageBoxLook look;
  look.backdrop = "bg_fade";
  look.panel = "msgbox_panel";
  look.ok_button = "ok_button";
  look.backdrop_x = layout_width / 2.0;
  look.backdrop_y = layout_height / 2.0;
  look.panel_x = 212, look.panel_y = 200, look.panel_w = 600, look.panel_h = 260;
  look.ok_x = 452, look.ok_y = 380, look.ok_w = 120, look.ok_h = 56;
  // Reads panel_w, so it must follow the panel's sizes: 600 - 80 gives a text width of 520.
  look.text = {fonts::medium, Color::rgb(0x3B2A1E), HAlign::center, look.panel_w - 80};
  look.text_top = 60;
  look.stack_step = 8;
  return look;
}

}  // namespace taveru
