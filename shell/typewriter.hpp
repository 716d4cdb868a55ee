// The typewriter reveal shared by every text that appears letter by letter: nothing on the
// first frame, then one character (code point) per frame, a "#" counting as one.
#pragma once

#include <string>
#include <string_view>

#include "engine/utf8.hpp"

namespace taveru {

struct Typewriter {
  int at = 1;         // 1-based position in teks of the next character to reveal
  std::string teks;   // the full text, as of the last step
  std::string tek;    // the part revealed so far

  // One frame: reveal the next character of the text held so far, then take `full` as the
  // text. The order is what makes the first frame show nothing.
  void step(std::string_view full) {
    if (static_cast<std::size_t>(at) <= utf8::length(teks)) {
      tek += utf8::at(teks, static_cast<std::size_t>(at));
      ++at;
    }
    teks = std::string(full);
  }

  void reset() { *this = Typewriter{}; }
};

}  // namespace taveru
