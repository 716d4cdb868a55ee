// The input of one frame, in layout units: pointer presses and releases with an id (a mouse
// is pointer 0, each finger its own id, so two players can hold two buttons at once) and the
// back and space keys.
#pragma once

#include <vector>

namespace taveru {

struct PointerEvent {
  enum class Kind { press, release };
  Kind kind = Kind::press;
  double x = 0, y = 0;
  int id = 0;
};

enum class KeyEvent { back_down, back_up, space_down, space_up };

struct FrameInput {
  std::vector<PointerEvent> pointers;
  std::vector<KeyEvent> keys;
  bool quit = false;  // the window was closed

  bool empty() const { return pointers.empty() && keys.empty() && !quit; }
};

}  // namespace taveru
