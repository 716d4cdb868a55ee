// Hands the page's screen-reader layer (reader.js) what each frame shows, in words: a
// description as JSON (the game's screen mirror writes it), sent only when it changed since
// the last frame.
#pragma once

#include <string>

namespace taveru::web {

class WebReader {
 public:
  // Call after a frame is drawn, with that frame's description.
  void frame_drawn(std::string description);
  // The description last sent, for the browser test's questions.
  const std::string& last() const { return last_; }

 private:
  std::string last_;
};

}  // namespace taveru::web
