// Replay files: input fed to the game frame by frame.
//
//   <frame> press <x> <y> [id]      pointer down at a layout position
//   <frame> release <x> <y> [id]    pointer up
//   <frame> tap <x> <y>             press at <frame>, release at <frame>+1
//   <frame> tap @<type>             the same at the centre of the first shown <type>;
//                                   press and release take @<type> too
//   <frame> back                    back key down at <frame>, up at <frame>+1
//   <frame> back-down | back-up | space-down | space-up
//   <frame> type <key>              a key typed on a keyboard: A..Z, space, backspace, enter
//
// "#" starts a comment; frames count from 1, the first frame of the start scene.
#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/input.hpp"

namespace taveru {
class Game;
}

namespace taveru::app {

struct ReplayEvent {
  enum class Kind { press, release, key, typed };
  Kind kind = Kind::press;
  double x = 0, y = 0;
  std::string target;  // "@type" targets: the type name, resolved when the frame comes
  int id = 0;
  KeyEvent key = KeyEvent::back_down;
  TypedKey typed;
  int tap_group = 0;  // a tap's press and release share a group, so both land on one spot
};

class Replay {
 public:
  // Parses a replay text; a message naming the line and the problem on error.
  static std::variant<Replay, std::string> parse(std::string_view text);

  // The input of `frame`, resolving @type targets against the game as it stands.
  // Unresolvable targets are reported in the trace as "replay-error" and dropped.
  FrameInput input_for(int frame, Game& game);

  int last_frame() const { return events_.empty() ? 0 : events_.rbegin()->first; }

  // Where to say, besides the trace, that an @type target was not there (stderr in a run).
  void set_warnings(std::ostream* out) { warnings_ = out; }

 private:
  std::map<int, std::vector<ReplayEvent>> events_;
  std::map<int, std::pair<double, double>> tap_spots_;  // where a tap group's press landed
  std::ostream* warnings_ = nullptr;
};

}  // namespace taveru::app
