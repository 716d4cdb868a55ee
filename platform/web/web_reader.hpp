// Hands the page's screen-reader layer (reader.js) what each frame shows, in words: the
// screen mirror's description as JSON, sent only when it changed since the last frame.
#pragma once

#include <string>

#include "engine/game.hpp"

namespace taveru::web {

class WebReader {
 public:
  // Call after a frame is drawn. Reads the frame; changes nothing in the game.
  void frame_drawn(const Game& game);
  // The description last sent, for the browser test's questions.
  const std::string& last() const { return last_; }

 private:
  std::string last_;
};

}  // namespace taveru::web
