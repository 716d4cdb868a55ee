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

// A key typed on a physical keyboard, for scenes that take typing: a capital letter, a
// space, or one of the two editing keys. Separate from KeyEvent::space_down, which is the
// game's held space key.
struct TypedKey {
  enum class Kind { letter, space, erase, enter };
  Kind kind = Kind::letter;
  char letter = 0;  // 'A'..'Z' for Kind::letter, 0 otherwise

  friend bool operator==(const TypedKey&, const TypedKey&) = default;
};

struct FrameInput {
  std::vector<PointerEvent> pointers;
  std::vector<KeyEvent> keys;
  std::vector<TypedKey> typed;
  bool quit = false;  // the window was closed

  bool empty() const { return pointers.empty() && keys.empty() && typed.empty() && !quit; }
};

}  // namespace taveru
