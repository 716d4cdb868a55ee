// How the game's message boxes look: a dimmed screen, a paper panel in the middle of the
// layout with the message in font_24, and an OK button under it.
#pragma once

#include "engine/message_box.hpp"

namespace taveru {

MessageBoxLook message_box_look();

}  // namespace taveru
